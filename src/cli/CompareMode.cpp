// The comparison mode of zolmark-report.
#include "cli/CompareMode.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "compare/ChangesText.h"

#include <ostream>
#include <utility>

namespace zm {
namespace {

// Loads two reports one after the other, has CompareTurns work out the differences and writes them
// as JSON or as text lines. LoadSide runs once for each report and gathers its errors and warnings
// in a list that both calls share, which RunCompareMode then puts ahead of the comparison's own
// warnings. The JSON form is built from small writers, each of which adds a key with its value or
// a bare value to the object its caller has open, so their order of calls is the order of the
// output. Nothing reaches the output stream before both loads and the comparison have succeeded.
void WriteTurn(JsonWriter& json, std::string_view key, const ComparedTurn& turn) {
    json.Key(key);
    json.BeginObject();
    json.Key("country");
    json.String(Cp1252ToUtf8(turn.country));
    json.Key("turn");
    json.NumberOrNull(turn.turn);
    json.EndObject();
}

void WriteNames(JsonWriter& json, std::string_view key, const std::vector<std::string>& names) {
    json.Key(key);
    json.BeginArray();
    for (const std::string& name : names) json.String(Cp1252ToUtf8(name));
    json.EndArray();
}

// One side of a change: a text decoded, or a figure.
void WriteSide(JsonWriter& json, std::string_view key, const std::string* text, Figure figure) {
    json.Key(key);
    // The pointer chooses the form: when it is set the figure is ignored, and a null pointer means
    // the field is numeric.
    if (text != nullptr) {
        json.String(Cp1252ToUtf8(*text));
    } else {
        json.Number(figure);
    }
}

// Writes only the object, without a key, so the caller must have written the key just before. A
// figure that went from 10 to 12 becomes its field name with {"from": 10, "to": 12}.
void WriteFields(JsonWriter& json, const std::vector<FieldChange>& changes) {
    json.BeginObject();
    for (const FieldChange& change : changes) {
        json.Key(change.field);
        json.BeginObject();
        // A change with a text passes pointers into itself, which stay valid because the list
        // outlives the call; without a text both pointers are null and the figures are written.
        WriteSide(json, "from", change.text ? &change.text->from : nullptr, change.from);
        WriteSide(json, "to", change.text ? &change.text->to : nullptr, change.to);
        json.EndObject();
    }
    json.EndObject();
}

// The cities or the networks: those gained, lost and changed.
template <typename NamedChange>
void WriteSection(JsonWriter& json, std::string_view key, const std::vector<std::string>& gained,
                  const std::vector<std::string>& lost, const std::vector<NamedChange>& changed) {
    // Works for any change type that has a name and a list of fields, which lets cities and
    // networks share one layout. The three keys are written even when their lists are empty.
    json.Key(key);
    json.BeginObject();
    WriteNames(json, "gained", gained);
    WriteNames(json, "lost", lost);
    json.Key("changed");
    json.BeginArray();
    for (const NamedChange& item : changed) {
        json.BeginObject();
        json.Key("name");
        json.String(Cp1252ToUtf8(item.name));
        json.Key("fields");
        WriteFields(json, item.fields);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteRecommendations(JsonWriter& json, const std::vector<MissedRecommendation>& recommendations) {
    json.Key("recommendations");
    json.BeginArray();
    // Entries are not grouped: a name that stands in two of them gives two objects, told apart by
    // their kind.
    for (const MissedRecommendation& missed : recommendations) {
        json.BeginObject();
        json.Key("name");
        json.String(Cp1252ToUtf8(missed.name));
        json.Key("kind");
        json.String(missed.kind);
        json.Key("expected");
        json.Number(missed.expected);
        json.Key("actual");
        json.Number(missed.actual);
        json.EndObject();
    }
    json.EndArray();
}

// A line at a time, as it is made.
void WriteComparisonText(const TurnComparison& comparison, std::ostream& out) {
    WriteChangesLines(comparison, [&out](const ChangesLine& line) { out << Cp1252ToUtf8(line.text) << '\n'; });
}

// Loads one of the two reports; a refusal names which one it was, and so does
// each of its warnings. The report's errors head the warnings: a comparison
// never shows figures of a damaged report without saying so.
TurnFacts LoadSide(CliLoader& loader, const std::string& fileName, const char* side,
                   std::vector<std::string>& warnings) {
    // The loader serves both reports and its warnings pile up, so the count before this load marks
    // where this side's begin. If the earlier report left 2, the later one starts copying at index
    // 2; starting at 0 would list the first two again as the later report's.
    const std::size_t before = loader.Warnings().size();
    TurnFacts facts;
    try {
        LoadedTurn turn = loader.LoadTurn(fileName);
        const std::string errors = ErrorsSummary(turn.findings, "The " + std::string(side) + " report");
        // Pushed before the loop below adds the loader's warnings, which keeps the errors at the
        // head of this side's entries.
        if (!errors.empty()) warnings.push_back(errors);
        facts = std::move(turn.facts);
    } catch (const MemoryExhaustedError&) {
        throw; // the one message every command ends with
    } catch (const UserError& e) {
        // The loader's message does not have to say which side it concerns, so side and file name
        // go in front: "the later report FILE: ...".
        throw UserError("the " + std::string(side) + " report " + fileName + ": " + e.what());
    }
    for (std::size_t i = before; i < loader.Warnings().size(); ++i) {
        warnings.push_back("the " + std::string(side) + " report: " + loader.Warnings()[i]);
    }
    return facts;
}

} // namespace

void WriteComparisonJson(JsonWriter& json, const TurnComparison& comparison) {
    json.BeginObject();
    WriteTurn(json, "from", comparison.from);
    WriteTurn(json, "to", comparison.to);
    json.Key("warnings");
    json.BeginArray();
    for (const std::string& warning : comparison.warnings) json.String(Cp1252ToUtf8(warning));
    json.EndArray();
    WriteSection(json, "cities", comparison.citiesGained, comparison.citiesLost, comparison.citiesChanged);
    WriteRecommendations(json, comparison.recommendations);
    // The national figures have no gained or lost lists, so WriteFields supplies the key's value
    // directly instead of WriteSection.
    json.Key("national");
    WriteFields(json, comparison.national);
    WriteSection(json, "networks", comparison.networksGained, comparison.networksLost, comparison.networksChanged);
    json.Key("projection");
    json.BeginArray();
    for (const ProjectedStock& stock : comparison.projection) {
        json.BeginObject();
        json.Key("figure");
        json.String(Cp1252ToUtf8(stock.figure));
        json.Key("projected");
        json.Number(stock.projected);
        json.Key("actual");
        json.Number(stock.actual);
        json.Key("difference");
        json.Number(stock.Difference());
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

int RunCompareMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    // One loader for both loads, so both reports are read with the same AIR production and a
    // difference cannot come from differing options.
    CliLoader loader(request, err);
    std::vector<std::string> loadWarnings;
    // The earlier report is loaded first: its warnings come first in the list, and when both
    // reports would fail, its failure is the one told.
    const TurnFacts earlier = LoadSide(loader, request.value, "earlier", loadWarnings);
    const TurnFacts later = LoadSide(loader, request.Report(), "later", loadWarnings);
    TurnComparison comparison = CompareTurns(earlier, later);
    // Inserted at the front, so that doubts about the input are read before those of the
    // comparison: 2 load warnings and 1 from CompareTurns give 3, with the load's at positions 0
    // and 1.
    comparison.warnings.insert(comparison.warnings.begin(), loadWarnings.begin(), loadWarnings.end());
    if (request.format == OutputFormat::Json) {
        JsonWriter json(out);
        WriteComparisonJson(json, comparison);
        out << "\n";
    } else {
        // Reached for Default as well as Text, since only Json is tested for.
        WriteComparisonText(comparison, out);
    }
    return 0;
}

} // namespace zm
