// A load of many reports on a thread of its own, so that a window stays
// responsive: the core's load (the history's, the team's) runs there, and
// every file it finishes is told to the window's thread. Cancel starts no
// further file; the window keeps what it showed.
#pragma once

#include "history/History.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QThread;

namespace zm::shell {

class LoadJob : public QObject {
    Q_OBJECT

public:
    // `load` runs on the job's thread and tells its progress to the one it is given.
    explicit LoadJob(std::function<void(HistoryProgress&)> load, QObject* parent = nullptr);
    // Cancels a load still running and waits for it: no thread outlives the job.
    ~LoadJob() override;

    void Start();
    // Starts no further file; the loads running finish, then Finished comes.
    void Cancel() { cancel_ = true; }
    bool CancelAsked() const { return cancel_; }

    // After Finished: the message of a load that failed as a whole, or "".
    const QString& Failure() const { return failure_; }

signals:
    void FileLoaded(int done, int total, const QString& file);
    void Finished();

protected:
    // Cancels and waits; a job whose load writes into members of its own waits
    // before they go.
    void Stop();

private:
    class Progress;

    void Run();

    std::function<void(HistoryProgress&)> load_;
    std::atomic<bool> cancel_{false};
    std::unique_ptr<QThread> thread_;
    QString failure_;
};

// The job of a load that makes a `Made` (a History, a Team).
template <typename Made>
class LoadJobOf final : public LoadJob {
public:
    explicit LoadJobOf(std::function<Made(HistoryProgress&)> load)
        : LoadJob([this, load = std::move(load)](HistoryProgress& progress) { made_ = load(progress); }) {}
    ~LoadJobOf() override { Stop(); }

    // After Finished without a failure: what the load made.
    Made& Result() { return made_; }

private:
    Made made_;
};

// A window's status line and bar as its load starts ("Loading the reports…",
// a bar without an end) and after each file ("Loaded 3 of 10: file").
void ShowLoadStarting(QLabel& status, QProgressBar& progress);
void ShowFileLoaded(QLabel& status, QProgressBar& progress, int done, int total, const QString& file);

} // namespace zm::shell
