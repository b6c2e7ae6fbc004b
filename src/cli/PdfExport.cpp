// The PDF export of zolmark-report: the five reports on A4 through the Qt
// canvas, with a display-less GUI application made only for it. The files are
// written whole or not at all, as a set: each goes into a temporary file beside
// its name, and only when every report printed and every byte was written are
// they renamed over the old files (a link at a name is replaced, never written
// through).
#include "cli/PrintExport.h"

#include "base/LoadError.h"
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

    std::vector<std::unique_ptr<PdfFileCanvas>> files;
    for (const ReportTexts& texts : kReportTexts) {
        // No networks, nothing to print: the network report writes no file.
        if (texts.Id == ReportId::NetworkSummary && pages.Networks.empty()) continue;
        const std::string path = (std::filesystem::path(directory) / std::string(texts.PdfFileName)).string();
        files.push_back(std::make_unique<PdfFileCanvas>(path, QString::fromStdString(path)));
        std::string error = PrintReportOn(texts.Id, *files.back(), pages);
        if (error.empty()) {
            try {
                files.back()->Finish();
            } catch (const LoadError& e) {
                error = e.what();
            }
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
