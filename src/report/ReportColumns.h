// Where the report's fields stand: the first column (counted from 1) and the
// width of every field the passes read, the report check points at and the
// explanations quote. The one table of them; no pass writes a column of its own.
#pragma once

#include <array>
#include <cstddef>

namespace zm {

struct ReportColumn {
    std::size_t first, width;
};

namespace column {

// A line of the city table.
inline constexpr ReportColumn kCityName{1, 17}, kAicLevel{23, 1}, kAicLink{30, 17}, kImdl{50, 2}, kAdl{55, 2},
    kEmployment{59, 2}, kPopulation{62, 2}, kValue68{68, 2}, kAirBase{76, 2}, kNavalBase{82, 2}, kSubBase{89, 2},
    kValue97{97, 5}, kText105{105, 3}, kText110{110, 6}, kPartisans{116, 2}, kSecurity{121, 3}, kValue128{128, 2};
// The "/" between employment and population, which marks a city line.
inline constexpr std::size_t kCityLineSlash = 61;

// A city's line of the stock table, in the line's order (AIR ARM CP FUEL MUN
// GEN SHIP COAL FOOD HVY LGT PET AR IR).
inline constexpr std::array<ReportColumn, 14> kStock = {{{18, 5},
                                                         {27, 5},
                                                         {35, 5},
                                                         {44, 5},
                                                         {52, 5},
                                                         {59, 5},
                                                         {67, 5},
                                                         {77, 5},
                                                         {84, 5},
                                                         {91, 5},
                                                         {98, 5},
                                                         {105, 5},
                                                         {115, 5},
                                                         {126, 5}}};
// A city's line of the factory table, in the line's order (AIR ARM GEN HVY
// MUN OIL SHIP), then the fields after them.
inline constexpr std::array<ReportColumn, 7> kFactories = {
    {{24, 2}, {33, 2}, {43, 2}, {51, 2}, {59, 2}, {67, 2}, {75, 2}}};
inline constexpr ReportColumn kFactoryExtra102{102, 2}, kFactoryExtra108{108, 4}, kFactoryExtra115{115, 4},
    kFactoryExtra121{121, 4}, kFactoryExtra128{128, 4};

// A resource line.
inline constexpr ReportColumn kResourceName{1, 17}, kFoodBase{22, 4}, kAltEnergyBase{35, 4}, kEnergyBase{45, 4},
    kHvyBase{52, 4}, kLgtBase{59, 4}, kPetBase{67, 4}, kResource75{75, 4}, kResource82{82, 4}, kResource88{88, 4},
    kResource94{94, 4}, kResource100{100, 4}, kResourceText109{109, 3}, kResourceText116{116, 8},
    kResourceText125{125, 7};

// The treasury's lines.
inline constexpr ReportColumn kMoneyStock{20, 7}, kMoneyConsumption{70, 7}, kMoneyProduction{125, 7};

} // namespace column
} // namespace zm
