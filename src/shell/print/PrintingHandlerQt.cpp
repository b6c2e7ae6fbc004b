// Printing in the desktop program.
#include "shell/print/PrintingHandlerQt.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "compare/ChangesReport.h"
#include "load/PrintedReports.h"
#include "printing/ReportLayout.h"
#include "qtcanvas/PdfFile.h"
#include "qtcanvas/QtCanvas.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/print/NetworkPrintDialog.h"
#include "shell/print/PrintAllDialog.h"
#include "shell/print/PrintMessages.h"
#include "team/TeamReport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <iterator>

namespace zm::shell {
namespace {

QString Display(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The report's window around a running report: pointer, menu mark, messages.
// A report going to a PDF file shows no closing message while it runs: the
// file is complete only afterwards, and the message then says where it is.
class QtReportHost final : public ReportHost {
public:
    QtReportHost(const PrintRequest& request, bool closingMessage)
        : request_(request), closingMessage_(closingMessage) {}
    ~QtReportHost() override { SetBusyPointer(false); }

    void SetBusyPointer(bool busy) override {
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
        if (closingMessage_ && request_.dialogs) {
            request_.dialogs->Information(request_.parent, QString::fromStdString(message));
        }
    }
    void Error(const std::string& message) override {
        if (request_.dialogs) request_.dialogs->Error(request_.parent, QString::fromStdString(message));
    }

private:
    const PrintRequest& request_;
    bool closingMessage_;
    bool busy_ = false;
};

// The preview draws while it is open, with nobody to tell: the error is kept
// for after it closes, as the five reports' errors are.
class PreviewHost final : public ReportHost {
public:
    void SetBusyPointer(bool) override {}
    void CheckMenuItem(ReportId) override {}
    void Information(const std::string&) override {}
    void Error(const std::string& message) override { error = message; }
    std::string error;
};

// The Changes report is of the comparison, the Projection of the projection,
// the Team report of the team: none is of the pages.
bool OfItsOwn(ReportId report) {
    return report == ReportId::Changes || report == ReportId::Projection || report == ReportId::Team;
}
bool HasItsSource(ReportId report, const PrintRequest& request) {
    if (report == ReportId::Changes) return request.comparison != nullptr;
    if (report == ReportId::Projection) return request.projection != nullptr && request.pages != nullptr;
    if (report == ReportId::Team) return request.team != nullptr;
    return request.pages != nullptr;
}

// A report not of the pages as its menu command runs it; whether it ran without an error.
bool PrintOwnReport(ReportId report, Canvas& canvas, ReportHost& host, const PrintRequest& request) {
    return RunReportCommand(host, [&] {
        if (report == ReportId::Team) {
            ReportLayout layout = TeamReportLayout(canvas, host, *request.team);
            PrintTeamReport(layout, *request.team);
        } else if (report == ReportId::Projection) {
            ReportLayout layout = ProjectionReportLayout(canvas, host, *request.projection);
            PrintProjectionReport(layout, *request.projection);
        } else {
            ReportLayout layout = ChangesReportLayout(canvas, host, *request.comparison);
            PrintChangesReport(layout, *request.comparison);
        }
    });
}

std::string PreviewOn(ReportId report, Canvas& canvas, const PrintRequest& request) {
    if (!OfItsOwn(report)) return PrintReportOn(report, canvas, *request.pages);
    PreviewHost host;
    PrintOwnReport(report, canvas, host, request);
    return host.error;
}

// Several reports as one job: the first opens it, each later one begins on a
// new page, and the job ends once all of them are drawn.
class OneJobCanvas final : public Canvas {
public:
    explicit OneJobCanvas(Canvas& canvas) : canvas_(canvas) {}

    int PageWidth() const override { return canvas_.PageWidth(); }
    int PageHeight() const override { return canvas_.PageHeight(); }
    void BeginJob() override {
        if (open_) {
            canvas_.NewPage();
        } else {
            canvas_.BeginJob();
            open_ = true;
        }
    }
    void EndJob() override {}
    void NewPage() override { canvas_.NewPage(); }
    void SetFont(const CanvasFont& font) override { canvas_.SetFont(font); }
    void SetPenWidth(int width) override { canvas_.SetPenWidth(width); }
    void TextOut(int x, int y, std::string_view text) override { canvas_.TextOut(x, y, text); }
    void Rectangle(int x1, int y1, int x2, int y2) override { canvas_.Rectangle(x1, y1, x2, y2); }

    void Finish() {
        if (open_) canvas_.EndJob();
        open_ = false;
    }

private:
    Canvas& canvas_;
    bool open_ = false;
};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The message of the error `step` ends with, or "".
std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

// Where a PDF file is first suggested: beside the report (the Team report's
// beside its first country's).
QString FolderOf(const std::string& reportFile) {
    if (reportFile.empty()) return QDir::currentPath();
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(reportFile))).absolutePath();
}
QString ReportFolder(const Pages& pages) { return FolderOf(pages.ReportFileName); }
QString ReportFolder(const PrintRequest& request) {
    if (request.pages != nullptr) return ReportFolder(*request.pages);
    if (request.team != nullptr && !request.team->countries.empty())
        return FolderOf(request.team->countries.front().file);
    return QDir::currentPath();
}

} // namespace

