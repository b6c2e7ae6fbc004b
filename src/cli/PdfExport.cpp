// The PDF export of zolmark-report: the five reports on A4 through the Qt
// canvas, with a display-less GUI application made only for it.
#include "cli/PrintExport.h"

#include "load/PrintedReports.h"
#include "qtcanvas/QtCanvas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QtGlobal>

#include <filesystem>
#include <memory>
#include <ostream>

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

    int status = 0;
    for (const ReportTexts& texts : kReportTexts) {
        // No networks, nothing to print: the network report writes no file.
        if (texts.Id == ReportId::NetworkSummary && pages.Networks.empty()) continue;
        const QString path =
            QString::fromStdString((std::filesystem::path(directory) / std::string(texts.PdfFileName)).string());
        QPdfWriter writer(path);
        SetUpA4Pdf(writer);
        QtCanvas canvas(writer, PdfOpenFailure(path));
        const std::string error = PrintReportOn(texts.Id, canvas, pages);
        if (!error.empty()) {
            err << "zolmark-report: " << error << "\n";
            status = 1;
        }
    }
    return status;
}

} // namespace zm
