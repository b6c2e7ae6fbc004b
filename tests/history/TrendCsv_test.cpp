// The trend table and its CSV: read back by a CSV parser, every field equals the
// turn facts it was worked out from; a network of one turn has no value in the others.
#include "history/TrendCsv.h"

#include "base/Encoding.h"

#include "history/TrendTable.h"
#include "support/CsvRecords.h"
#include "support/HistoryFolder.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace zm {
namespace {

using test::HistoryFolder;
using test::ParseCsv;
using test::Record;

// Uses the default options and a progress that is not looked at, since only the loaded history
// matters here.
History LoadFolder(const HistoryFolder& folder) {
    HistoryProgress quiet;
    return LoadHistory({folder.Path()}, {}, quiet);
}

// Gives no value when the turn has no network of that name, which the CSV must show as an empty
// field. Of namesakes the first one answers.
std::optional<Figure> NetworkResult(const TurnFacts& facts, const std::string& name, std::size_t balance) {
    for (const NetworkFacts& network : facts.networks)
        if (network.name == name) return network.balance[balance].result;
    return std::nullopt;
}

TEST(TrendCsv, ReadBackEqualsTheFacts) {
    const HistoryFolder folder;
    const History history = LoadFolder(folder);
    ASSERT_EQ(history.turns.size(), 5u);
    std::ostringstream csv;
    WriteTrendsCsv(TrendsOf(history.turns), csv);
    const std::vector<Record> records = ParseCsv(csv.str());
    // One header record and one record for each of the five turns.
    ASSERT_EQ(records.size(), 6u);
    const Record& header = records[0];
    ASSERT_GE(header.size(), 5u);
    // These leading columns have fixed places, so country and season are read below by position;
    // all the others are looked up by name.
    EXPECT_EQ(Record(header.begin(), header.begin() + 5),
              (Record{"turn", "country", "season", "errors", "stock.MONEY"}));

    // The rules hold each figure to the turn facts of a load of the turn's file.
    std::vector<TurnFacts> turnFacts;
    // Each file is loaded a second time, apart from the history, so the expected values come from
    // the full turn facts and not from the figures that the trend table was built on.
    for (const HistoryTurn& turn : history.turns) {
        // The observer and the memory probe are made anew for each file, so nothing carries over
        // from one load to the next.
        test::RecordingObserver observer;
        PlentyOfMemory memory;
        LoadServices services{observer, memory};
        turnFacts.push_back(LoadTurnFile(turn.file, {}, services).facts);
    }
    // A network of the first turn; at() throws if that turn has none.
    const std::string someNetwork = turnFacts[0].networks.at(0).name;
    using Rule = std::function<std::optional<Figure>(const TurnFacts&)>;
    // Makes a rule out of a test on one city. The test is captured by value because the rule is
    // stored in the map and used long after this call has returned.
    const auto count = [](auto test) {
        return [test](const TurnFacts& f) {
            return std::optional<Figure>(std::count_if(f.cities.begin(), f.cities.end(), test));
        };
    };
    // Pairs a column name with the way to work out its value. The network positions differ from
    // the national ones: result.FOOD is 5 in the national balance, where MONEY takes place 0, but
    // 4 in a network's, and HVY is 0 there.
    const std::map<std::string, Rule> rules = {
        {"turn", [](const TurnFacts& f) { return f.heading.turn; }},
        {"stock.MONEY", [](const TurnFacts& f) { return f.national.stock[0]; }},
        {"stock.HVY", [](const TurnFacts& f) { return f.national.stock[1]; }},
        {"stock.IR", [](const TurnFacts& f) { return f.national.stock[14]; }},
        {"consumption.MONEY", [](const TurnFacts& f) { return f.national.balance[0].consumption; }},
        {"production.ENERGY", [](const TurnFacts& f) { return f.national.balance[4].production; }},
        {"result.FOOD", [](const TurnFacts& f) { return f.national.balance[5].result; }},
        {"factories.OIL", [](const TurnFacts& f) { return f.national.factories[6]; }},
        {"population", [](const TurnFacts& f) { return f.national.population; }},
        {"sub_bases", [](const TurnFacts& f) { return f.national.subBases; }},
        {"cities", [](const TurnFacts& f) { return static_cast<Figure>(f.cities.size()); }},
        {"cities_networked", count([](const CityFacts& c) { return c.network >= 0; })},
        {"cities_outside", count([](const CityFacts& c) { return c.network < 0; })},
        {"cities_build", count([](const CityFacts& c) { return c.build != 0; })},
        {"partisans",
         [](const TurnFacts& f) {
             // The sum starts as a Figure so that adding up is done in that type.
             Figure sum = 0;
             for (const CityFacts& c : f.cities) sum += c.partisans;
             return std::optional<Figure>(sum);
         }},
        {"networks", [](const TurnFacts& f) { return static_cast<Figure>(f.networks.size()); }},
        {"network." + Cp1252ToUtf8(someNetwork) + ".result.FOOD",
         [someNetwork](const TurnFacts& f) { return NetworkResult(f, someNetwork, 4); }},
        {"network." + Cp1252ToUtf8(folder.turn3Network) + ".result.HVY",
         [&folder](const TurnFacts& f) { return NetworkResult(f, folder.turn3Network, 0); }},
    };
    for (std::size_t k = 0; k < 5; ++k) {
        const TurnFacts& facts = turnFacts[k];
        // Record 0 is the header, so turn k + 1 stands at k + 1.
        const Record& record = records[k + 1];
        // With as many fields as the header has, a position found in the header is valid in the
        // record too.
        ASSERT_EQ(record.size(), header.size());
        EXPECT_EQ(record[1], "Bravonia");
        EXPECT_EQ(record[2], facts.heading.season);
        for (const auto& [name, rule] : rules) {
            // The place in the header gives the place in the record: stock.MONEY is at 4, so its
            // value is record[4].
            const auto column = std::find(header.begin(), header.end(), name);
            ASSERT_NE(column, header.end()) << name;
            const std::optional<Figure> expected = rule(facts);
            // A figure without a value must be an empty field; a 0 would claim that it was known.
            EXPECT_EQ(record[static_cast<std::size_t>(column - header.begin())],
                      expected ? std::to_string(*expected) : "")
                << name << ", turn " << k + 1;
        }
    }
    // The network of turn 3 alone has a value there and nowhere else.
    const auto column =
        std::find(header.begin(), header.end(), "network." + Cp1252ToUtf8(folder.turn3Network) + ".stock.FOOD");
    ASSERT_NE(column, header.end());
    // Index 2 is turn 3, so the field is expected to be empty for every other k.
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(records[k + 1][static_cast<std::size_t>(column - header.begin())].empty(), k != 2) << k;
}

TEST(TrendCsv, TextsWithCommasAndQuotesReadBackWhole) {
    std::vector<TurnFacts> facts(2);
    // This turn is given no networks, which leaves its network fields without values at the end of
    // the test.
    facts[0].heading.turn = 1;
    facts[0].heading.country = "Foo, \"the\" Bar";
    facts[0].heading.season = "Spring";
    facts[1].heading.turn = 2;
    facts[1].heading.country = "Caf\xE9";
    // Two networks of one name in a turn are told apart.
    facts[1].networks.resize(2);
    facts[1].networks[0].name = "North,East";
    facts[1].networks[1].name = "North,East";
    // The table is built from figures made by hand, so no report is read here.
    const TrendTable table = TrendsOf({{"a", TrendFiguresOf(facts[0])}, {"b", TrendFiguresOf(facts[1])}});
    // Networks that occur only in the second turn still get their columns, numbered in the order
    // they stand there.
    EXPECT_EQ(table.networks, (std::vector<std::string>{"North,East", "North,East#2"}));
    // Column gives npos for a name it does not have, so this is checked before the result is used
    // as an index.
    ASSERT_NE(table.Column("network.North,East#2.result.FOOD"), std::string::npos);
    // The column keeps its figure apart from the network's name, so the comma and the "#2" in that
    // name do not end up in it.
    EXPECT_EQ(table.columns[table.Column("network.North,East#2.result.FOOD")].figure, "result.FOOD");

    std::ostringstream csv;
    WriteTrendsCsv(table, csv);
    const std::vector<Record> records = ParseCsv(csv.str());
    ASSERT_EQ(records.size(), 3u);
    // A comma or a quote written bare would split or spoil this field, and the fields after it
    // would shift.
    EXPECT_EQ(records[1][1], "Foo, \"the\" Bar");
    // The Windows-1252 byte E9 comes out as the UTF-8 pair C3 A9.
    EXPECT_EQ(records[2][1], "Caf\xC3\xA9");
    EXPECT_EQ(records[0].back(), "network.North,East#2.result.FOOD");
    // The two turns show the difference between no value and zero: turn 1 has no such network and
    // its field is empty, while turn 2 has the network with its figures left at zero and writes
    // "0".
    EXPECT_EQ(records[1].back(), "");
    EXPECT_EQ(records[2].back(), "0");
}

} // namespace
} // namespace zm
