// The desktop program's printing: the printer chosen with File, "Printer
// &setup" (held for the rest of the run), the five reports on it through the
// Qt canvas, a PDF file when there is no system printer, the network print
// selection dialog, all five reports at once and the print preview.
#pragma once

#include "printing/ReportTexts.h"
#include "shell/PrintingHandler.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPagedPaintDevice;
class QPrinter;

namespace zm::shell {

// Whether the system has a printer to print on.
bool SystemHasPrinter();

class PrintingHandlerQt final : public PrintingHandler {
public:
    // `hasPrinter` says whether the system has a printer to print on.
    explicit PrintingHandlerQt(std::function<bool()> hasPrinter = SystemHasPrinter);
    ~PrintingHandlerQt() override;

    void PrintReport(ReportId report, const PrintRequest& request) override;
    void PrintAllReports(const PrintRequest& request) override;
    void PreviewReport(ReportId report, const PrintRequest& request) override;
    void PrinterSetup(QWidget* parent, Dialogs& dialogs) override;

    // The printer the reports go to: the system's default printer until one is
    // chosen in Printer setup; a PDF file when the system has no printer.
    QPrinter& Printer();

private:
    // Gets the printer ready for one report and gives the message of a job
    // that cannot be opened; nothing when the user declined to save a PDF.
    std::optional<QString> PrepareJob(ReportId report, const PrintRequest& request);
    void PrintOnPrinter(ReportId report, const PrintRequest& request, const std::vector<int>& networks);
    // The five reports on one canvas as one job; the error that stopped them, or "".
    static std::string PrintAllOn(QPagedPaintDevice& device, const QString& openFailure, Pages& pages);
    void PrintAllToFolder(const PrintRequest& request);

    std::function<bool()> hasPrinter_;
    std::unique_ptr<QPrinter> printer_;
};

// The suggested PDF file name: country, turn and report, e.g.
// "Bravonia-turn-7-partisans-security.pdf".
QString SuggestedPdfName(const Pages& pages, ReportId report);
// The same for a file of all reports: "Bravonia-turn-7-all-reports.pdf".
QString SuggestedPdfName(const Pages& pages, const QString& file);

} // namespace zm::shell
