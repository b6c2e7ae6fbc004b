// What changed between two turns of one country: cities gained, lost and
// changed field by field, last turn's recommendations the later turn did not
// carry out, and the national and network figures that moved. Worked out from
// two loads' turn facts alone.
#pragma once

#include "base/Figure.h"
#include "facts/TurnFacts.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// One changed figure, under its name in the figure catalogue without the
// scope ("aic", "stock.HVY", "stock.MONEY", ...): a city's change is of
// city.NAME.FIELD, a network's of network.NAME.FIELD, a national one of
// national.FIELD. A few fields are texts (the AIC link, the name of the
// network a city belongs to): they have no difference.
struct TextChange {
    std::string from, to;
};

struct FieldChange {
    std::string_view field; // one of the names below, which live for the whole run
    Figure from = 0, to = 0;
    // A text field's two texts; none for a figure. Two large turns differ in
    // hundreds of thousands of figures and a few texts, so the texts stand
    // apart, shared by the copies of a change and never changed.
    std::shared_ptr<const TextChange> text;

    bool IsText() const { return text != nullptr; }
    Figure Difference() const { return to - from; }
};

struct CityChange {
    std::string name; // as the later report prints it
    std::vector<FieldChange> fields;
};

struct NetworkChange {
    std::string name;
    std::vector<FieldChange> fields;
};

// A recommendation of the earlier turn the later one did not follow, its kind
// the earlier turn's figure that gave it: "build" (expected the BUILD, actual
// the change of security; a BUILD of 0 with security built or disbanded
// counts too), "can_raise_imdl" or "can_raise_adl" (a raise of 1 was
// possible, actual the change of level).
struct MissedRecommendation {
    std::string name;
    std::string_view kind;
    Figure expected = 0, actual = 0;
};

// A stock as the earlier turn leads to it (its stock + result) and as the
// later report shows it: the difference is what the game did that the pages
// do not model.
struct ProjectedStock {
    std::string figure; // the later turn's name of it, scope included ("national.stock.HVY")
    Figure projected = 0, actual = 0;

    Figure Difference() const { return actual - projected; }
};

struct ComparedTurn {
    std::string country;
    std::string turnText;
    std::optional<Figure> turn;
};

struct TurnComparison {
    ComparedTurn from, to;
    std::vector<std::string> warnings;                 // in the report's code page, as the names
    std::vector<std::string> citiesGained, citiesLost; // in their report's order
    std::vector<CityChange> citiesChanged;             // in the later report's order
    std::vector<MissedRecommendation> recommendations; // in the later report's order
    std::vector<FieldChange> national;
    std::vector<std::string> networksGained, networksLost;
    std::vector<NetworkChange> networksChanged;
    // Every national and network stock with a result row, the networks of
    // both turns (matched by name) in the later turn's order.
    std::vector<ProjectedStock> projection;

    // Nothing at all changed (warnings aside).
    bool Empty() const;
};

// Compares an earlier turn with a later one. Cities are matched by their city
// key, among equal keys by their order in the report; networks by name, the
// same way. Recommendations are checked only when the later turn's number is
// after the earlier's. An "earlier" report of a later turn is compared all the
// same, with a warning. Throws UserError when the reports are of two countries.
TurnComparison CompareTurns(const TurnFacts& earlier, const TurnFacts& later);

} // namespace zm
