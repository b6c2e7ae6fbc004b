// The projection mode of zolmark-report.
#include "cli/ProjectMode.h"

#include "base/Encoding.h"
#include "cli/CheckMode.h"
#include "projection/Messages.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

std::string NameOf(const FigureCatalogue& catalogue, const FigureId& figure) {
    return Cp1252ToUtf8(catalogue.Name(figure));
}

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
    std::vector<std::string> warnings = loadWarnings;
    for (const Finding& finding : turn.findings) {
        if (SeverityOf(finding.kind) == Severity::Error) warnings.push_back(FindingLine(finding));
    }
    return warnings;
}

std::string TurnText(const ProjectedTurn& turn) {
    const std::string season = Cp1252ToUtf8(turn.season);
    return turn.turn ? "turn " + std::to_string(*turn.turn) + " (" + season + ")" : season;
}

std::string Padded(std::string text, std::size_t width, bool right) {
    // The names' UTF-8 takes more bytes than it shows columns.
    std::size_t columns = 0;
    for (const unsigned char c : text) columns += (c & 0xC0) != 0x80 ? 1 : 0;
    const std::string fill(width > columns ? width - columns : 0, ' ');
    return right ? fill + text : text + fill;
}

// The table: the stocks that run out first (soonest first), then every other
// figure in its order.
void WriteProjectionText(const Projection& projection, const FigureCatalogue& catalogue,
                         const std::vector<std::string>& warnings, std::ostream& out) {
    out << kProjectionTitle << "\n";
    out << "From " << TurnText(projection.from) << " to " << TurnText(projection.to) << "\n\n";
    out << "Edits:" << (projection.edits.empty() ? " none" : "") << "\n";
    for (const EditMade& edit : projection.edits) {
        out << "  " << NameOf(catalogue, edit.figure) << ": " << edit.from << " -> " << edit.to << "\n";
    }
    std::vector<const ProjectedFigure*> rows;
    for (const ProjectedFigure& f : projection.figures) rows.push_back(&f);
    auto turnsOf = [&](const ProjectedFigure* f) {
        const StockRunningOut* runsOut = RunningOut(projection, f->figure);
        return runsOut != nullptr ? runsOut->turns : kProjectionTurns + 1;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return turnsOf(a) < turnsOf(b); });
    std::size_t nameWidth = std::string_view("Figure").size();
    for (const ProjectedFigure* f : rows) nameWidth = std::max(nameWidth, NameOf(catalogue, f->figure).size());
    out << "\n"
        << Padded("Figure", nameWidth, false) << "  " << Padded("Now", 12, true) << "  " << Padded("Next", 12, true)
        << "  Runs out\n";
    for (const ProjectedFigure* f : rows) {
        out << Padded(NameOf(catalogue, f->figure), nameWidth, false) << "  "
            << Padded(std::to_string(f->now), 12, true) << "  " << Padded(std::to_string(f->next), 12, true);
        if (const StockRunningOut* runsOut = RunningOut(projection, f->figure)) {
            out << "  after " << runsOut->turns << (runsOut->turns == 1 ? " turn" : " turns");
        }
        out << "\n";
    }
    out << "\nNot modelled:\n";
    for (const std::string& text : projection.notModelled) out << "  " << text << "\n";
    if (!warnings.empty()) {
        out << "\nWarnings:\n";
        for (const std::string& warning : warnings) out << "  " << warning << "\n";
    }
}

} // namespace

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
    for (const std::string& setting : request.Values("--set")) {
        try {
            AddSetting(catalogue, setting, plan);
        } catch (const EditError& e) {
            err << kToolName << ": --set " << e.what() << "\n";
            return 2;
        }
    }
    CollectingObserver observer;
    SystemMemoryProbe memory;
    LoadServices services{observer, memory};
    const Projection projection = Project(turn.facts, plan, services);
    const std::vector<std::string> warnings = WarningsOf(loader.Warnings(), turn);
    if (request.format == OutputFormat::Json) {
        JsonWriter json(out);
        WriteProjectionJson(json, projection, catalogue, warnings);
        out << "\n";
    } else {
        WriteProjectionText(projection, catalogue, warnings, out);
    }
    return 0;
}

} // namespace zm
