// What the windows ask of printing: the entries of File, "&Print report" and
// File, "Printer &setup", and the Team window's print buttons. The windows own
// the menus, the pages and the team; the printing side owns the printer, the
// print job and the network print dialog.
#pragma once

#include "compare/TurnComparison.h"
#include "pages/Pages.h"
#include "printing/ReportTexts.h"
#include "projection/ProjectionReport.h"
#include "team/Team.h"

#include <functional>

class QAction;
class QWidget;

namespace zm::shell {

class Dialogs;

struct PrintRequest {
    QWidget* parent = nullptr;
    Dialogs* dialogs = nullptr;
    // The pages as shown now: Memo3 holds the map memo's current lines (with the
    // user's edits), the network page's grids the network shown.
    Pages* pages = nullptr;
    // The report's menu item: checked once the report begins, and for good.
    QAction* menuItem = nullptr;
    // ComboBox1's selected index, and how to select item i and fill the network
    // page for it (the network report prints each chosen network that way).
    int selectedNetwork = -1;
    std::function<void(int)> showNetwork;
    // The comparison the Changes report prints; null before one is shown.
    const TurnComparison* comparison = nullptr;
    // What the Projection report prints; null when no projection is shown.
    const ProjectionPrintout* projection = nullptr;
    // The team the Team report prints (from the Team window); the pages are null then.
    const Team* team = nullptr;
};

class PrintingHandler {
public:
    virtual ~PrintingHandler() = default;
    // Runs one report; for NetworkSummary it opens the network print dialog.
    virtual void PrintReport(ReportId report, const PrintRequest& request) = 0;
    // File, "Print report", "All reports...": the five reports as one print
    // job, one PDF file or a folder of five PDF files; every network is printed.
    virtual void PrintAllReports(const PrintRequest& request) = 0;
    // One report into a PDF file the user chooses, whatever the printer.
    virtual void SaveReportAsPdf(ReportId report, const PrintRequest& request) = 0;
    // One report in the print preview, from which it can be printed.
    virtual void PreviewReport(ReportId report, const PrintRequest& request) = 0;
    // File, "Printer &setup".
    virtual void PrinterSetup(QWidget* parent, Dialogs& dialogs) = 0;
};

} // namespace zm::shell
