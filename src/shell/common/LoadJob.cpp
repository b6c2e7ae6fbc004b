// A load of many reports on its own thread.
#include "shell/common/LoadJob.h"

#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <exception>

namespace zm::shell {

// Hears of the files on the job's thread and posts each to the job's own
// thread; a posted call dies with the job, so none reaches a window gone.
class LoadJob::Progress final : public HistoryProgress {
public:
    explicit Progress(LoadJob& job) : job_(job) {}
    void FileLoaded(std::size_t done, std::size_t total, const std::string& file) override {
        const QString name = FileNameText(file);
        QMetaObject::invokeMethod(
            &job_, [job = &job_, done, total, name] { emit job->FileLoaded(int(done), int(total), name); },
            Qt::QueuedConnection);
    }
    bool Cancelled() override { return job_.cancel_; }

private:
    LoadJob& job_;
};

LoadJob::LoadJob(std::function<void(HistoryProgress&)> load, QObject* parent)
    : QObject(parent), load_(std::move(load)) {}

LoadJob::~LoadJob() { Stop(); }

void LoadJob::Stop() {
    if (!thread_) return;
    cancel_ = true;
    thread_->wait();
}

void LoadJob::Start() {
    thread_.reset(QThread::create([this] { Run(); }));
    // Emitted on the job's thread; queued to this object's.
    connect(thread_.get(), &QThread::finished, this, &LoadJob::Finished);
    thread_->start();
}

void LoadJob::Run() {
    Progress progress(*this);
    try {
        load_(progress);
    } catch (const std::exception& e) {
        // Every file's own failure is a skipped file; this is the load as a whole
        // (no memory left to gather the facts).
        failure_ = QString::fromUtf8(e.what());
    }
}

void ShowLoadStarting(QLabel& status, QProgressBar& progress) {
    status.setText(Text(kLoadStarting));
    progress.setRange(0, 0);
}

void ShowFileLoaded(QLabel& status, QProgressBar& progress, int done, int total, const QString& file) {
    // The status first: whoever hears the bar move reads the file it counts.
    status.setText(Text(kLoadingFile).arg(done).arg(total).arg(QFileInfo(file).fileName()));
    progress.setRange(0, total);
    progress.setValue(done);
}

} // namespace zm::shell
