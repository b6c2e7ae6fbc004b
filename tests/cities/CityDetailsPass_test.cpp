// The stock and factory pass: matching the tables against the city list.
#include "cities/CityDetailsPass.h"

#include "cities/CityTablePass.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::CityName;

// Runs the stock and factory pass over a hand-made city list and a few table lines, then checks
// which records were filled and with what. The pass walks the list with a cursor that only moves
// forward, so the table must name cities in list order, and a city once passed over stays without
// its part. ReadDetails drives the pass alone; the last test loads a whole report, where a bad
// field ends in a refusal with its line and column.
CityList Cities(std::initializer_list<const char*> names) {
    CityList list;
    for (const char* name : names) list.records.push_back(CityRecord{.Name = CityName(name)});
    return list;
}

// The list is taken by value, filled in place and returned, so a test compares only what this one
// run did.
CityList ReadDetails(CityList cities, const std::vector<std::string>& lines) {
    const std::string text = test::Report(lines);
    ReportFile file = ReportFile::FromBytes(text);
    ReadCityDetails(file, cities);
    return cities;
}

// One letter for each city in list order: "S-SS" means that the second of four cities got no
// stock.
std::string StockPresence(const CityList& cities) {
    std::string s;
    for (const auto& c : cities.records) s += c.Stock.Present ? 'S' : '-';
    return s;
}

std::string FactoryPresence(const CityList& cities) {
    std::string s;
    for (const auto& c : cities.records) s += c.Factories.Present ? 'F' : '-';
    return s;
}

TEST(CityDetailsPass, LineKinds) {
    EXPECT_TRUE(IsStockLine(test::StockLine("A", {1})));
    EXPECT_FALSE(IsFactoryLine(test::StockLine("A", {1})));
    EXPECT_TRUE(IsFactoryLine(test::FactoryLine("A", {1})));
    EXPECT_FALSE(IsStockLine(test::FactoryLine("A", {1})));
    std::string withSlash = test::FactoryLine("A", {1});
    // Only index 60 changes, so a slash there is enough to refuse an otherwise good factory line.
    // The city table tests blank the same place to spoil a city line.
    withSlash[60] = '/';
    EXPECT_FALSE(IsFactoryLine(withSlash));
    EXPECT_FALSE(IsStockLine("x short"));
}

// All figures within a line differ, so two fields read from each other's columns would show.
TEST(CityDetailsPass, ReadsEveryStockAndFactoryField) {
    const CityList cities =
        ReadDetails(Cities({"A"}), {
                                       test::StockLine("A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
                                       test::FactoryLine("A", {21, 22, 23, 24, 25, 26, 99}),
                                   });
    const StockPart& s = cities.records[0].Stock;
    EXPECT_EQ((std::vector<Figure>{s.AIR, s.ARM, s.CP, s.FUEL, s.MUN, s.GEN, s.SHIP, s.COAL, s.FOOD, s.HVY, s.LGT,
                                   s.PET, s.AR, s.IR}),
              (std::vector<Figure>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    const FactoryPart& f = cities.records[0].Factories;
    EXPECT_EQ((std::vector<Figure>{f.AIR, f.ARM, f.GEN, f.HVY, f.MUN, f.OIL, f.SHIP}),
              (std::vector<Figure>{21, 22, 23, 24, 25, 26, 99}));
}

TEST(CityDetailsPass, StockFieldsAreCleanedBeforeConversion) {
    std::string line = test::StockLine("A", {});
    // The name fills indexes 0 to 16, so 17 is where the first figure, AIR, begins. The comma is
    // dropped before the conversion and 1,234 becomes 1234.
    line.replace(17, 5, "1,234");
    const CityList cities = ReadDetails(Cities({"A"}), {line});
    EXPECT_EQ(cities.records[0].Stock.AIR, 1234);
}

TEST(CityDetailsPass, MergesInCityOrder) {
    struct Case {
        std::vector<std::string> stockNames;
        const char* presence;
    };
    const Case cases[] = {
        {{"A", "C", "D"}, "S-SS"},
        {{"B", "A", "D"}, "-S--"}, // A stands before the cursor: the search runs off the end
        {{"Q", "A"}, "----"},      // no such city: every city after the cursor is passed over
        {{}, "----"},
    };
    for (const auto& c : cases) {
        // The first line is no stock line, so each case also checks that the pass gets beyond
        // other text before the table starts.
        std::vector<std::string> lines = {"Stock table"};
        for (const auto& name : c.stockNames) lines.push_back(test::StockLine(name, {1}));
        // For A, C, D the search for C steps over B, which keeps '-', and D follows at once. For
        // B, A, D the search for A uses up C and D, so nothing is left for the stock line of D.
        EXPECT_EQ(StockPresence(ReadDetails(Cities({"A", "B", "C", "D"}), lines)), c.presence);
    }
}

TEST(CityDetailsPass, NameMustMatchAllSeventeenCharacters) {
    std::string line = test::StockLine("A", {1});
    // Index 16 is the last character of the name field, a padding blank after "A". A comparison of
    // 16 characters, or of the name's own length, would still match.
    line[16] = '.';
    EXPECT_EQ(StockPresence(ReadDetails(Cities({"A"}), {line})), "-");
}

// A gap of eight other lines inside a table: the stock table goes on, the
// factory table ends (it counts the matched line itself).
TEST(CityDetailsPass, GapsEndTheTablesDifferently) {
    // Eight other lines are bridged and the ninth ends the table, so B is filled only in the first
    // round.
    for (int gap : {8, 9}) {
        std::vector<std::string> lines = {test::StockLine("A", {1})};
        lines.insert(lines.end(), static_cast<std::size_t>(gap), "other");
        lines.push_back(test::StockLine("B", {1}));
        EXPECT_EQ(StockPresence(ReadDetails(Cities({"A", "B"}), lines)), gap == 8 ? "SS" : "S-") << gap;
    }
    // The matched line uses one of the eight places: 1 + 7 is still within the limit, 1 + 8 is
    // past it.
    for (int gap : {7, 8}) {
        std::vector<std::string> lines = {test::FactoryLine("A", {1})};
        lines.insert(lines.end(), static_cast<std::size_t>(gap), "other");
        lines.push_back(test::FactoryLine("B", {1}));
        EXPECT_EQ(FactoryPresence(ReadDetails(Cities({"A", "B"}), lines)), gap == 7 ? "FF" : "F-") << gap;
    }
}

// With no record for the cursor to stand on, a stock line must neither add a city nor reach for
// the first record.
TEST(CityDetailsPass, EmptyCityListEndsAtOnce) {
    EXPECT_TRUE(ReadDetails(CityList{}, {test::StockLine("A", {1})}).records.empty());
}

TEST(CityDetailsPass, ABadMatchedFieldStopsTheLoad) {
    std::string stock = test::StockLine("Alpha", {});
    stock.replace(83, 5, "  .  ");
    std::vector<std::string> lines = test::HeadingLines();
    test::CityFields city;
    lines.push_back(test::CityLine(city));
    lines.push_back("");
    lines.push_back(stock);
    // The refusal names the stock line and the field: "  .  " cleans to nothing.
    EXPECT_EQ(test::LoadFailure(test::Report(lines)), "Line 8, column 84: '' is not a valid integer value");
}

} // namespace
} // namespace zm
