// The PDF export of zolmark-report: the five reports on A4 through the Qt
// canvas, with a display-less GUI application made only for it. The files are
// written whole or not at all, as a set: each goes into a temporary file beside
// its name, and only when every report printed and every byte was written are
// they renamed over the old files (a link at a name is replaced, never written
// through).
#include "cli/PrintExport.h"

#include "base/AtomicFile.h"
#include "base/LoadError.h"
#include "load/PrintedReports.h"
#include "qtcanvas/QtCanvas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIODevice>
#include <QPdfWriter>
#include <QtGlobal>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace zm {
namespace {

// Qt's own messages (a painter that could not begin on a file, the runtime
// folder it chose when XDG_RUNTIME_DIR is unset) tell a user nothing to act
// on, and the export reports each file it could not write itself: they are
// dropped while it runs.
class QtMessagesDropped {
public:
    QtMessagesDropped() : previous_(qInstallMessageHandler(Drop)) {}
    ~QtMessagesDropped() { qInstallMessageHandler(previous_); }
    QtMessagesDropped(const QtMessagesDropped&) = delete;
    QtMessagesDropped& operator=(const QtMessagesDropped&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

constexpr std::string_view kCannotWritePdf = "Cannot write the PDF file";

// The PDF writer's output: the temporary file of one atomic write, the first
// failure kept with its message.
class AtomicFileDevice final : public QIODevice {
public:
    explicit AtomicFileDevice(AtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    const std::optional<std::string>& Failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_) return -1;
        try {
            file_.Write(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (const LoadError& e) {
            failure_ = e.what();
            return -1;
        }
    }

private:
    AtomicFile& file_;
    std::optional<std::string> failure_;
};

// Prints one report into a new temporary file; the message of its failure, or "".
std::string PrintPdf(ReportId report, const std::string& path, AtomicFile& file, Pages& pages) {
    AtomicFileDevice device(file);
    QPdfWriter writer(&device);
    SetUpA4Pdf(writer);
    QtCanvas canvas(writer, PdfOpenFailure(QString::fromStdString(path)));
    const std::string error = PrintReportOn(report, canvas, pages);
    return device.Failure() ? *device.Failure() : error;
}

} // namespace

bool PdfExportBuiltIn() { return true; }

int ExportPdf(Pages& pages, const std::string& directory, std::ostream& err) {
    const QtMessagesDropped quiet;
    // Fonts need a GUI application; without a display it runs offscreen.
    char name[] = "zolmark-report";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    int argc = 3;
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) application = std::make_unique<QGuiApplication>(argc, argv);

    std::vector<std::unique_ptr<AtomicFile>> files;
    for (const ReportTexts& texts : kReportTexts) {
        // No networks, nothing to print: the network report writes no file.
        if (texts.Id == ReportId::NetworkSummary && pages.Networks.empty()) continue;
        const std::string path = (std::filesystem::path(directory) / std::string(texts.PdfFileName)).string();
        std::string error;
        try {
            files.push_back(std::make_unique<AtomicFile>(path, kCannotWritePdf));
            error = PrintPdf(texts.Id, path, *files.back(), pages);
        } catch (const LoadError& e) {
            error = e.what();
        }
        if (!error.empty()) {
            // The temporary files go, the old files stay.
            err << "zolmark-report: " << error << "\n";
            return 1;
        }
    }
    try {
        for (const auto& file : files) file->Commit();
    } catch (const LoadError& e) {
        err << "zolmark-report: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace zm
