// The five printed reports by their id.
#include "load/PrintedReports.h"

#include "aicmap/AicMapReport.h"
#include "cities/PartisansReport.h"
#include "defence/ImdlAdlReport.h"
#include "national/NationalSummaryReport.h"
#include "networks/NetworkReport.h"

namespace zm {

void PrintReport(ReportId report, ReportLayout& layout, Pages& pages, const std::vector<int>& networks,
                 const std::function<void(int)>& showNetwork) {
    switch (report) {
    case ReportId::PartisansSecurity: PrintPartisansReport(layout, pages); break;
    case ReportId::AicNetworkMap: PrintAicMapReport(layout, pages); break;
    case ReportId::ImdlAdl: PrintImdlAdlReport(layout, pages); break;
    case ReportId::NationalSummary: PrintNationalSummary(layout, pages); break;
    case ReportId::NetworkSummary: PrintNetworkSummary(layout, pages, networks, showNetwork); break;
    case ReportId::Changes: break; // printed from its comparison, not from the pages
    }
}

} // namespace zm
