// Figures by name.
#include "explain/FigureNames.h"

#include "facts/TurnFacts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zm {
namespace {

// Turns a figure into its dotted name and back, and suggests names near a mistyped one. FigureName
// joins scope, label, item and column with dots, and FigureNamed takes them apart from the right,
// so dots inside a city's or network's own name survive; the two must change together. A label
// that several cities or networks share gets its "#k" from Numbered and is resolved by
// PositionOfNumbered, both counting in the order of the facts. ClosestNames builds its candidates
// from the same name tables and ranks them by edit distance.
constexpr std::string_view kCity = "city.", kNational = "national.", kNetwork = "network.";

// A city's items that take no column.
constexpr std::array<std::string_view, 12> kCityItems = {"partisans", "security",   "build",    "population",
                                                         "imdl",      "adl",        "raise",    "employment",
                                                         "air-base",  "naval-base", "sub-base", "energy-use"};
// FigureNamed looks here before it splits a national name, because these items take no column.
// Were "employment" not listed, it would be split into an empty item and the column "employment".
constexpr std::array<std::string_view, 6> kNationalItems = {"employment",  "employment-percent", "air-bases",
                                                            "naval-bases", "sub-bases",          "security-level"};

// The "#k" a name takes among the names before it.
template <typename NameOf>
std::string Numbered(std::size_t index, NameOf nameOf) {
    // Counts equal names at lower positions, so the number depends on the order of the facts: with
    // names A, B, A, index 0 gives "A" and index 2 gives "A#2". The index must be a valid
    // position, as nothing here checks it.
    const std::string& name = nameOf(index);
    std::size_t before = 0;
    for (std::size_t i = 0; i < index; ++i) before += nameOf(i) == name ? 1 : 0;
    return before == 0 ? name : name + "#" + std::to_string(before + 1);
}

// The position of "NAME" or "NAME#k" among names.
template <typename NameOf>
std::optional<std::size_t> PositionOfNumbered(std::string_view label, std::size_t size, NameOf nameOf) {
    // Finds the wanted-th equal name. The count goes down only on a match, because && skips the
    // decrement otherwise; wanted must be at least 1, as an unsigned zero would wrap round.
    auto nth = [&](std::string_view name, std::size_t wanted) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < size; ++i) {
            if (nameOf(i) == name && --wanted == 0) return i;
        }
        return std::nullopt;
    };
    const std::size_t hash = label.rfind('#');
    const std::string_view digits = hash == std::string_view::npos ? std::string_view() : label.substr(hash + 1);
    // Nine digits at most keep std::stoul within a 32-bit unsigned long. With a longer, empty or
    // non-digit tail the label is looked up whole.
    if (!digits.empty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const std::size_t wanted = std::stoul(std::string(digits));
        if (wanted > 0) {
            // The numbered reading goes first: "A#2" means the second A if there are two, and only
            // otherwise a name spelled "A#2".
            if (const auto found = nth(label.substr(0, hash), wanted)) return found;
        }
    }
    return nth(label, 1); // a name with a "#" of its own
}

// "REST.ITEM.COLUMN" or "REST.ITEM" split from the right.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text) {
    // Splits at the last dot, so "NAME.ENERGY.needed" gives "NAME.ENERGY" and "needed". Without a
    // dot the first part is empty and the second is the whole text. Both parts are views into the
    // caller's text.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) return {{}, text};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Edit distance (insert, delete, replace, each costing 1) kept in one row instead of a full table:
// row[j] is the distance from the part of a read so far to the first j characters of b. From "ab"
// to "b" the row goes {0,1}, {1,1}, {2,1}, giving 1.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> NationalNames() {
    std::vector<std::string> names;
    for (const auto item : kNationalStockNames) names.push_back(std::string(kNational) + std::string(item) + ".stock");
    for (const auto item : kNationalBalanceNames)
        for (const char* column : {".consumption", ".production", ".result"})
            names.push_back(std::string(kNational) + std::string(item) + column);
    for (const auto item : kFactoryNames)
        for (const char* column : {".factories", ".factory-production"})
            names.push_back(std::string(kNational) + std::string(item) + column);
    for (const auto item : kNationalItems) names.push_back(std::string(kNational) + std::string(item));
    return names;
}

std::vector<std::string> NetworkNames(const TurnFacts& facts, std::size_t network) {
    const std::string prefix =
        std::string(kNetwork) +
        Numbered(network, [&](std::size_t i) -> const std::string& { return facts.networks[i].name; }) + ".";
    std::vector<std::string> names;
    for (const auto item : kNetworkStockNames) names.push_back(prefix + std::string(item) + ".stock");
    for (const auto item : kNetworkBalanceNames)
        for (const char* column : {".consumption", ".production", ".result", ".needed"})
            names.push_back(prefix + std::string(item) + column);
    for (const auto item : kFactoryNames)
        for (const char* column : {".factories", ".factory-production"})
            names.push_back(prefix + std::string(item) + column);
    return names;
}

} // namespace