bool SystemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString SuggestedPdfName(const Pages& pages, ReportId report) {
    return SuggestedPdfName(pages, QString::fromUtf8(TextsOf(report).PdfFileName.data(),
                                                     static_cast<qsizetype>(TextsOf(report).PdfFileName.size())));
}

QString SuggestedPdfName(const Pages& pages, const QString& file) {
    QString country = Display(pages.CountryName).trimmed();
    // Nothing of the name may leave the chosen folder or upset the file system.
    for (QChar& c : country) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    const QString turn = Display(pages.TurnText).trimmed();
    if (country.isEmpty() && turn.isEmpty()) return file;
    return country + QString::fromUtf8(kPdfNameTurn) + turn + QLatin1Char('-') + file;
}

QString SuggestedPdfName(const Team& team) {
    return QStringLiteral("team") + QString::fromUtf8(kPdfNameTurn) + QString::number(team.turn) +
           QStringLiteral(".pdf");
}

PrintingHandlerQt::PrintingHandlerQt(std::function<bool()> hasPrinter, WriteFunction write)
    : hasPrinter_(std::move(hasPrinter)), write_(std::move(write)) {}
PrintingHandlerQt::~PrintingHandlerQt() = default;

QPrinter& PrintingHandlerQt::Printer() {
    if (!printer_) {
        // The default printer, or PDF output when the system has none.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(kPrintResolution);
    }
    return *printer_;
}

