// The projection's own texts (UTF-8), exactly as every output shows them.
#pragma once

#include <array>
#include <string_view>

namespace zm {

inline constexpr std::string_view kProjectionTitle = "Projection \xE2\x80\x94 not a game result";

// What the projection leaves as the report has it, said once in every output.
inline constexpr std::array<std::string_view, 6> kNotModelled = {
    "the cost of building anything",
    "trade",
    "combat",
    "growth",
    "the game's resolution of orders",
    "MONEY: this turn's consumption and production, repeated every turn",
};
// A warning of the projection of a report the check found errors in; %1 how many.
inline constexpr std::string_view kCheckFoundErrors =
    "the report check found %1 error(s) in this report: figures the projection starts from may be wrong";

// Said as well when the recommendations are applied.
inline constexpr std::string_view kPartisansLeft =
    "the partisans after the recommended security troops: left as the report shows them";

// The word that applies the pages' recommendations.
inline constexpr std::string_view kRecommended = "recommended";

// The refusals of an edit; %1 the figure's name, %2 its value, %3 and %4 the
// field's limits.
inline constexpr std::string_view kNoSuchFigure = "%1: the report has no such figure";
// Before the inputs nearest to a name no figure has.
inline constexpr std::string_view kClosest = "; the closest: ";
inline constexpr std::string_view kNotAnInput =
    "%1: not an input of the projection (the IMDL, ADL, employment, population, bases, partisans and security of "
    "a city line, and the figures of its stock and factory lines)";
inline constexpr std::string_view kNoEquals = "%1: FIGURE=VALUE is needed";
inline constexpr std::string_view kNoNumber = "%1: \"%2\" is no number";
inline constexpr std::string_view kOutsideWidth = "%1: %2 does not fit the field's width (%3 to %4)";
inline constexpr std::string_view kGivenTwice = "%1 is set twice";
inline constexpr std::string_view kUnknownSeason =
    "the report's season \"%1\" is none of Spring, Summer, Autumn and Winter: the next turn's season is not known";

} // namespace zm
