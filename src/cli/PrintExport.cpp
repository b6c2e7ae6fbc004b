// The trace mode of zolmark-report and the report routines it runs.
#include "cli/PrintExport.h"

#include "load/PrintedReports.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportLayout.h"

#include <array>
#include <numeric>
#include <ostream>
#include <utility>

namespace zm {
namespace {

constexpr std::array<std::pair<std::string_view, ReportId>, 5> kReportNames = {{
    {"partisans", ReportId::PartisansSecurity},
    {"aicmap", ReportId::AicNetworkMap},
    {"imdladl", ReportId::ImdlAdl},
    {"national", ReportId::NationalSummary},
    {"networks", ReportId::NetworkSummary},
}};

// Nobody to show messages to: the closing message is dropped, the error kept.
class QuietHost final : public ReportHost {
public:
    void SetBusyPointer(bool) override {}
    void CheckMenuItem(ReportId) override {}
    void Information(const std::string&) override {}
    void Error(const std::string& message) override { error = message; }
    std::string error;
};

} // namespace

std::optional<ReportId> ReportNamed(std::string_view name) {
    for (const auto& [reportName, id] : kReportNames) {
        if (reportName == name) return id;
    }
    return std::nullopt;
}

std::string PrintReportOn(ReportId report, Canvas& canvas, Pages& pages) {
    QuietHost host;
    ReportLayout layout(canvas, host, pages);
    // The network summary prints every network, in order.
    std::vector<int> every(pages.Networks.size());
    std::iota(every.begin(), every.end(), 0);
    RunReportCommand(host, [&] { PrintReport(report, layout, pages, every); });
    return host.error;
}

int TraceReport(ReportId report, int width, int height, Pages& pages, std::ostream& out, std::ostream& err) {
    RecordingCanvas canvas(width, height);
    const std::string error = PrintReportOn(report, canvas, pages);
    out << canvas.Text();
    if (!error.empty()) {
        err << "zolmark-report: " << error << "\n";
        return 1;
    }
    return 0;
}

#ifndef ZM_HAVE_PDF_EXPORT
bool PdfExportBuiltIn() { return false; }

int ExportPdf(Pages&, const std::string&, std::ostream& err) {
    err << "zolmark-report: this build writes no PDF files (it was built without Qt)\n";
    return 1;
}
#endif

} // namespace zm
