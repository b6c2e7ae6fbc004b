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

// The cities of one level by the name they link to, each group in report order
// and handed out once.
class ChildrenByLink {
public:
    // `cities`: the cities of the level, in report order.
    ChildrenByLink(const std::vector<CityRecord>& records, const std::vector<std::size_t>& cities)
        : groupOf_(cities.size()), next_(cities.size(), kNone) {
        for (std::size_t k = 0; k < cities.size(); ++k) {
            std::size_t& group = groupOf_[records[cities[k]].AicLink];
            if (group == kNone) {
                group = first_.size();
                first_.push_back(k);
                last_.push_back(k);
            } else {
                next_[last_[group]] = k;
                last_[group] = k;
            }
        }
    }

    // The group of the cities linking to `name`, or kNone.
    std::size_t GroupOf(const NameText& name) const { return groupOf_.Find(name); }

    // Calls `place` for each city of the group, in report order, with its
    // position among the level's cities; they are placed now, so a later call
    // for the group finds none.
    template <typename Place>
    void TakeGroup(std::size_t group, Place place) {
        if (group == kNone) return;
        std::size_t k = first_[group];
        first_[group] = kNone;
        for (; k != kNone; k = next_[k]) place(k);
    }

    static constexpr std::size_t kNone = NamePositions::kNone;

private:
    NamePositions groupOf_;          // by link
    std::vector<std::size_t> first_; // by group: its first city (among the level's), kNone once taken
    std::vector<std::size_t> last_;  // by group: its last city
    std::vector<std::size_t> next_;  // by city: the next one of its group
};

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
    const CitiesByLevel levels(records);
    ChildrenByLink aic2ByLink(records, levels.aic2), aic3ByLink(records, levels.aic3);

    AicPlacing placing;
    placing.placed.reserve(records.size());
    std::vector<bool> isPlaced(records.size(), false);
    auto place = [&](std::size_t city, int level) {
        placing.placed.push_back({city, level});
        isPlaced[city] = true;
    };
    for (std::size_t top : levels.aic1) {
        place(top, 1);
        aic2ByLink.TakeGroup(aic2ByLink.GroupOf(names[top]), [&](std::size_t k) {
            const std::size_t middle = levels.aic2[k];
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

AicPlacing PlaceAicCities(const CityList& cities) { return PlaceCities(cities.records, NamesOf(cities.records)); }

std::vector<std::size_t> AicMapPass(const CityList& cities, NetworkCalls& networks, LoadObserver& progress,
                                    TextLines& Memo3) {
    progress.ProgressCaption(kConstructingMap);
    progress.ProgressGauge(0);

    const std::vector<NameText> names = NamesOf(cities.records);
    AicPlacing placing = PlaceCities(cities.records, names);
    // An empty city list places nothing, so the step is never used.
    const long double step = cities.records.empty() ? 0.0L : 100.0L / static_cast<long double>(cities.records.size());
    long double done = 0.0L;
    Memo3.reserve(cities.records.size() + 2, cities.records.size() * (kNameFieldWidth + kIndentPerLevel));
    for (std::size_t k = 0; k < placing.placed.size(); ++k) {
        const AicPlacement& p = placing.placed[k];
        Memo3.push_back_indented(Indent(p.level), names[p.city]);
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
        for (std::size_t city : placing.leftOver) Memo3.push_back(cities.records[city].Name);
    }

    progress.ProgressGauge(0);
    progress.ProgressCaption("");
    progress.ProgressShown(false);
    return std::move(placing.leftOver);
}

} // namespace zm
