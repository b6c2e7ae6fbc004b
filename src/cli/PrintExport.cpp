// The trace mode of zolmark-report.
#include "cli/PrintExport.h"

#include "load/PrintedReports.h"
#include "printing/RecordingCanvas.h"
#include "report/TextRules.h"

#include <array>
#include <ostream>
#include <utility>

namespace zm {
namespace {

// Runs the two printing modes: one report traced as canvas operations, or the reports written as
// PDF files. The table ties each --trace name to its report. RunTraceMode judges the name and page
// size before it loads anything, so bad usage is refused early by a thrown UsageError, while a
// printing or folder problem gives a line on the error stream and status 1.
constexpr std::array<std::pair<std::string_view, ReportId>, 5> kReportNames = {{
    {"partisans", ReportId::PartisansSecurity},
    {"aicmap", ReportId::AicNetworkMap},
    {"imdladl", ReportId::ImdlAdl},
    {"national", ReportId::NationalSummary},
    {"networks", ReportId::NetworkSummary},
}};

// "WxH", both whole numbers above 0.
bool ParsePageSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "800x600" gives 800 and 600.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    Figure w = 0, h = 0;
    if (!TryToInteger(text.substr(0, x), w) || !TryToInteger(text.substr(x + 1), h)) return false;
    // The upper bound is checked while the values are still Figures, so the casts to int below
    // cannot overflow. The outputs are set only after every check has passed.
    if (w <= 0 || h <= 0 || w > 1000000 || h > 1000000) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

// The match is exact, including case; an unknown name gives nullopt, which RunTraceMode turns into
// a usage error.
std::optional<ReportId> ReportNamed(std::string_view name) {
    for (const auto& [reportName, id] : kReportNames) {
        if (reportName == name) return id;
    }
    return std::nullopt;
}

int TraceReport(ReportId report, int width, int height, Pages& pages, std::ostream& out, std::ostream& err) {
    RecordingCanvas canvas(width, height, out);
    const std::string error = PrintReportOn(report, canvas, pages);
    // An empty string from PrintReportOn means the report printed to its end.
    if (!error.empty()) {
        err << "zolmark-report: " << error << "\n";
        return 1;
    }
    return 0;
}

int RunTraceMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    const auto report = ReportNamed(request.value);
    if (!report) throw UsageError{"--trace needs partisans, aicmap, imdladl, national or networks"};
    // These defaults stand when --page is absent, since ParsePageSize is then not called.
    int width = 2336, height = 3389;
    if (const auto page = request.options.find("--page");
        page != request.options.end() && !ParsePageSize(page->second, width, height)) {
        throw UsageError{"--page needs WIDTHxHEIGHT in device pixels"};
    }
    CliLoader loader(request, err);
    Pages pages = loader.LoadPages(request.Report());
    return TraceReport(*report, width, height, pages, out, err);
}

int RunPdfMode(const CliRequest& request, std::ostream&, std::ostream& err) {
    CliLoader loader(request, err);
    Pages pages = loader.LoadPages(request.Report());
    // Checked after the load and before ExportPdf, so printing starts only once the folder is
    // known to be usable.
    if (const std::string problem = OutputFolderProblem(request.value, "the PDF files"); !problem.empty()) {
        err << "zolmark-report: " << problem << "\n";
        return 1;
    }
    return ExportPdf(pages, request.value, err);
}

#ifndef ZM_HAVE_PDF_EXPORT
// This pair stands in when ZM_HAVE_PDF_EXPORT is not defined. The Qt build defines the same two
// functions elsewhere, so that macro must be set whenever those are linked in, or each would be
// defined twice.
bool PdfExportBuiltIn() { return false; }

int ExportPdf(Pages&, const std::string&, std::ostream& err) {
    err << "zolmark-report: this build writes no PDF files (it was built without Qt)\n";
    return 1;
}
#endif

} // namespace zm
