// Printing in the desktop program.
#include "shell/PrintingHandlerQt.h"

#include "base/Encoding.h"
#include "compare/ChangesReport.h"
#include "load/PrintedReports.h"
#include "printing/ReportLayout.h"
#include "qtcanvas/QtCanvas.h"
#include "shell/Dialogs.h"
#include "shell/NetworkPrintDialog.h"
#include "shell/PrintMessages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace zm::shell {
namespace {

// Runs report printing on one printer object that is created at first use and then kept, so that a
// choice made in the setup dialog holds for later reports. A request is checked first, then the
// network summary asks for its networks in a dialog while the other reports go straight on. The
// printer is then prepared, which for PDF output means asking for a file name, and the report is
// laid out on a canvas over it. A small host object passes pointer changes, the menu mark and
// messages from the running report back to the window that asked.
QString Display(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The report's window around a running report: pointer, menu mark, messages.
class QtReportHost final : public ReportHost {
public:
    explicit QtReportHost(const PrintRequest& request) : request_(request) {}
    // Gives the normal pointer back even when the report is left by an exception.
    ~QtReportHost() override { SetBusyPointer(false); }

    void SetBusyPointer(bool busy) override {
        // Qt stacks override cursors, so two calls with true must push just one; otherwise the
        // single restore would leave the wait cursor showing.
        if (busy == busy_) return;
        busy_ = busy;
        if (busy) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    void CheckMenuItem(ReportId) override {
        if (request_.menuItem == nullptr) return;
        request_.menuItem->setCheckable(true);
        request_.menuItem->setChecked(true);
    }
    void Information(const std::string& message) override {
        if (request_.dialogs) request_.dialogs->Information(request_.parent, QString::fromStdString(message));
    }
    void Error(const std::string& message) override {
        if (request_.dialogs) request_.dialogs->Error(request_.parent, QString::fromStdString(message));
    }

private:
    // Held by reference, so the request must live as long as the host; PrintOnPrinter keeps the
    // host as a local for that reason.
    const PrintRequest& request_;
    bool busy_ = false;
};

} // namespace

// Builds the name from the country, the turn and the report's own file name, so that files of
// different turns can share a folder.
QString SuggestedPdfName(const Pages& pages, ReportId report) {
    QString country = Display(pages.CountryName).trimmed();
    // Nothing of the name may leave the chosen folder or upset the file system.
    for (QChar& c : country) {
        // A separator in the country would be read as a folder: "Upper/Bravonia" becomes
        // "Upper-Bravonia".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    const QString turn = Display(pages.TurnText).trimmed();
    const QString file = QString::fromUtf8(TextsOf(report).PdfFileName.data(),
                                           static_cast<qsizetype>(TextsOf(report).PdfFileName.size()));
    // With neither part known the joining pieces would stand alone in front, so the report's plain
    // file name is used.
    if (country.isEmpty() && turn.isEmpty()) return file;
    return country + QString::fromUtf8(kPdfNameTurn) + turn + QLatin1Char('-') + file;
}

PrintingHandlerQt::PrintingHandlerQt() = default;
PrintingHandlerQt::~PrintingHandlerQt() = default;

QPrinter& PrintingHandlerQt::Printer() {
    if (!printer_) {
        // The default printer, or PDF output when the system has none.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(kPrintResolution);
    }
    return *printer_;
}

void PrintingHandlerQt::PrinterSetup(QWidget* parent, Dialogs&) {
    QPrintDialog dialog(&Printer(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Whatever the user chose is the printer the reports print on; a cancel
    // leaves it as it was.
    dialog.exec();
}

// Returns no value when the user cancels the save dialog, which ends the job. Any string, a
// failure message included, lets PrintOnPrinter go on and hand it to the canvas.
std::optional<QString> PrintingHandlerQt::PrepareJob(ReportId report, const PrintRequest& request) {
    QPrinter& printer = Printer();
    // A real printer needs no file name, so the save dialog is skipped.
    if (printer.outputFormat() != QPrinter::PdfFormat) return PrinterOpenFailure(printer.printerName());
    // Each report asks for its own file, so that none overwrites another.
    QString directory = QFileInfo(printer.outputFileName()).absolutePath();
    // A file name left from an earlier job offers its folder again. Without one the folder of the
    // loaded report is offered, and failing that the current directory.
    if (printer.outputFileName().isEmpty()) {
        directory =
            request.pages != nullptr && !request.pages->ReportFileName.empty()
                ? QFileInfo(QFile::decodeName(QByteArray::fromStdString(request.pages->ReportFileName))).absolutePath()
                : QDir::currentPath();
    }
    const QString suggested = QDir(directory).filePath(SuggestedPdfName(*request.pages, report));
    const QString file = request.dialogs->SaveFileName(request.parent, QString::fromUtf8(kSavePdfCaption), suggested,
                                                       QString::fromUtf8(kPdfFilter));
    if (file.isEmpty()) return std::nullopt;
    printer.setOutputFileName(file);
    return PdfOpenFailure(QDir::toNativeSeparators(file));
}

void PrintingHandlerQt::PrintOnPrinter(ReportId report, const PrintRequest& request, const std::vector<int>& networks) {
    const std::optional<QString> openFailure = PrepareJob(report, request);
    if (!openFailure) return;
    // PrepareJob has passed by now, so declining to save a PDF leaves the pages as they were.
    Pages& pages = *request.pages;
    // The network shown when OK was pressed is the one shown again afterwards.
    if (report == ReportId::NetworkSummary && request.selectedNetwork >= 0) {
        pages.ComboBox1Index = request.selectedNetwork;
    }
    QtCanvas canvas(Printer(), *openFailure);
    QtReportHost host(request);
    // The changes report is laid out from the comparison, not from the pages, and takes no
    // networks.
    if (report == ReportId::Changes) {
        ReportLayout layout = ChangesReportLayout(canvas, host, *request.comparison);
        RunReportCommand(host, [&] { PrintChangesReport(layout, *request.comparison); });
        return;
    }
    ReportLayout layout(canvas, host, pages);
    RunReportCommand(host, [&] { zm::PrintReport(report, layout, pages, networks, request.showNetwork); });
}

void PrintingHandlerQt::PrintReport(ReportId report, const PrintRequest& request) {
    // PrepareJob and PrintOnPrinter dereference both pointers without checking again, so a request
    // lacking either stops here.
    if (request.pages == nullptr || request.dialogs == nullptr) return;
    if (report == ReportId::Changes && request.comparison == nullptr) return;
    if (report != ReportId::NetworkSummary) {
        PrintOnPrinter(report, request, {});
        return;
    }
    QStringList names;
    for (const std::string& name : request.pages->ComboBox1) names << Display(name);
    // Made anew for every use, so ListBox1 starts with every network.
    TNetworkprint dialog(request.parent, names, [&](const std::vector<int>& chosen) {
        // OK with no network chosen prints nothing and asks for no PDF file.
        if (!chosen.empty()) PrintOnPrinter(report, request, chosen);
    });
    dialog.exec();
}

} // namespace zm::shell
