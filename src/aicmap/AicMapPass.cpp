// The AIC map pass.
#include "aicmap/AicMapPass.h"

#include "aicmap/Messages.h"
#include "national/CityEconomy.h"
#include "report/Messages.h"

#include <string_view>
#include <unordered_map>

namespace zm {
namespace {

constexpr std::size_t kIndentPerLevel = 14;

// The cities of one level by the name they link to, each group in report order
// (the names are views of the city records' fields).
using ChildrenByLink = std::unordered_map<std::string_view, std::vector<std::size_t>>;

} // namespace

AicPlacing PlaceAicCities(const CityList& cities) {
    // Placing a city restarts the search at the first remaining city, so the
    // children of a city are exactly those still unplaced that link to it, in
    // report order, whether they stand before or after it. Once a name's
    // children are placed none are left for a later city of the same name.
    const std::vector<CityRecord>& records = cities.records;
    std::vector<std::size_t> aic1;
    ChildrenByLink aic2ByLink, aic3ByLink;
    for (std::size_t i = 0; i < records.size(); ++i) {
        switch (records[i].AicLevel) {
        case 1: aic1.push_back(i); break;
        case 2: aic2ByLink[records[i].AicLink].push_back(i); break;
        case 3: aic3ByLink[records[i].AicLink].push_back(i); break;
        default: break;
        }
    }

    AicPlacing placing;
    placing.placed.reserve(records.size());
    std::vector<bool> isPlaced(records.size(), false);
    auto place = [&](std::size_t city, int level) {
        placing.placed.push_back({city, level});
        isPlaced[city] = true;
    };
    // Takes the children linking to `name` out of their groups: they are placed now.
    auto takeChildren = [](ChildrenByLink& groups, std::string_view name) {
        std::vector<std::size_t> children;
        if (const auto it = groups.find(name); it != groups.end()) {
            children = std::move(it->second);
            groups.erase(it);
        }
        return children;
    };

    for (std::size_t top : aic1) {
        place(top, 1);
        for (std::size_t middle : takeChildren(aic2ByLink, records[top].Name)) {
            place(middle, 2);
            for (std::size_t bottom : takeChildren(aic3ByLink, records[middle].Name)) place(bottom, 3);
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!isPlaced[i]) placing.leftOver.push_back(i);
    }
    return placing;
}

std::string MapLine(std::string_view name, int level) {
    const std::size_t indent = kIndentPerLevel * static_cast<std::size_t>(level - 1);
    std::string line;
    line.reserve(indent + name.size());
    line.append(indent, ' ').append(name);
    return line;
}

void AicMapPass(const CityList& cities, NetworkCalls& networks, LoadObserver& progress,
                std::vector<std::string>& Memo3) {
    progress.ProgressCaption(kConstructingMap);
    progress.ProgressGauge(0);

    const AicPlacing placing = PlaceAicCities(cities);
    // An empty city list places nothing, so the step is never used.
    const long double step = cities.records.empty() ? 0.0L : 100.0L / static_cast<long double>(cities.records.size());
    long double done = 0.0L;
    Memo3.reserve(Memo3.size() + cities.records.size() + 2);
    for (const AicPlacement& p : placing.placed) {
        Memo3.push_back(MapLine(cities.records[p.city].Name, p.level));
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
        for (std::size_t city : placing.leftOver) Memo3.push_back(cities.records[city].Name.str());
    }

    progress.ProgressGauge(0);
    progress.ProgressCaption("");
    progress.ProgressShown(false);
}

} // namespace zm
