// The PDF export of zolmark-report: the five reports on A4 through the Qt
// canvas, with a display-less GUI application made only for it. The files are
// written whole or not at all, as a set: each goes into a temporary file beside
// its name, and only when every report printed and every byte was written are
// they renamed over the old files (a link at a name is replaced, never written
// through).
#include "cli/PrintExport.h"

#include "load/PrintedReports.h"
#include "qtcanvas/PdfFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <filesystem>
#include <memory>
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

    // No networks, nothing to print: the network report writes no file.
    const std::vector<ReportId> reports = ReportsToPrint(pages);
    const std::string error = WritePdfSet(
        reports.size(),
        [&](std::size_t i) {
            const std::string path =
                (std::filesystem::path(directory) / std::string(TextsOf(reports[i]).PdfFileName)).string();
            return std::make_unique<PdfFileCanvas>(path, QString::fromStdString(path));
        },
        [&](std::size_t i, Canvas& canvas) { return PrintReportOn(reports[i], canvas, pages); });
    if (error.empty()) return 0;
    // The temporary files went, the old files stayed.
    err << kToolName << ": " << error << "\n";
    return 1;
}

} // namespace zm
