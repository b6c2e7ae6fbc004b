// zolmark-report's printing modes: the trace of one printed report's canvas
// operations, and the five reports as PDF files.
#pragma once

#include "cli/CliMode.h"
#include "pages/Pages.h"
#include "printing/ReportTexts.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

// The trace names: partisans, aicmap, imdladl, national, networks.
std::optional<ReportId> ReportNamed(std::string_view name);

// Every canvas operation of the report on a page of width x height device
// pixels, one a line. Exit status 0, or 1 when the report ended with an error.
int TraceReport(ReportId report, int width, int height, Pages& pages, std::ostream& out, std::ostream& err);

// --trace NAME [--page WxH] REPORT and --pdf DIR REPORT.
int RunTraceMode(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunPdfMode(const CliRequest& request, std::ostream& out, std::ostream& err);

// Whether this build writes PDF files (it needs Qt).
bool PdfExportBuiltIn();

// The five reports as PDF files in `directory` (made when missing), A4
// portrait. Exit status 0, or 1 when a file could not be written.
int ExportPdf(Pages& pages, const std::string& directory, std::ostream& err);

} // namespace zm
