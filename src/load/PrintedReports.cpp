// The five printed reports by their id.
#include "load/PrintedReports.h"

#include "aicmap/AicMapReport.h"
#include "cities/PartisansReport.h"
#include "defence/ImdlAdlReport.h"
#include "national/NationalSummaryReport.h"
#include "networks/NetworkReport.h"

#include <numeric>

namespace zm {
namespace {

// Nobody to show messages to: the closing message is dropped, the error kept.
class QuietHost final : public ReportHost {
public:
    void SetBusyPointer(bool) override {}
    void CheckMenuItem(ReportId) override {}
    void Information(const std::string&) override {}
    // A later message replaces an earlier one.
    void Error(const std::string& message) override { error = message; }
    std::string error;
};

} // namespace

void PrintReport(ReportId report, ReportLayout& layout, Pages& pages, const std::vector<int>& networks,
                 const std::function<void(int)>& showNetwork) {
    switch (report) {
    case ReportId::PartisansSecurity: PrintPartisansReport(layout, pages); break;
    case ReportId::AicNetworkMap: PrintAicMapReport(layout, pages); break;
    case ReportId::ImdlAdl: PrintImdlAdlReport(layout, pages); break;
    case ReportId::NationalSummary: PrintNationalSummary(layout, pages); break;
    case ReportId::NetworkSummary: PrintNetworkSummary(layout, pages, networks, showNetwork); break;
    case ReportId::Changes:     // printed from its comparison, not from the pages
    case ReportId::Projection:  // printed from the projection
    case ReportId::Team: break; // printed from the team
    }
}

// The layout and RunReportCommand share one host, so an error reported through either ends up in
// `host.error`, which is read once the command has returned.
std::string PrintReportOn(ReportId report, Canvas& canvas, Pages& pages) {
    QuietHost host;
    ReportLayout layout(canvas, host, pages);
    std::vector<int> every(pages.Networks.size());
    // Fills in the positions in `pages.Networks`: three networks give 0, 1, 2.
    std::iota(every.begin(), every.end(), 0);
    // No `showNetwork` is passed, so the network summary receives an empty function.
    RunReportCommand(host, [&] { PrintReport(report, layout, pages, every); });
    return host.error;
}

// The order is that of `kReportTexts`, so moving an entry there changes the order in which the
// reports are printed.
std::vector<ReportId> ReportsToPrint(const Pages& pages) {
    std::vector<ReportId> reports;
    for (const ReportTexts& texts : kReportTexts) {
        if (texts.Id != ReportId::NetworkSummary || !pages.Networks.empty()) reports.push_back(texts.Id);
    }
    return reports;
}

} // namespace zm
