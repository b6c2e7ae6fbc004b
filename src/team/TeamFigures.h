// The team's figures: every figure of the National page, one value a country
// and the team's sum where a sum means something; and each country's own
// networks, which are never joined across countries. Worked out from the
// countries each time they are asked for, so that a country added or taken
// out changes every total at once.
#pragma once

#include "facts/FigureCatalogue.h"
#include "team/Team.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

struct TeamFigure {
    FigureId figure;               // a national figure
    std::string name;              // as the catalogue names it: "national.stock.HVY"
    std::vector<Figure> countries; // one a country, in the team's order
    std::optional<Figure> team;    // the countries' sum; none where a sum means nothing
    std::string_view whyNoSum;     // why there is no team figure; "" where there is one
};

// The National page's figures in the page's order: the stocks; consumption,
// production and result by resource; the factories and their production by
// kind; employment, population and the employment percentage; the bases.
std::vector<FigureId> NationalPageFigures();

// The value of one of those figures in a turn.
Figure NationalValue(const TurnFacts& facts, const FigureId& figure);

// Why the team has no sum of a figure, or "" when the sum is the team's figure.
std::string_view WhyNoTeamSum(const FigureId& figure);

// Every National page figure of the countries, in the page's order.
std::vector<TeamFigure> TeamFiguresOf(std::span<const TeamCountry> countries);

// The figures of a network's page, named without their scope and subject
// ("stock.HVY", "cities"): the stocks, the balance and what is needed, the
// factories and their production, and its cities.
std::vector<std::string> NetworkFigureNames();

struct CountryNetwork {
    std::string name;            // as the catalogue names it (the second of a name "N#2"), Windows-1252
    std::vector<Figure> figures; // in the order of NetworkFigureNames
};

// A turn's networks in list order, each with every figure of its page.
std::vector<CountryNetwork> NetworksOf(const TurnFacts& facts);

// The team's figures as CSV (UTF-8, RFC 4180): a header line "figure", each
// country's name, "team"; then one line a figure, the team's field empty where
// it has no sum.
void WriteTeamCsv(std::span<const TeamCountry> countries, std::ostream& out);

} // namespace zm
