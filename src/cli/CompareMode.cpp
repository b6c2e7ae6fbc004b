// The comparison mode of zolmark-report.
#include "cli/CompareMode.h"

#include "base/Encoding.h"
#include "base/LoadError.h"
#include "compare/ChangesText.h"

#include <ostream>

namespace zm {
namespace {

using Json = nlohmann::ordered_json;

Json TurnToJson(const ComparedTurn& turn) {
    return {{"country", Cp1252ToUtf8(turn.country)}, {"turn", turn.turn ? Json(*turn.turn) : Json(nullptr)}};
}

Json NamesToJson(const std::vector<std::string>& names) {
    Json list = Json::array();
    for (const std::string& name : names) list.push_back(Cp1252ToUtf8(name));
    return list;
}

Json FieldsToJson(const std::vector<FieldChange>& changes) {
    Json fields = Json::object();
    for (const FieldChange& change : changes) {
        fields[std::string(change.field)] =
            change.isText ? Json{{"from", Cp1252ToUtf8(change.fromText)}, {"to", Cp1252ToUtf8(change.toText)}}
                          : Json{{"from", change.from}, {"to", change.to}};
    }
    return fields;
}

template <typename NamedChange>
Json ChangedToJson(const std::vector<NamedChange>& changed) {
    Json list = Json::array();
    for (const NamedChange& item : changed) {
        list.push_back({{"name", Cp1252ToUtf8(item.name)}, {"fields", FieldsToJson(item.fields)}});
    }
    return list;
}

std::string ComparisonToText(const TurnComparison& comparison) {
    std::string text;
    for (const ChangesLine& line : ChangesLines(comparison)) text += Cp1252ToUtf8(line.text) + "\n";
    return text;
}

// Loads one of the two reports; a refusal names which one it was, and so does
// each of its warnings.
TurnFacts LoadSide(CliLoader& loader, const std::string& fileName, const char* side,
                   std::vector<std::string>& warnings) {
    const std::size_t before = loader.Warnings().size();
    TurnFacts facts;
    try {
        facts = loader.LoadTurn(fileName).facts;
    } catch (const LoadError& e) {
        throw LoadError("the " + std::string(side) + " report " + fileName + ": " + e.what());
    }
    for (std::size_t i = before; i < loader.Warnings().size(); ++i) {
        warnings.push_back("the " + std::string(side) + " report: " + loader.Warnings()[i]);
    }
    return facts;
}

} // namespace

Json ComparisonToJson(const TurnComparison& comparison) {
    Json json;
    json["from"] = TurnToJson(comparison.from);
    json["to"] = TurnToJson(comparison.to);
    json["warnings"] = comparison.warnings;
    json["cities"] = {{"gained", NamesToJson(comparison.citiesGained)},
                      {"lost", NamesToJson(comparison.citiesLost)},
                      {"changed", ChangedToJson(comparison.citiesChanged)}};
    Json recommendations = Json::array();
    for (const MissedRecommendation& missed : comparison.recommendations) {
        recommendations.push_back({{"name", Cp1252ToUtf8(missed.name)},
                                   {"kind", std::string(missed.kind)},
                                   {"expected", missed.expected},
                                   {"actual", missed.actual}});
    }
    json["recommendations"] = std::move(recommendations);
    json["national"] = FieldsToJson(comparison.national);
    json["networks"] = {{"gained", NamesToJson(comparison.networksGained)},
                        {"lost", NamesToJson(comparison.networksLost)},
                        {"changed", ChangedToJson(comparison.networksChanged)}};
    return json;
}

int RunCompareMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    std::vector<std::string> loadWarnings;
    const TurnFacts earlier = LoadSide(loader, request.value, "earlier", loadWarnings);
    const TurnFacts later = LoadSide(loader, request.Report(), "later", loadWarnings);
    TurnComparison comparison = CompareTurns(earlier, later);
    comparison.warnings.insert(comparison.warnings.begin(), loadWarnings.begin(), loadWarnings.end());
    if (request.format == OutputFormat::Json) {
        out << ComparisonToJson(comparison).dump(2) << "\n";
    } else {
        out << ComparisonToText(comparison);
    }
    return 0;
}

} // namespace zm