void PrintingHandlerQt::PrinterSetup(QWidget* parent, Dialogs& dialogs) {
    // The print dialog would offer a Print button that prints nothing.
    if (!hasPrinter_()) {
        dialogs.Information(parent, QString::fromUtf8(kNoPrinterInstalled));
        return;
    }
    QPrintDialog dialog(&Printer(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Whatever the user chose is the printer the reports print on; a cancel
    // leaves it as it was.
    dialog.exec();
}

QString PrintingHandlerQt::SuggestedPdfPath(ReportId report, const PrintRequest& request) {
    const QString last = Printer().outputFileName();
    // Each report is suggested its own file, so that none overwrites another.
    const QString directory = last.isEmpty() ? ReportFolder(request) : QFileInfo(last).absolutePath();
    const QString name =
        report == ReportId::Team ? SuggestedPdfName(*request.team) : SuggestedPdfName(*request.pages, report);
    return QDir(directory).filePath(name);
}

void PrintingHandlerQt::SayPdfWritten(ReportId report, const PrintRequest& request, const QString& file) {
    static_assert(std::size(kReportNames) == static_cast<std::size_t>(ReportId::Team) + 1);
    request.dialogs->Information(
        request.parent,
        QString::fromUtf8(kPdfWritten).arg(QString::fromUtf8(kReportNames[static_cast<int>(report)]), Native(file)));
}

QString PrintingHandlerQt::AskPdfFile(ReportId report, const PrintRequest& request) {
    QPrinter& printer = Printer();
    const QString suggested = SuggestedPdfPath(report, request);
    const QString file = request.dialogs->SaveFileName(request.parent, QString::fromUtf8(kSavePdfCaption), suggested,
                                                       QString::fromUtf8(kPdfFilter));
    // Kept for the next suggestion and for Printer setup; the pages never go
    // through the printer to it.
    if (!file.isEmpty()) printer.setOutputFileName(file);
    return file;
}

std::unique_ptr<PdfFileCanvas> PrintingHandlerQt::PdfFile(const QString& file, const QPrinter* printer) const {
    PdfFileCanvas::PageSetUp page;
    // The page chosen in Printer setup, as the printer would have printed it.
    if (printer != nullptr) {
        page = [printer](QPdfWriter& writer) {
            writer.setResolution(printer->resolution());
            writer.setPageLayout(printer->pageLayout());
        };
    }
    return std::make_unique<PdfFileCanvas>(FileNameBytes(file), Native(file), page, write_);
}

void PrintingHandlerQt::PrintOnPrinter(ReportId report, const PrintRequest& request, const std::vector<int>& networks,
                                       bool toPdfFile) {
    QPrinter& printer = Printer();
    const bool toPdf = toPdfFile || printer.outputFormat() == QPrinter::PdfFormat;
    const QString file = toPdf ? AskPdfFile(report, request) : QString();
    if (toPdf && file.isEmpty()) return;
    // A PDF file goes through a temporary file beside it; a printer gets the pages as they come.
    std::unique_ptr<PdfFileCanvas> pdf = toPdf ? PdfFile(file, &printer) : nullptr;
    std::unique_ptr<QtCanvas> onPrinter =
        toPdf ? nullptr : std::make_unique<QtCanvas>(printer, PrinterOpenFailure(printer.printerName()));
    Canvas& canvas = toPdf ? static_cast<Canvas&>(*pdf) : *onPrinter;
    // The network shown when OK was pressed is the one shown again afterwards.
    if (report == ReportId::NetworkSummary && request.selectedNetwork >= 0) {
        request.pages->ComboBox1Index = request.selectedNetwork;
    }
    QtReportHost host(request, !toPdf);
    bool printed = false;
    if (OfItsOwn(report)) {
        printed = PrintOwnReport(report, canvas, host, request);
    } else {
        Pages& pages = *request.pages;
        ReportLayout layout(canvas, host, pages);
        printed =
            RunReportCommand(host, [&] { zm::PrintReport(report, layout, pages, networks, request.showNetwork); });
    }
    // Said only once the file is complete and in its place; a report that
    // failed leaves the old file as it was.
    if (printed && toPdf && RunReportCommand(host, [&] { pdf->Commit(); })) SayPdfWritten(report, request, file);
}

std::string PrintingHandlerQt::PrintAllOn(Canvas& canvas, Pages& pages) {
    OneJobCanvas job(canvas);
    for (ReportId report : ReportsToPrint(pages)) {
        const std::string error = PrintReportOn(report, job, pages);
        if (!error.empty()) return error;
    }
    try {
        job.Finish();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void PrintingHandlerQt::PrintAllToFolder(const PrintRequest& request) {
    const QString folder =
        request.dialogs->ExistingFolder(request.parent, QString::fromUtf8(kChooseFolderCaption), QDir::currentPath());
    if (folder.isEmpty()) return;
    // All or none, under the names zolmark-report --pdf gives them.
    const std::vector<ReportId> reports = ReportsToPrint(*request.pages);
    QStringList names;
    for (ReportId report : reports) {
        names << QString::fromUtf8(TextsOf(report).PdfFileName.data(),
                                   static_cast<qsizetype>(TextsOf(report).PdfFileName.size()));
    }
    const std::string error = WritePdfSet(
        reports.size(), [&](std::size_t i) { return PdfFile(QDir(folder).filePath(names[static_cast<qsizetype>(i)])); },
        [&](std::size_t i, Canvas& canvas) { return PrintReportOn(reports[i], canvas, *request.pages); });
    if (!error.empty()) {
        request.dialogs->Error(request.parent, QString::fromStdString(error));
        return;
    }
    request.dialogs->Information(request.parent,
                                 QString::fromUtf8(kAllInFolder).arg(Native(folder), names.join(QStringLiteral(", "))));
}

void PrintingHandlerQt::PrintAllReports(const PrintRequest& request) {
    if (request.pages == nullptr || request.dialogs == nullptr) return;
    const QString printerName = hasPrinter_() ? Printer().printerName() : QString();
    TPrintAllForm form(request.parent, printerName);
    if (form.exec() != QDialog::Accepted) return;
    Pages& pages = *request.pages;
    const int shown = pages.ComboBox1Index;
    std::string error;
    QString done;
    switch (form.Choice()) {
    case AllReportsTo::Printer: {
        QtCanvas canvas(Printer(), PrinterOpenFailure(printerName));
        error = PrintAllOn(canvas, pages);
        done = QString::fromUtf8(kAllPrinted).arg(printerName);
        break;
    }
    case AllReportsTo::PdfFile: {
        const QString file = request.dialogs->SaveFileName(
            request.parent, QString::fromUtf8(kSavePdfCaption),
            QDir(ReportFolder(pages)).filePath(SuggestedPdfName(pages, QString::fromUtf8(kAllReportsPdfName))),
            QString::fromUtf8(kPdfFilter));
        if (file.isEmpty()) return;
        const std::unique_ptr<PdfFileCanvas> pdf = PdfFile(file);
        error = PrintAllOn(*pdf, pages);
        if (error.empty()) error = ErrorOf([&] { pdf->Commit(); });
        done = QString::fromUtf8(kAllInPdfFile).arg(Native(file));
        break;
    }
    case AllReportsTo::PdfFolder: PrintAllToFolder(request); break;
    }
    // The network page shows the network it showed before.
    if (request.showNetwork && shown >= 0) request.showNetwork(shown);
    if (!error.empty()) {
        request.dialogs->Error(request.parent, QString::fromStdString(error));
    } else if (!done.isEmpty()) {
        request.dialogs->Information(request.parent, done);
    }
}

void PrintingHandlerQt::PreviewReport(ReportId report, const PrintRequest& request) {
    if (!HasItsSource(report, request)) return;
    QPrinter& shared = Printer();
    // Printed from the preview into a PDF file, the report goes where File,
    // "Print report" would put it, under its own name.
    const QString suggested = SuggestedPdfPath(report, request);
    if (shared.outputFormat() == QPrinter::PdfFormat) shared.setOutputFileName(suggested);
    shared.setDocName(QFileInfo(suggested).completeBaseName());
    QPrintPreviewDialog preview(&shared, request.parent);
    preview.setObjectName(QStringLiteral("PrintPreview1"));
    preview.setWindowTitle(Display(std::string(TextsOf(report).NameText)).trimmed());
    std::string error;
    QString written;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
        // Printed from the preview into a PDF file (the preview itself draws on
        // a picture engine): written whole, as every PDF file is.
        if (printer->paintEngine()->type() != QPaintEngine::Picture && printer->outputFormat() == QPrinter::PdfFormat &&
            !printer->outputFileName().isEmpty()) {
            const std::unique_ptr<PdfFileCanvas> pdf = PdfFile(printer->outputFileName(), printer);
            error = PreviewOn(report, *pdf, request);
            if (error.empty()) error = ErrorOf([&] { pdf->Commit(); });
            if (error.empty()) written = printer->outputFileName();
            return;
        }
        QtCanvas canvas(*printer, PrinterOpenFailure(printer->printerName()));
        error = PreviewOn(report, canvas, request);
    });
    preview.exec();
    if (request.pages != nullptr && request.showNetwork && request.pages->ComboBox1Index >= 0) {
        request.showNetwork(request.pages->ComboBox1Index);
    }
    if (request.dialogs == nullptr) return;
    if (!error.empty()) {
        request.dialogs->Error(request.parent, QString::fromStdString(error));
    } else if (!written.isEmpty()) {
        SayPdfWritten(report, request, written);
    }
}

void PrintingHandlerQt::SaveReportAsPdf(ReportId report, const PrintRequest& request) {
    PrintOrSave(report, request, true);
}

void PrintingHandlerQt::PrintReport(ReportId report, const PrintRequest& request) {
    PrintOrSave(report, request, false);
}

void PrintingHandlerQt::PrintOrSave(ReportId report, const PrintRequest& request, bool toPdfFile) {
    if (!HasItsSource(report, request) || request.dialogs == nullptr) return;
    if (report != ReportId::NetworkSummary) {
        PrintOnPrinter(report, request, {}, toPdfFile);
        return;
    }
    QStringList names;
    for (const std::string& name : request.pages->ComboBox1) names << Display(name);
    // Made anew for every use, so ListBox1 starts with every network.
    TNetworkprint dialog(request.parent, names, [&](const std::vector<int>& chosen) {
        if (!chosen.empty()) PrintOnPrinter(report, request, chosen, toPdfFile);
    });
    dialog.exec();
}

} // namespace zm::shell
