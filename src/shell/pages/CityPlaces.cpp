// Where a city shows on the pages.
#include "shell/pages/CityPlaces.h"

#include "aicmap/Messages.h"
#include "report/TextRules.h"

#include <unordered_set>

namespace zm::shell {

std::vector<int> MapLineNetworks(const Pages& pages) {
    std::vector<int> networks;
    networks.reserve(pages.Memo3.size());
    int current = -1;
    bool inMap = true;
    for (std::string_view line : pages.Memo3) {
        // The empty line ends the map: the cities no network takes follow.
        if (line.empty()) inMap = false;
        if (inMap && line.front() != ' ') ++current;
        networks.push_back(inMap ? current : -1);
    }
    return networks;
}

std::vector<std::set<std::string, std::less<>>> NetworkCityNames(const Pages& pages) {
    std::vector<std::set<std::string, std::less<>>> names(pages.Networks.size());
    const std::vector<int> networks = MapLineNetworks(pages);
    std::size_t i = 0;
    for (std::string_view line : pages.Memo3) {
        const int network = networks[i++];
        if (network >= 0 && network < static_cast<int>(names.size())) {
            names[static_cast<std::size_t>(network)].emplace(TrimBlanks(line));
        }
    }
    return names;
}

bool IsCityRow(const Grid& grid, int row) {
    if (row < 1 || TrimBlanks(grid.Cell(0, row)).empty()) return false;
    for (int c = 1; c < grid.ColCount(); ++c) {
        if (!TrimBlanks(grid.Cell(c, row)).empty()) return true;
    }
    return false;
}

std::vector<FoundPlace> PlacesOf(const Pages& pages, std::string_view name) {
    const std::string_view wanted = TrimBlanks(name);
    std::vector<FoundPlace> places;
    if (wanted.empty()) return places;
    const auto addRows = [&](const Grid& grid, FoundPlace::Page page) {
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (IsCityRow(grid, r) && TrimBlanks(grid.Cell(0, r)) == wanted) places.push_back({page, r});
        }
    };
    addRows(pages.StringGrid1, FoundPlace::Page::Partisans);
    const std::vector<int> networks = MapLineNetworks(pages);
    std::vector<int> cityNetworks;
    for (std::size_t i = 0; i < pages.Memo3.size(); ++i) {
        if (TrimBlanks(pages.Memo3[i]) != wanted) continue;
        places.push_back({FoundPlace::Page::Map, static_cast<int>(i)});
        if (networks[i] >= 0) cityNetworks.push_back(networks[i]);
    }
    addRows(pages.StringGrid2, FoundPlace::Page::ImdlAdl);
    for (int network : cityNetworks) places.push_back({FoundPlace::Page::Network, network});
    return places;
}

std::vector<std::string> CityNames(const Pages& pages) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    const auto add = [&](std::string_view name) {
        if (!name.empty() && seen.insert(name).second) names.emplace_back(name);
    };
    for (const Grid* grid : {&pages.StringGrid1, &pages.StringGrid2}) {
        for (int r = 1; r < grid->RowCount(); ++r) {
            if (IsCityRow(*grid, r)) add(TrimBlanks(grid->Cell(0, r)));
        }
    }
    for (std::string_view line : pages.Memo3) {
        // The heading of the cities outside the networks is no city.
        if (line != kCitiesOutsideNetworks) add(TrimBlanks(line));
    }
    return names;
}

} // namespace zm::shell
