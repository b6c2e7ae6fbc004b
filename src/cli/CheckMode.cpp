// zolmark-report --check.
#include "cli/CheckMode.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "report/TextRules.h"

#include <ostream>

namespace zm {
namespace {

// Loads one report, prints what the check found in it and turns the outcome into an exit status.
// RunCheckMode drives this: a load that ends in a ReportRefusal goes to WriteRefusal, while the
// findings of a finished load go to WriteFindingsJson or, one by one, to FindingLine. Both forms
// take severity, message and city through the same helpers, so they tell the same thing about a
// finding.
std::string CityOf(const Finding& finding) { return Cp1252ToUtf8(TrimName(finding.city.view())); }

} // namespace

void WriteFindingsJson(JsonWriter& json, const std::vector<Finding>& findings) {
    json.BeginArray();
    for (const Finding& f : findings) {
        json.BeginObject();
        json.Key("severity");
        json.String(SeverityName(SeverityOf(f.kind)));
        json.Key("line");
        json.Number(static_cast<Figure>(f.line));
        json.Key("column");
        json.Number(static_cast<Figure>(f.column));
        json.Key("city");
        json.String(CityOf(f));
        json.Key("message");
        json.String(Cp1252ToUtf8(FindingMessage(f)));
        json.Key("text");
        json.String(Cp1252ToUtf8(f.lineText));
        json.EndObject();
    }
    json.EndArray();
}

std::string FindingLine(const Finding& f) {
    std::string line = std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
                       std::string(SeverityName(SeverityOf(f.kind))) + ": " + Cp1252ToUtf8(FindingMessage(f));
    const std::string city = CityOf(f);
    if (!city.empty()) line += " [" + city + "]";
    return line;
}

namespace {

// A refused report is an error line of the check, at the place the refusal
// names; the status is the refusal's.
int WriteRefusal(const ReportRefusal& refusal, OutputFormat format, std::ostream& out) {
    if (format == OutputFormat::Json) {
        JsonWriter json(out);
        // An array of one object with the same six keys as WriteFindingsJson, so a reader of the
        // JSON takes a refusal like any finding; city and text are empty strings, not missing
        // keys.
        json.BeginArray();
        json.BeginObject();
        json.Key("severity");
        json.String("error");
        json.Key("line");
        json.Number(static_cast<Figure>(refusal.line));
        json.Key("column");
        json.Number(static_cast<Figure>(refusal.column));
        json.Key("city");
        json.String("");
        json.Key("message");
        json.String(refusal.reason);
        json.Key("text");
        json.String("");
        json.EndObject();
        json.EndArray();
        out << "\n";
    } else {
        out << refusal.line << ":" << refusal.column << ": error: " << refusal.reason << "\n";
    }
    return 1;
}

} // namespace

int RunCheckMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    std::vector<Finding> findings;
    try {
        // Only a ReportRefusal is answered here; other exceptions of the load pass to the caller,
        // with nothing yet written to out.
        findings = loader.LoadTurn(request.Report()).findings;
    } catch (const ReportRefusal& refusal) {
        return WriteRefusal(refusal, request.format, out);
    }
    if (request.format == OutputFormat::Json) {
        JsonWriter json(out);
        WriteFindingsJson(json, findings);
        out << "\n";
    } else if (findings.empty()) {
        out << "No findings: the report was read in full.\n";
    } else {
        for (const Finding& f : findings) out << FindingLine(f) << "\n";
    }
    const FindingCounts counts = CountFindings(findings);
    // The sum is tested, not returned: one warning and no error gives 1 > 0 and so status 3, the
    // same as for twenty.
    return counts.errors + counts.warnings > 0 ? 3 : 0;
}

} // namespace zm
