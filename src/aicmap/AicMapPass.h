// The AIC map pass: arranges the cities into AIC networks (AIC1 at the top, AIC2
// under an AIC1, AIC3 under an AIC2) by level and link, writes the map lines of
// Memo3 and drives the network accounting as each city is placed.
#pragma once

#include "base/NamePositions.h"
#include "base/TextLines.h"
#include "cities/CityRecord.h"
#include "networks/NetworkAccounting.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

struct AicPlacement {
    std::size_t city; // position in the city list
    int level;        // 1, 2 or 3
};

// The cities of one AIC level by the name they link to, each group in report
// order and handed out once to the placing.
class ChildrenByLink {
public:
    static constexpr std::size_t kNone = NamePositions::kNone;

    ChildrenByLink() = default;
    // `cities`: the cities of the level, in report order.
    ChildrenByLink(const std::vector<CityRecord>& records, const std::vector<std::size_t>& cities);

    // The group of the cities linking to `name`, or kNone.
    std::size_t GroupOf(const NameText& name) const { return groupOf_.Find(name); }
    // How many cities of the level link to the name of the group (0 for kNone).
    std::size_t SizeOf(std::size_t group) const { return group == kNone ? 0 : size_[group]; }

    // Calls `each` for each city of the group, in report order, with its
    // position among the level's cities.
    template <typename Each>
    void ForEach(std::size_t group, Each each) const {
        if (group == kNone) return;
        for (std::size_t k = first_[group]; k != kNone; k = next_[k]) each(k);
    }
    // As ForEach, for the placing: they are placed now, so a later call for
    // the group finds none.
    template <typename Place>
    void TakeGroup(std::size_t group, Place place) {
        if (group == kNone || taken_[group]) return;
        taken_[group] = true;
        ForEach(group, place);
    }

private:
    NamePositions groupOf_;          // by link
    std::vector<std::size_t> first_; // by group: its first city (among the level's)
    std::vector<std::size_t> size_;  // by group: how many cities
    std::vector<bool> taken_;        // by group: handed out to the placing
    std::vector<std::size_t> next_;  // by city: the next one of its group
};

// The cities' AIC links as the placing found them, kept for the report check.
class AicLinks {
public:
    AicLinks() = default;
    AicLinks(const std::vector<CityRecord>& records, std::vector<std::size_t> aic2,
             const std::vector<std::size_t>& aic3)
        : aic2Cities_(std::move(aic2)), aic2_(records, aic2Cities_), aic3_(records, aic3) {}

    // The AIC2 cities whose link is `name`, each with the AIC3 cities whose
    // link is that city's name: whatever the placing made of them (where names
    // repeat, the first city of a name took them).
    std::size_t CitiesUnder(const NameText& name, const std::vector<CityRecord>& records) const;

    ChildrenByLink& aic2() { return aic2_; }
    ChildrenByLink& aic3() { return aic3_; }
    const std::vector<std::size_t>& aic2Cities() const { return aic2Cities_; }

private:
    std::vector<std::size_t> aic2Cities_; // in report order
    ChildrenByLink aic2_, aic3_;
};

struct AicPlacing {
    std::vector<AicPlacement> placed;  // in placing order
    std::vector<std::size_t> leftOver; // cities no network takes, in report order
    AicLinks links;
};

// What the pass leaves for the report check.
struct AicMap {
    std::vector<std::size_t> leftOver; // cities no network takes, in report order
    AicLinks links;
    std::vector<int> lineCities; // by line of Memo3, its city; -1 for the blank line and the heading
};

// The placing order, depth first: the AIC1 cities in report order; after each,
// the AIC2 cities whose link equals its name, in report order; after each AIC2,
// the AIC3 cities whose link equals its name, in report order. A link is
// compared with a name as the whole 17-character field. A city can be placed
// only once, so where names repeat the first city of a name takes every child
// that links to it, wherever in the report the child stands. Cities of another
// level, or whose link leads to no placed city, are left over.
AicPlacing PlaceAicCities(const CityList& cities);

// The pass: sets the progress caption and gauge, appends each placed city's
// line to `Memo3` (its name indented 0, 14 or 28 blanks by level), advances the gauge, calls `networks` (start network
// for an AIC1, add city to network otherwise), lists the cities left over after the map, and closes the progress
// window. Returns the cities left over, in report order, with the links.
AicMap AicMapPass(const CityList& cities, NetworkCalls& networks, LoadObserver& progress, TextLines& Memo3);

} // namespace zm
