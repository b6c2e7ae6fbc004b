// The plan file, written and read.
#include "projection/PlanFile.h"

#include "base/Encoding.h"
#include "projection/CityInputs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zm {
namespace {

using Json = nlohmann::ordered_json;

// Writes a plan as JSON and reads it back against the report of a catalogue. Reading fails at two
// levels: a text of the wrong shape throws PlanError and gives no plan at all, while an edit this
// report cannot take is noted in `skipped` and the next one is read. Names are converted from
// Windows-1252 to UTF-8 on the way out, and city labels likewise before they are compared with
// names in the file.
constexpr std::string_view kNoSuchCity = "the report has no such city";

// Line and column (from 1) of the byte `offset` of the text.
std::string PlaceOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void NotAPlan(const std::string& why) { throw PlanError("not a plan: " + why); }

// Whether the name's subject is a city of the report ("city.NAME." begins it).
bool NamesACity(const FigureCatalogue& catalogue, const std::string& utf8Name) {
    for (const std::string& label : catalogue.CityLabels()) {
        // The closing dot keeps a label that merely begins another from matching: "city.xCa." does
        // not begin "city.xCaar.adl".
        const std::string prefix = "city." + Cp1252ToUtf8(label) + ".";
        if (utf8Name.starts_with(prefix)) return true;
    }
    return false;
}

void ReadEdit(const Json& edit, const FigureCatalogue& catalogue, OpenedPlan& opened, std::size_t index) {
    const std::string which = "edit " + std::to_string(index + 1);
    if (!edit.is_object()) NotAPlan(which + " is not an object");
    const auto figure = edit.find("figure");
    const auto to = edit.find("to");
    if (figure == edit.end() || !figure->is_string()) NotAPlan(which + " has no \"figure\" text");
    // A number written as 9.0 is refused here too, since the parser holds it as floating point.
    if (to == edit.end() || !to->is_number_integer()) NotAPlan(which + " has no whole number \"to\"");
    // Put back into the FIGURE=VALUE form AddSetting takes, such as "city.xCaar.adl=9"; the same
    // text opens the note if the edit is skipped.
    const std::string setting = figure->get<std::string>() + "=" + std::to_string(to->get<std::int64_t>());
    try {
        AddSetting(catalogue, setting, opened.plan);
    } catch (const EditError& e) {
        const bool city = NamesACity(catalogue, figure->get<std::string>());
        opened.skipped.push_back(setting + ": " + (city ? std::string(e.what()) : std::string(kNoSuchCity)));
    }
}

} // namespace

std::string PlanJson(const FigureCatalogue& catalogue, const ProjectionPlan& plan, std::string_view reportName) {
    const TurnFacts& facts = catalogue.Facts();
    Json json;
    json["report"] = Cp1252ToUtf8(reportName);
    json["country"] = Cp1252ToUtf8(facts.heading.country);
    json["turn"] = facts.heading.turn ? Json(*facts.heading.turn) : Json(nullptr);
    json["recommended"] = plan.recommended;
    json["edits"] = Json::array();
    for (const CityEdit& edit : plan.edits) {
        // The "from" value is read from the catalogue's facts, which the plan's edits have not
        // touched.
        json["edits"].push_back({{"figure", Cp1252ToUtf8(catalogue.Name(edit.figure))},
                                 {"from", InputOf(facts.cities[edit.figure.subject], edit.figure)},
                                 {"to", edit.to}});
    }
    return json.dump(2) + "\n";
}

OpenedPlan ReadPlan(std::string_view text, const FigureCatalogue& catalogue) {
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library's own message names its byte; the player reads a line and column.
        const std::string what = e.what();
        // Searching from "parse error" passes over the exception's bracketed prefix; what follows
        // the next ": " is the reason without the library's own position.
        const std::size_t reason = what.find(": ", what.find("parse error"));
        // The library counts bytes from 1 and PlaceOf from 0. Byte 0 is kept as it is, because
        // subtracting 1 would wrap the unsigned value.
        throw PlanError(PlaceOf(text, e.byte == 0 ? 0 : e.byte - 1) + ": not JSON" +
                        (reason == std::string::npos ? std::string() : what.substr(reason)));
    }
    if (!json.is_object()) NotAPlan("the file holds no object");
    OpenedPlan opened;
    // This key may be absent, which leaves the plan's default, whereas "edits" must be there even
    // when the list is empty.
    if (const auto recommended = json.find("recommended"); recommended != json.end()) {
        if (!recommended->is_boolean()) NotAPlan("\"recommended\" is neither true nor false");
        opened.plan.recommended = recommended->get<bool>();
    }
    const auto edits = json.find("edits");
    if (edits == json.end() || !edits->is_array()) NotAPlan("it has no list \"edits\"");
    for (std::size_t i = 0; i < edits->size(); ++i) ReadEdit((*edits)[i], catalogue, opened, i);
    return opened;
}

} // namespace zm
