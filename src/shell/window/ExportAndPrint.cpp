// The main window's print and export commands.
#include "shell/window/ExportAndPrint.h"

#include "base/UserError.h"
#include "export/CsvFiles.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/MainPages.h"
#include "shell/common/Messages.h"
#include "shell/nextturn/NextTurnMessages.h"
#include "shell/print/PrintingHandler.h"
#include "shell/trends/TrendsMessages.h"
#include "shell/window/BusyPointer.h"

#include <QAction>
#include <QDir>
#include <QWidget>

namespace zm::shell {
// Turns the main window's print and export commands into calls of the printing handler and the CSV
// writers. A print command gathers the pages, the shown network and the comparison through the
// callbacks of sources_ at the moment it runs, so the request matches what is on screen; without a
// handler the print commands do nothing more. An export asks for its target first, ends quietly
// when the dialog is cancelled, and otherwise reports success or the text of a UserError in a
// message.
ExportAndPrint::ExportAndPrint(Sources sources) : sources_(std::move(sources)) {}

PrintRequest ExportAndPrint::MakePrintRequest(QAction* item, bool ofProjection) {
    PrintRequest request;
    request.parent = &sources_.window;
    request.dialogs = &sources_.dialogs;
    request.pages = &sources_.shownPages();
    request.menuItem = item;
    request.selectedNetwork = sources_.shownNetwork();
    request.showNetwork = sources_.showNetwork;
    request.comparison = sources_.comparison();
    // Only the Projection report reads it: making it may mean making the projection.
    printout_ = ofProjection && sources_.projection ? sources_.projection() : std::nullopt;
    // The request only points into printout_, a member so that the value outlives this call. The
    // next request, of whatever report, replaces or empties it, so the pointer is good only until
    // then.
    request.projection = printout_ ? &*printout_ : nullptr;
    return request;
}

void ExportAndPrint::PrintReport(ReportId report, QAction* item) {
    // The toolkit toggled the mark on the click; only a report that begins sets it.
    item->setChecked(!item->isChecked());
    if (sources_.printing == nullptr) return;
    sources_.printing->PrintReport(report, MakePrintRequest(item, report == ReportId::Projection));
}

void ExportAndPrint::PrintAllReports() {
    if (sources_.printing != nullptr) sources_.printing->PrintAllReports(MakePrintRequest(nullptr));
}

void ExportAndPrint::PreviewReport(int page) {
    if (sources_.printing == nullptr) return;
    // This page and Changes are recognised by their MainPage value, which the main window passes
    // in place of the tab's position. They are tested before the lookup by position in
    // kReportTexts, where they have no entry of their own.
    if (page == static_cast<int>(MainPage::NextTurn)) {
        sources_.printing->PreviewReport(ReportId::Projection, MakePrintRequest(nullptr, true));
        return;
    }
    if (page == static_cast<int>(MainPage::Changes)) {
        // Only shown with a comparison, which the request carries.
        sources_.printing->PreviewReport(ReportId::Changes, MakePrintRequest(nullptr));
        return;
    }
    // Each of the five pages has its report, in the same order.
    if (page < 0 || page >= static_cast<int>(kReportTexts.size())) return;
    sources_.printing->PreviewReport(kReportTexts[static_cast<std::size_t>(page)].Id, MakePrintRequest(nullptr));
}

void ExportAndPrint::PrinterSetup() {
    if (sources_.printing != nullptr) sources_.printing->PrinterSetup(&sources_.window, sources_.dialogs);
}

void ExportAndPrint::ExportPagesAsCsv(const TurnFacts& facts, const std::string& startFolder) {
    const QString folder =
        sources_.dialogs.ExistingFolder(&sources_.window, Text(kCsvFolderCaption), FileNameText(startFolder));
    if (folder.isEmpty()) return;
    try {
        // BusyPointer only restores the pointer, so the hourglass is set separately below. As a
        // local of the try block it is gone before the catch body or the success message runs, and
        // neither message box opens under an hourglass.
        BusyPointer busy(sources_.window);
        sources_.window.setCursor(Qt::WaitCursor);
        WriteCsvFiles(facts, FileNameBytes(folder), false);
    } catch (const UserError& e) {
        sources_.dialogs.Error(&sources_.window, QString::fromUtf8(e.what()));
        return;
    }
    sources_.dialogs.Information(&sources_.window, Text(kCsvWritten).arg(QDir::toNativeSeparators(folder)));
}

void ExportAndPrint::ExportProjectionAsCsv(const StreamProducer& write, const std::string& suggestedPath) {
    const QString file = sources_.dialogs.SaveFileName(&sources_.window, Text(kProjectionCsvCaption),
                                                       FileNameText(suggestedPath), Text(kCsvFilter));
    if (file.isEmpty()) return;
    try {
        WriteFileAtomically(FileNameBytes(file), write);
    } catch (const UserError& e) {
        sources_.dialogs.Error(&sources_.window, QString::fromUtf8(e.what()));
        return;
    }
    sources_.dialogs.Information(&sources_.window, Text(kProjectionCsvWritten).arg(QDir::toNativeSeparators(file)));
}

} // namespace zm::shell
