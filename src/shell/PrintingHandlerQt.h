// The desktop program's printing: the printer chosen with File, "Printer
// &setup" (held for the rest of the run), the five reports on it through the
// Qt canvas, a PDF file when there is no system printer, and the network
// print selection dialog.
#pragma once

#include "printing/ReportTexts.h"
#include "shell/PrintingHandler.h"

#include <QString>

#include <memory>
#include <optional>

class QPrinter;

namespace zm::shell {

class PrintingHandlerQt final : public PrintingHandler {
public:
    PrintingHandlerQt();
    ~PrintingHandlerQt() override;

    void PrintReport(ReportId report, const PrintRequest& request) override;
    void PrinterSetup(QWidget* parent, Dialogs& dialogs) override;

    // The printer the reports go to: the system's default printer until one is
    // chosen in Printer setup; a PDF file when the system has no printer.
    QPrinter& Printer();

private:
    // Gets the printer ready for one report and gives the message of a job
    // that cannot be opened; nothing when the user declined to save a PDF.
    std::optional<QString> PrepareJob(ReportId report, const PrintRequest& request);
    void PrintOnPrinter(ReportId report, const PrintRequest& request, const std::vector<int>& networks);

    std::unique_ptr<QPrinter> printer_;
};

// The suggested PDF file name: country, turn and report, e.g.
// "Bravonia-turn-7-partisans-security.pdf".
QString SuggestedPdfName(const Pages& pages, ReportId report);

} // namespace zm::shell
