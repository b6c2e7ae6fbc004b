// Where a city shows on the pages.
#include "shell/pages/CityPlaces.h"

#include "explain/FigureNames.h"
#include "report/TextRules.h"

#include <unordered_set>

namespace zm::shell {

// Translates between cities, names and page positions by reading what the turn facts already hold,
// without changing them. A negative position means none: PlacesOf and CityNames skip it, and
// CityOfRow returns -1 for a row out of range. City indexes are used unchecked, so they must come
// from the same facts.
std::vector<FoundPlace> PlacesOf(const TurnFacts& facts, const std::vector<std::size_t>& cities) {
    std::vector<FoundPlace> places;
    const auto add = [&](FoundPlace::Page page, int CityFacts::*at) {
        for (const std::size_t c : cities) {
            // On the map the place carries the city, not its line: city 3 with mapLine 40 gives
            // {Map, 3}, while a negative mapLine passes through and is dropped below.
            const int index =
                page == FoundPlace::Page::Map && facts.cities[c].*at >= 0 ? static_cast<int>(c) : facts.cities[c].*at;
            if (index >= 0) places.push_back({page, index});
        }
    };
    add(FoundPlace::Page::Partisans, &CityFacts::partisansRow);
    add(FoundPlace::Page::Map, &CityFacts::mapLine);
    add(FoundPlace::Page::ImdlAdl, &CityFacts::imdlAdlRow);
    add(FoundPlace::Page::Network, &CityFacts::network);
    return places;
}

std::vector<std::size_t> CitiesOfName(const TurnFacts& facts, std::string_view name) {
    return CitiesNamed(facts, TrimBlanks(name));
}

int CityOfRow(const TurnFacts& facts, bool partisansGrid, int row) {
    const std::vector<int>& rows = partisansGrid ? facts.rows.partisans : facts.rows.imdlAdl;
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : -1;
}

std::vector<std::string> CityNames(const TurnFacts& facts) {
    std::vector<std::string> names;
    // The views point into the facts' own strings, so they stay valid while names grows.
    std::unordered_set<std::string_view> seen;
    for (const std::vector<int>* rows : {&facts.rows.partisans, &facts.rows.imdlAdl, &facts.rows.mapLines}) {
        for (const int city : *rows) {
            if (city < 0) continue;
            const std::string& name = facts.cities[static_cast<std::size_t>(city)].name;
            if (!name.empty() && seen.insert(name).second) names.push_back(name);
        }
    }
    return names;
}

} // namespace zm::shell