std::string FigureName(const TurnFacts& facts, const FigureRef& figure) {
    std::string name;
    switch (figure.scope) {
    case FigureRef::Scope::City:
        name = std::string(kCity) +
               Numbered(figure.index, [&](std::size_t i) -> const std::string& { return facts.cities[i].name; });
        break;
    // Drops the dot of "national." because the item is appended with one of its own below.
    case FigureRef::Scope::National: name = std::string(kNational).substr(0, kNational.size() - 1); break;
    case FigureRef::Scope::Network:
        name = std::string(kNetwork) +
               Numbered(figure.index, [&](std::size_t i) -> const std::string& { return facts.networks[i].name; });
        break;
    }
    name += "." + figure.item;
    if (!figure.column.empty()) name += "." + figure.column;
    return name;
}

std::optional<FigureRef> FigureNamed(const TurnFacts& facts, std::string_view name) {
    std::optional<FigureRef> figure;
    if (name.starts_with(kNational)) {
        const std::string_view rest = name.substr(kNational.size());
        if (IndexOfName(kNationalItems, rest)) {
            figure = FigureRef{FigureRef::Scope::National, 0, std::string(rest), ""};
        } else {
            const auto [item, column] = SplitLast(rest);
            figure = FigureRef{FigureRef::Scope::National, 0, std::string(item), std::string(column)};
        }
    } else if (name.starts_with(kNetwork)) {
        // Two splits from the right: "NAME.ENERGY.needed" gives column "needed", then item
        // "ENERGY", and what is left is the label.
        const auto [front, column] = SplitLast(name.substr(kNetwork.size()));
        const auto [label, item] = SplitLast(front);
        const auto network = PositionOfNumbered(
            label, facts.networks.size(), [&](std::size_t i) -> const std::string& { return facts.networks[i].name; });
        if (network) figure = FigureRef{FigureRef::Scope::Network, *network, std::string(item), std::string(column)};
    } else if (name.starts_with(kCity)) {
        auto cityOf = [&](std::string_view label) {
            return PositionOfNumbered(label, facts.cities.size(),
                                      [&](std::size_t i) -> const std::string& { return facts.cities[i].name; });
        };
        const auto [front, last] = SplitLast(name.substr(kCity.size()));
        // The last part decides the form: in "NAME.build" it is an item without a column and the
        // rest is the label; in "NAME.HVY.stock" it is a column, and the item is split off next.
        if (IndexOfName(kCityItems, last)) {
            if (const auto city = cityOf(front))
                figure = FigureRef{FigureRef::Scope::City, *city, std::string(last), ""};
        } else {
            const auto [label, item] = SplitLast(front);
            if (const auto city = cityOf(label))
                figure = FigureRef{FigureRef::Scope::City, *city, std::string(item), std::string(last)};
        }
    }
    return figure;
}

std::vector<std::size_t> CitiesNamed(const TurnFacts& facts, std::string_view name) {
    std::vector<std::size_t> cities;
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        if (facts.cities[c].name == name || facts.cities[c].key == name) cities.push_back(c);
    }
    // Exact matches end the search, so a spelling that differs in case is tried only when no name
    // or key fits exactly.
    if (!cities.empty()) return cities;
    const std::string lower = Lower(name);
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        if (Lower(facts.cities[c].name) == lower || Lower(facts.cities[c].key) == lower) cities.push_back(c);
    }
    return cities;
}

std::vector<std::string> ClosestNames(const TurnFacts& facts, std::string_view name, std::size_t count) {
    // Every name a run could have meant: a mistyped prefix still finds its figure.
    std::vector<std::string> candidates = NationalNames();
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        std::vector<std::string> names = NetworkNames(facts, n);
        candidates.insert(candidates.end(), names.begin(), names.end());
    }
    std::vector<std::string> cities;
    for (const CityFacts& city : facts.cities) cities.push_back(city.name);
    // std::unique drops only neighbours, so the names must be sorted first for a name shared by
    // several cities to be offered once.
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
    candidates.insert(candidates.end(), cities.begin(), cities.end());
    const std::string wanted = Lower(name);
    std::vector<std::pair<std::size_t, std::size_t>> scored; // distance, candidate
    scored.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) scored.emplace_back(Distance(wanted, Lower(candidates[i])), i);
    const std::size_t kept = std::min(count, scored.size());
    // Pairs compare by distance, then by candidate position, so ties keep the order national,
    // network, city.
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept), scored.end());
    std::vector<std::string> closest;
    for (std::size_t i = 0; i < kept; ++i) closest.push_back(candidates[scored[i].second]);
    return closest;
}

} // namespace zm
