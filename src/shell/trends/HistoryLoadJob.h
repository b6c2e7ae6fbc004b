// The history load on a thread of its own, so that the Trends window stays
// responsive: the core's load (which itself loads several reports at once)
// runs there, and every file it finishes is told to the window's thread.
#pragma once

#include "history/History.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace zm::shell {

class HistoryLoadJob final : public QObject {
    Q_OBJECT

public:
    HistoryLoadJob(std::vector<std::string> paths, HistoryOptions options, QObject* parent = nullptr);
    // Cancels a load still running and waits for it: no thread outlives the job.
    ~HistoryLoadJob() override;

    void Start();
    // Starts no further file; the loads running finish, then Finished comes.
    void Cancel() { cancel_ = true; }
    bool CancelAsked() const { return cancel_; }

    // After Finished: the history, or the message of a load that failed as a whole.
    History& Result() { return history_; }
    const QString& Failure() const { return failure_; }

signals:
    void FileLoaded(int done, int total, const QString& file);
    void Finished();

private:
    class Progress;

    void Run();

    std::vector<std::string> paths_;
    HistoryOptions options_;
    std::atomic<bool> cancel_{false};
    std::unique_ptr<QThread> thread_;
    History history_;
    QString failure_;
};

} // namespace zm::shell
