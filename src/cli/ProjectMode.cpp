// The projection mode of zolmark-report.
#include "cli/ProjectMode.h"

#include "base/Encoding.h"
#include "cli/CheckMode.h"
#include "projection/Messages.h"
#include "projection/ProjectionText.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

// Projects the next turn of one report and prints it as JSON or as text lines. RunProjectMode
// loads the turn, builds a figure catalogue from its facts, gathers every --set into one plan and
// only then calls Project. The same catalogue resolves the names in the settings and names the
// figures in the output. Both formats receive the same warnings, merged by WarningsOf.
std::string NameOf(const FigureCatalogue& catalogue, const FigureId& figure) {
    return Cp1252ToUtf8(catalogue.Name(figure));
}

// The turn number may be missing and is then written as null; the season is written as a string
// either way.
void WriteTurn(JsonWriter& json, std::string_view key, const ProjectedTurn& turn) {
    json.Key(key);
    json.BeginObject();
    json.Key("turn");
    json.NumberOrNull(turn.turn);
    json.Key("season");
    json.String(Cp1252ToUtf8(turn.season));
    json.EndObject();
}

// What the outputs warn of: the load's warnings and the report check's errors.
std::vector<std::string> WarningsOf(const std::vector<std::string>& loadWarnings, const LoadedTurn& turn) {
    // Works on a copy, so the loader's list stays as it was; the load's warnings come first.
    std::vector<std::string> warnings = loadWarnings;
    for (const Finding& finding : turn.findings) {
        // Only findings of severity Error are passed on; milder ones do not show up in the
        // projection's output.
        if (SeverityOf(finding.kind) == Severity::Error) warnings.push_back(FindingLine(finding));
    }
    return warnings;
}

} // namespace

// Writes a complete object but no line end, which the caller adds. Lists with nothing in them
// still appear, as empty arrays, so a reader can count on every key.
void WriteProjectionJson(JsonWriter& json, const Projection& projection, const FigureCatalogue& catalogue,
                         const std::vector<std::string>& warnings) {
    json.BeginObject();
    WriteTurn(json, "from", projection.from);
    WriteTurn(json, "to", projection.to);
    json.Key("edits");
    json.BeginArray();
    for (const EditMade& edit : projection.edits) {
        json.BeginObject();
        json.Key("figure");
        json.String(NameOf(catalogue, edit.figure));
        json.Key("from");
        // Here "from" and "to" are the figure's values before and after the edit, unlike the keys
        // of the same name on the outer object, which hold turns.
        json.Number(edit.from);
        json.Key("to");
        json.Number(edit.to);
        json.EndObject();
    }
    json.EndArray();
    json.Key("figures");
    json.BeginArray();
    for (const ProjectedFigure& f : projection.figures) {
        json.BeginObject();
        json.Key("figure");
        json.String(NameOf(catalogue, f.figure));
        json.Key("now");
        json.Number(f.now);
        json.Key("next");
        json.Number(f.next);
        json.EndObject();
    }
    json.EndArray();
    json.Key("runs_out");
    json.BeginArray();
    for (const StockRunningOut& r : projection.runsOut) {
        json.BeginObject();
        json.Key("figure");
        json.String(NameOf(catalogue, r.figure));
        json.Key("turns");
        json.Number(r.turns);
        json.EndObject();
    }
    json.EndArray();
    json.Key("not_modelled");
    json.BeginArray();
    // These texts and the warnings are written undecoded, so they must already be UTF-8; only
    // figure names and seasons are decoded here.
    for (const std::string& text : projection.notModelled) json.String(text);
    json.EndArray();
    json.Key("warnings");
    json.BeginArray();
    for (const std::string& warning : warnings) json.String(warning);
    json.EndArray();
    json.EndObject();
}

int RunProjectMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    const LoadedTurn turn = loader.LoadTurn(request.Report());
    const FigureCatalogue catalogue(turn.facts);
    ProjectionPlan plan;
    // Settings are added in the order given on the command line, all into the same plan.
    for (const std::string& setting : request.Values("--set")) {
        try {
            AddSetting(catalogue, setting, plan);
        } catch (const EditError& e) {
            // The first refused setting ends the run before anything is projected or printed.
            // Returning 2 here, rather than throwing a UsageError, keeps the message to one line,
            // since RunReportCli prints the whole usage after a UsageError.
            err << kToolName << ": --set " << e.what() << "\n";
            return 2;
        }
    }
    CollectingObserver observer;
    SystemMemoryProbe memory;
    LoadServices services{observer, memory};
    const Projection projection = Project(turn.facts, plan, services);
    // Warnings are read from the loader after LoadTurn has run, so that those of this load are
    // included.
    const std::vector<std::string> warnings = WarningsOf(loader.Warnings(), turn);
    if (request.format == OutputFormat::Json) {
        JsonWriter json(out);
        WriteProjectionJson(json, projection, catalogue, warnings);
        out << "\n";
    } else {
        for (const ProjectionLine& line : ProjectionLines(projection, catalogue, warnings)) out << line.text << "\n";
    }
    return 0;
}

} // namespace zm
