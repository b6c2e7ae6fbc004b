// File, "Print report", "Printer setup" and Export as the main window runs
// them: each print request made from the pages as shown, and the loaded turn's
// CSV files written into a chosen folder.
#pragma once

#include "base/AtomicFile.h"
#include "compare/TurnComparison.h"
#include "facts/TurnFacts.h"
#include "pages/Pages.h"
#include "printing/ReportTexts.h"
#include "projection/ProjectionReport.h"

#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

namespace zm::shell {

class Dialogs;
class PrintingHandler;
struct PrintRequest;

class ExportAndPrint {
public:
    struct Sources {
        // The main window: the parent of the dialogs, and its pointer the hourglass.
        QWidget& window;
        Dialogs& dialogs;
        // Null until printing exists: the print entries then do nothing.
        PrintingHandler* printing;
        // The pages as shown: the map memo's edits read back first.
        std::function<Pages&()> shownPages;
        // The position of the network on the network page, and how to show another.
        std::function<int()> shownNetwork;
        std::function<void(int)> showNetwork;
        // The comparison the Changes page shows; null before one is.
        std::function<const TurnComparison*()> comparison;
        // What the Projection report prints; none while no projection is shown.
        std::function<std::optional<ProjectionPrintout>()> projection;
    };

    explicit ExportAndPrint(Sources sources);

    // One report; `item` is its menu entry, checked once the report begins.
    void PrintReport(ReportId report, QAction* item);
    void PrintAllReports();
    // The report of notebook page `page`; the pages after the five have none.
    void PreviewReport(int page);
    void PrinterSetup();
    // The CSV files of `facts` into a folder chosen in the dialog, which opens
    // on `startFolder`; a message says where they went.
    void ExportPagesAsCsv(const TurnFacts& facts, const std::string& startFolder);
    // The projection's CSV file (what `write` writes), written whole or not
    // at all where the save dialog says; it opens on `suggestedPath`.
    void ExportProjectionAsCsv(const StreamProducer& write, const std::string& suggestedPath);

private:
    // `ofProjection`: the request carries the Projection report's printout.
    PrintRequest MakePrintRequest(QAction* item, bool ofProjection = false);

    Sources sources_;
    std::optional<ProjectionPrintout> printout_; // of the last print request
};

} // namespace zm::shell
