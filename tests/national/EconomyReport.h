// A whole report built from a list of cities, each with its optional stock
// line, factory line and resource line, laid out as the report does: the city
// table, then the stock table, the factory table and the resource lines.
#pragma once

#include "support/ReportText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm::test {

struct EconomyCity {
    CityFields city;
    // AIR, ARM, CP, FUEL, MUN, GEN, SHIP, COAL, FOOD, HVY, LGT, PET, AR, IR.
    std::optional<std::vector<std::int64_t>> stock;
    // AIR, ARM, GEN, HVY, MUN, OIL, SHIP.
    std::optional<std::vector<std::int64_t>> factories;
    // Printed under the city's own name.
    std::optional<ResourceFields> resources;
};

// The cities under the given heading lines.
inline std::string EconomyReportUnder(std::vector<std::string> lines, const std::vector<EconomyCity>& cities,
                                      const std::vector<std::string>& moreLines = {}) {
    for (const auto& c : cities) lines.push_back(CityLine(c.city));
    lines.push_back("");
    for (const auto& c : cities) {
        if (c.stock) lines.push_back(StockLine(c.city.name, *c.stock));
    }
    lines.push_back("");
    for (const auto& c : cities) {
        if (c.factories) lines.push_back(FactoryLine(c.city.name, *c.factories));
    }
    lines.push_back("");
    for (const auto& c : cities) {
        if (!c.resources) continue;
        ResourceFields r = *c.resources;
        r.name = c.city.name;
        lines.push_back(ResourceLine(r));
    }
    lines.insert(lines.end(), moreLines.begin(), moreLines.end());
    return Report(lines);
}

inline std::string EconomyReport(const std::vector<EconomyCity>& cities, std::string_view season = "Summer",
                                 const std::vector<std::string>& moreLines = {}) {
    return EconomyReportUnder(HeadingLines("Freedonia", "12", season), cities, moreLines);
}

// The stock figures 1..14 times `scale`, in stock line order.
inline std::vector<std::int64_t> Stocks(std::int64_t scale) {
    std::vector<std::int64_t> s;
    for (std::int64_t i = 1; i <= 14; ++i) s.push_back(i * scale);
    return s;
}

} // namespace zm::test
