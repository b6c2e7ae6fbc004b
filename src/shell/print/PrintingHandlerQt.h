// The desktop program's printing: the printer chosen with File, "Printer
// &setup" (held for the rest of the run), the five reports on it through the
// Qt canvas, a PDF file when there is no system printer, the network print
// selection dialog, all five reports at once and the print preview.
#pragma once

#include "base/AtomicFile.h"
#include "printing/ReportTexts.h"
#include "shell/print/PrintingHandler.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace zm {
class Canvas;
class PdfFileCanvas;
} // namespace zm

namespace zm::shell {

// Whether the system has a printer to print on.
bool SystemHasPrinter();

class PrintingHandlerQt final : public PrintingHandler {
public:
    // `hasPrinter` says whether the system has a printer to print on; `write`
    // writes the bytes of a PDF file into its temporary file.
    explicit PrintingHandlerQt(std::function<bool()> hasPrinter = SystemHasPrinter,
                               WriteFunction write = WriteAllToDescriptor);
    ~PrintingHandlerQt() override;

    void PrintReport(ReportId report, const PrintRequest& request) override;
    void PrintAllReports(const PrintRequest& request) override;
    void SaveReportAsPdf(ReportId report, const PrintRequest& request) override;
    void PreviewReport(ReportId report, const PrintRequest& request) override;
    void PrinterSetup(QWidget* parent, Dialogs& dialogs) override;

    // The printer the reports go to: the system's default printer until one is
    // chosen in Printer setup; a PDF file when the system has no printer.
    QPrinter& Printer();

private:
    // One report, the Network summary after its networks are chosen; into a PDF
    // file whatever the printer with `toPdfFile`.
    void PrintOrSave(ReportId report, const PrintRequest& request, bool toPdfFile);
    // The PDF file one report goes to, asked of the user; "" when declined.
    QString AskPdfFile(ReportId report, const PrintRequest& request);
    // Where a report's PDF file is first suggested, from File, "Print report"
    // and from the preview alike: the folder of the last PDF file written (the
    // report's at first) and the report's own name.
    QString SuggestedPdfPath(ReportId report, const PrintRequest& request);
    // The message after a report went into a PDF file.
    static void SayPdfWritten(ReportId report, const PrintRequest& request, const QString& file);
    // A PDF file at `file`, written whole or not at all, with the page of `printer`
    // (A4 without one).
    std::unique_ptr<PdfFileCanvas> PdfFile(const QString& file, const QPrinter* printer = nullptr) const;
    // The report on the printer, or into a PDF file when the printer is one or `toPdfFile` asks for it.
    void PrintOnPrinter(ReportId report, const PrintRequest& request, const std::vector<int>& networks,
                        bool toPdfFile = false);
    // The five reports on one canvas as one job; the error that stopped them, or "".
    static std::string PrintAllOn(Canvas& canvas, Pages& pages);
    void PrintAllToFolder(const PrintRequest& request);

    std::function<bool()> hasPrinter_;
    WriteFunction write_;
    std::unique_ptr<QPrinter> printer_;
};

// The suggested PDF file name: country, turn and report, e.g.
// "Bravonia-turn-7-partisans-security.pdf".
QString SuggestedPdfName(const Pages& pages, ReportId report);
// The same for a file of all reports: "Bravonia-turn-7-all-reports.pdf".
QString SuggestedPdfName(const Pages& pages, const QString& file);
// The Team report's: "team-turn-12.pdf".
QString SuggestedPdfName(const Team& team);

} // namespace zm::shell
