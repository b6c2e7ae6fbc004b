// The AIC map pass.
#include "aicmap/AicMapPass.h"

#include "aicmap/Messages.h"
#include "base/NamePositions.h"
#include "national/CityEconomy.h"
#include "report/Messages.h"

#include <string_view>

namespace zm {
namespace {

constexpr std::size_t kIndentPerLevel = 14;

// The blanks before a placed city's name in its map line: 0, 14 or 28 by
// level (1 to 3).
std::size_t Indent(int level) { return kIndentPerLevel * static_cast<std::size_t>(level - 1); }

// The cities' names in a list of their own, copied in one walk: the placing
// reads them in an order that jumps about the city list, and from records of
// two hundred bytes each such a read would miss the caches every time.
std::vector<NameText> NamesOf(const std::vector<CityRecord>& records) {
    std::vector<NameText> names;
    names.reserve(records.size());
    for (const CityRecord& record : records) names.push_back(record.Name);
    return names;
}

// The cities of AIC levels 1, 2 and 3, each in report order: one walk over the records.
struct CitiesByLevel {
    std::vector<std::size_t> aic1, aic2, aic3;

    explicit CitiesByLevel(const std::vector<CityRecord>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            switch (static_cast<Figure>(records[i].AicLevel)) {
            case 1: aic1.push_back(i); break;
            case 2: aic2.push_back(i); break;
            case 3: aic3.push_back(i); break;
            default: break;
            }
        }
    }
};

// The placing, given the cities' names in a list of their own.
AicPlacing PlaceCities(const std::vector<CityRecord>& records, const std::vector<NameText>& names) {
    // Placing a city restarts the search at the first remaining city, so the
    // children of a city are exactly those still unplaced that link to it, in
    // report order, whether they stand before or after it. Once a name's
    // children are placed none are left for a later city of the same name.
    CitiesByLevel levels(records);
    AicPlacing placing;
    placing.links = AicLinks(records, std::move(levels.aic2), levels.aic3);
    ChildrenByLink& aic2ByLink = placing.links.aic2();
    ChildrenByLink& aic3ByLink = placing.links.aic3();
    const std::vector<std::size_t>& aic2 = placing.links.aic2Cities();

    placing.placed.reserve(records.size());
    std::vector<bool> isPlaced(records.size(), false);
    auto place = [&](std::size_t city, int level) {
        placing.placed.push_back({city, level});
        isPlaced[city] = true;
    };
    for (std::size_t top : levels.aic1) {
        place(top, 1);
        aic2ByLink.TakeGroup(aic2ByLink.GroupOf(names[top]), [&](std::size_t k) {
            const std::size_t middle = aic2[k];
            place(middle, 2);
            aic3ByLink.TakeGroup(aic3ByLink.GroupOf(names[middle]),
                                 [&](std::size_t bottom) { place(levels.aic3[bottom], 3); });
        });
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!isPlaced[i]) placing.leftOver.push_back(i);
    }
    return placing;
}

} // namespace

ChildrenByLink::ChildrenByLink(const std::vector<CityRecord>& records, const std::vector<std::size_t>& cities)
    : groupOf_(cities.size()), next_(cities.size(), kNone) {
    std::vector<std::size_t> last; // by group: its last city, while the groups are made
    for (std::size_t k = 0; k < cities.size(); ++k) {
        std::size_t& group = groupOf_[records[cities[k]].AicLink];
        if (group == kNone) {
            group = first_.size();
            first_.push_back(k);
            last.push_back(k);
            size_.push_back(1);
        } else {
            next_[last[group]] = k;
            last[group] = k;
            ++size_[group];
        }
    }
    taken_.assign(first_.size(), false);
}

std::size_t AicLinks::CitiesUnder(const NameText& name, const std::vector<CityRecord>& records) const {
    std::size_t count = 0;
    aic2_.ForEach(aic2_.GroupOf(name),
                  [&](std::size_t k) { count += 1 + aic3_.SizeOf(aic3_.GroupOf(records[aic2Cities_[k]].Name)); });
    return count;
}

AicPlacing PlaceAicCities(const CityList& cities) { return PlaceCities(cities.records, NamesOf(cities.records)); }

AicMap AicMapPass(const CityList& cities, NetworkCalls& networks, LoadObserver& progress, TextLines& Memo3) {
    progress.ProgressCaption(kConstructingMap);
    progress.ProgressGauge(0);

    const std::vector<NameText> names = NamesOf(cities.records);
    AicPlacing placing = PlaceCities(cities.records, names);
    // An empty city list places nothing, so the step is never used.
    const Real step = cities.records.empty() ? Real(0.0L) : Real(100.0L) / Real(cities.records.size());
    Real done = Real(0.0L);
    Memo3.reserve(cities.records.size() + 2, cities.records.size() * (kNameFieldWidth + kIndentPerLevel));
    std::vector<int> lineCities;
    lineCities.reserve(cities.records.size() + 2);
    // The lines first, in a walk of their own: it reads the names in placing
    // order, which jumps about the list, and a short walk has many of those
    // reads under way at once.
    for (const AicPlacement& p : placing.placed) Memo3.push_back_indented(Indent(p.level), names[p.city]);
    for (std::size_t k = 0; k < placing.placed.size(); ++k) {
        const AicPlacement& p = placing.placed[k];
        lineCities.push_back(static_cast<int>(p.city));
        done += step;
        progress.ProgressGauge(static_cast<int>(Round(done)));
        if (p.level == 1) {
            networks.StartNetwork(p.city);
        } else {
            networks.AddCityToNetwork(p.city);
        }
    }
    if (!placing.leftOver.empty()) {
        Memo3.emplace_back();
        Memo3.emplace_back(kCitiesOutsideNetworks);
        lineCities.insert(lineCities.end(), {-1, -1});
        for (std::size_t city : placing.leftOver) {
            Memo3.push_back(cities.records[city].Name);
            lineCities.push_back(static_cast<int>(city));
        }
    }

    progress.ProgressGauge(0);
    progress.ProgressCaption("");
    progress.ProgressShown(false);
    return {std::move(placing.leftOver), std::move(placing.links), std::move(lineCities)};
}

} // namespace zm
