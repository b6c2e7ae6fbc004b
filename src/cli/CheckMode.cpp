// zolmark-report --check.
#include "cli/CheckMode.h"

#include "base/Encoding.h"
#include "report/TextRules.h"

#include <ostream>

namespace zm {
namespace {

std::string CityOf(const Finding& finding) { return Cp1252ToUtf8(TrimName(finding.city.view())); }

} // namespace

nlohmann::ordered_json FindingsToJson(const std::vector<Finding>& findings) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Finding& f : findings) {
        list.push_back({{"severity", SeverityName(SeverityOf(f.kind))},
                        {"line", f.line},
                        {"column", f.column},
                        {"city", CityOf(f)},
                        {"message", Cp1252ToUtf8(FindingMessage(f))},
                        {"text", Cp1252ToUtf8(f.lineText)}});
    }
    return list;
}

std::string FindingLine(const Finding& f) {
    std::string line = std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
                       std::string(SeverityName(SeverityOf(f.kind))) + ": " + Cp1252ToUtf8(FindingMessage(f));
    const std::string city = CityOf(f);
    if (!city.empty()) line += " [" + city + "]";
    return line;
}

int RunCheckMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    const std::vector<Finding> findings = loader.LoadTurn(request.Report()).findings;
    if (request.format == OutputFormat::Json) {
        out << FindingsToJson(findings).dump(2) << "\n";
    } else if (findings.empty()) {
        out << "No findings: the report was read in full.\n";
    } else {
        for (const Finding& f : findings) out << FindingLine(f) << "\n";
    }
    const FindingCounts counts = CountFindings(findings);
    return counts.errors + counts.warnings > 0 ? 3 : 0;
}

} // namespace zm
