// The AIC map pass: the placing order, the map lines, the network calls, the
// progress shown, and the cities no network takes.
#include "aicmap/AicMapPass.h"

#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <random>

namespace zm {
namespace {

using test::CityName;

// Checks AicMapPass on small hand-made city lists and on random ones. Aic and Cities build the
// input, and RunPass gathers what the pass puts out: the map lines, the network calls and the
// progress events. The hand-made cases compare these with written-out lists; the random ones
// compare them with LiteralPass, a plain second writing of the scan. The numbers in the calls are
// places in the input list, so they show which of several cities of one name was taken.
CityRecord Aic(const std::string& name, Figure level, const std::string& link = "") {
    // A city without a link has 17 blanks there, not an empty string. A given link goes through
    // CityName as the names do, so that the two compare equal.
    return CityRecord{
        .Name = CityName(name), .AicLevel = level, .AicLink = link.empty() ? std::string(17, ' ') : CityName(link)};
}

CityList Cities(std::vector<CityRecord> records) {
    CityList list;
    list.records = std::move(records);
    return list;
}

// Both kinds of call go into one list, so a test also sees how starts and adds follow each other.
class RecordingCalls final : public NetworkCalls {
public:
    void StartNetwork(std::size_t city) override { calls.push_back("start " + std::to_string(city)); }
    void AddCityToNetwork(std::size_t city) override { calls.push_back("add " + std::to_string(city)); }
    std::vector<std::string> calls;
};

// What one run of the pass, or of LiteralPass, leaves behind, in a form the two can be compared
// in.
struct MapRun {
    TextLines memo;
    std::vector<std::string> calls, events;
};

// The recorders are new for each run, so nothing carries over from one list to the next. The map
// that the pass returns is not kept; the test that counts cities calls the pass itself for it.
MapRun RunPass(const CityList& cities) {
    RecordingCalls calls;
    test::RecordingObserver observer;
    MapRun run;
    AicMapPass(cities, calls, observer, run.memo);
    run.calls = calls.calls;
    run.events = observer.events;
    return run;
}

// Each level stands 14 blanks further in: 0 for an AIC1, 14 for an AIC2, 28 for an AIC3.
std::string Indented(int blanks, const std::string& name) { return std::string(blanks, ' ') + CityName(name); }

TEST(AicMapPass, PlacesDepthFirst) {
    const MapRun run =
        RunPass(Cities({Aic("A", 1), Aic("B", 2, "A"), Aic("C", 3, "B"), Aic("D", 2, "A"), Aic("E", 1)}));
    // C comes before D although both B and D hang under A: a placed AIC2 is followed by its own
    // AIC3 cities before the next AIC2 is looked for.
    EXPECT_EQ(run.memo, (std::vector<std::string>{Indented(0, "A"), Indented(14, "B"), Indented(28, "C"),
                                                  Indented(14, "D"), Indented(0, "E")}));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"start 0", "add 1", "add 2", "add 3", "start 4"}));
}

TEST(AicMapPass, ChildrenStandingBeforeTheirParentsArePlacedUnderThem) {
    const MapRun run = RunPass(Cities({Aic("C", 3, "B"), Aic("D", 2, "A"), Aic("B", 2, "A"), Aic("A", 1)}));
    EXPECT_EQ(run.memo,
              (std::vector<std::string>{Indented(0, "A"), Indented(14, "D"), Indented(14, "B"), Indented(28, "C")}));
    // C stands first in the list but is placed last, as it has to wait for B. D comes before B
    // because that is their order in the list.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"start 3", "add 1", "add 2", "add 0"}));
}

TEST(AicMapPass, TheFirstCityOfANameTakesEveryChild) {
    // Both AIC2 cities go under the first A; the AIC3 linking to the second B
    // goes under the first B.
    const MapRun run =
        RunPass(Cities({Aic("A", 1), Aic("A", 1), Aic("B", 2, "A"), Aic("B", 2, "A"), Aic("C", 3, "B")}));
    EXPECT_EQ(run.memo, (std::vector<std::string>{Indented(0, "A"), Indented(14, "B"), Indented(28, "C"),
                                                  Indented(14, "B"), Indented(0, "A")}));
    // City 4 follows city 2, the first B. When city 3, the second B, is placed, no AIC3 is left
    // for it. The second A likewise starts a network of its own and gets no child.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"start 0", "add 2", "add 4", "add 3", "start 1"}));
}

TEST(AicMapPass, AnAic3FollowsItsAic2IntoAnotherNetwork) {
    const MapRun run = RunPass(Cities({Aic("A", 1), Aic("X", 3, "Q"), Aic("P", 1), Aic("Q", 2, "P")}));
    EXPECT_EQ(run.memo,
              (std::vector<std::string>{Indented(0, "A"), Indented(0, "P"), Indented(14, "Q"), Indented(28, "X")}));
    // X stands right after A in the list, yet it is added after "start 2": its link leads to Q,
    // and Q hangs under P.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"start 0", "start 2", "add 3", "add 1"}));
}

TEST(AicMapPass, CitiesNoNetworkTakesAreListedAfterTheMap) {
    std::vector<CityRecord> records = {
        Aic("Zero", 0),           Aic("A", 1),
        Aic("Four", 4, "A"),      Aic("Orphan", 2, "Missing"),
        Aic("Deep", 3, "A"), // an AIC3 directly under an AIC1
        Aic("Loop1", 2, "Loop2"), Aic("Loop2", 2, "Loop1"),
        Aic("Lower", 2, "a"), // links are compared exactly: case matters
        Aic("B", 2, "A"),
    };
    // Built without Aic, which would have passed the link through CityName and so given it the
    // form of a name.
    records.push_back(CityRecord{.Name = CityName("Short"), .AicLevel = 2, .AicLink = "xA"}); // trailing blanks count
    const MapRun run = RunPass(Cities(records));
    // The cities left over follow in list order and without indent, whatever their level, after an
    // empty line and the heading.
    EXPECT_EQ(run.memo,
              (std::vector<std::string>{Indented(0, "A"), Indented(14, "B"), "", "Cities outside the AIC networks:",
                                        CityName("Zero"), CityName("Four"), CityName("Orphan"), CityName("Deep"),
                                        CityName("Loop1"), CityName("Loop2"), CityName("Lower"), CityName("Short")}));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"start 1", "add 8"}));
    // The gauge stops where the placing stopped, then goes back to 0.
    EXPECT_EQ(run.events, (std::vector<std::string>{"caption Constructing AIC network map...", "gauge 0", "gauge 10",
                                                    "gauge 20", "gauge 0", "caption ", "close"}));
}

TEST(AicMapPass, NoLeftOverHeadingWhenEveryCityIsPlaced) {
    const MapRun run = RunPass(Cities({Aic("A", 1), Aic("B", 2, "A"), Aic("C", 3, "B")}));
    // Three lines for three cities: neither the empty line nor the heading was added.
    EXPECT_EQ(run.memo.size(), 3u);
    // Steps of 33.3: the sums 33.3 and 66.7 show as 33 and 67.
    EXPECT_EQ(run.events, (std::vector<std::string>{"caption Constructing AIC network map...", "gauge 0", "gauge 33",
                                                    "gauge 67", "gauge 100", "gauge 0", "caption ", "close"}));
}

TEST(AicMapPass, AnEmptyCityListGivesAnEmptyMap) {
    const MapRun run = RunPass(CityList{});
    EXPECT_TRUE(run.memo.empty());
    EXPECT_TRUE(run.calls.empty());
    // The first "gauge 0" belongs to the opening of the pass and the second to its close; no step
    // lies between them.
    EXPECT_EQ(run.events, (std::vector<std::string>{"caption Constructing AIC network map...", "gauge 0", "gauge 0",
                                                    "caption ", "close"}));
}

TEST(AicMapPass, TheGaugeRoundsHalvesToEven) {
    std::vector<CityRecord> records;
    for (int i = 0; i < 8; ++i) records.push_back(Aic("A" + std::to_string(i), 1));
    const MapRun run = RunPass(Cities(records));
    // Steps of 12.5: 12.5 shows 12, 37.5 shows 38, 62.5 shows 62, 87.5 shows 88.
    EXPECT_EQ(std::vector<std::string>(run.events.begin() + 2, run.events.end() - 3),
              (std::vector<std::string>{"gauge 12", "gauge 25", "gauge 38", "gauge 50", "gauge 62", "gauge 75",
                                        "gauge 88", "gauge 100"}));
}

// The pass read word for word over a linked list: every placement restarts
// the scan at the first remaining record, a wrap goes up one level, and a scan
// at level 1 that runs past the last record ends the pass.
MapRun LiteralPass(const CityList& cities) {
    MapRun run;
    run.events = {"caption Constructing AIC network map...", "gauge 0"};
    const std::size_t count = cities.records.size();
    std::list<std::size_t> list;
    // Holds the places of the cities not yet placed. Erasing keeps the order of the rest, and the
    // numbers still point into the input for the calls.
    for (std::size_t i = 0; i < count; ++i) list.push_back(i);
    if (count > 0) {
        // The level now looked for, with the names of the AIC1 and AIC2 placed last, which a city
        // of the next level must link to.
        int level = 1;
        std::string aic1, aic2;
        bool wrapped = false;
        std::size_t remaining = count;
        const Real step = Real(100.0L) / Real(count);
        Real progress = Real(0);
        auto cursor = list.begin();
        // The loop comes to an end because each placement shortens the list, and a scan that
        // places nothing goes up a level until it runs out at level 1.
        while (true) {
            const CityRecord& c = cities.records[*cursor];
            bool placed = false;
            // The level looked for stays within 1 to 3, so a city of level 0 or 4 is not placed
            // and remains in the list.
            if (c.AicLevel == level) {
                if (level == 1 || (level == 2 && c.AicLink == aic1) || (level == 3 && c.AicLink == aic2)) {
                    run.memo.push_back(std::string(static_cast<std::size_t>(14 * (level - 1)), ' ') + c.Name.str());
                    progress += step;
                    run.events.push_back("gauge " + std::to_string(Round(progress)));
                    run.calls.push_back((level == 1 ? "start " : "add ") + std::to_string(*cursor));
                    // A placed AIC1 or AIC2 sends the search one level down to its children. After
                    // an AIC3 the level stays at 3, so that further cities under the same AIC2
                    // follow.
                    if (level == 1)
                        aic1 = c.Name, aic2.clear(), level = 2;
                    else if (level == 2)
                        aic2 = c.Name, level = 3;
                    // The cursor is invalid from here on until it is set to the start of the list
                    // again below.
                    list.erase(cursor);
                    --remaining;
                    placed = true;
                }
            }
            if (placed) {
                // Must leave before the cursor is set: in an empty list the start is the end, and
                // the next turn would read through it.
                if (remaining == 0) break;
                cursor = list.begin();
            } else {
                ++cursor;
            }
            if (cursor == list.end()) {
                // No AIC1 is left in the list, so whatever remains belongs to no network.
                if (level == 1) break;
                wrapped = true;
                cursor = list.begin();
            }
            if (wrapped) {
                // Level 2 is tested before level 3 so that a wrap goes up one level only. In the
                // other order a scan at 3 would drop to 2 and at once to 1, and the remaining AIC2
                // cities of the network would be missed.
                if (level == 2) aic2.clear(), level = 1, cursor = list.begin(), wrapped = false;
                if (level == 3) level = 2, cursor = list.begin(), aic2.clear(), wrapped = false;
            }
        }
    }
    if (!list.empty()) {
        run.memo.push_back("");
        run.memo.push_back("Cities outside the AIC networks:");
        // The list still has its input order, which is the order the leftover cities are expected
        // in.
        for (std::size_t i : list) run.memo.push_back(cities.records[i].Name.str());
    }
    run.events.insert(run.events.end(), {"gauge 0", "caption ", "close"});
    return run;
}

TEST(AicMapPass, MatchesTheLiteralScanOnGeneratedCityLists) {
    // The fixed seed, with remainders in place of library distributions, gives the same lists on
    // every run, so a failing round can be repeated by its number.
    std::mt19937 random(8101);
    // A few names, so that names repeat, links miss and links form cycles; "xA"
    // without its trailing blanks never equals a name.
    const std::vector<std::string> names = {CityName("A"), CityName("B"), CityName("C"), CityName("D"), CityName("a")};
    const std::vector<std::string> links = {CityName("A"), CityName("B"),        CityName("C"), CityName("D"),
                                            CityName("E"), std::string(17, ' '), "xA"};
    for (int round = 0; round < 20000; ++round) {
        // From 0 to 12 cities, so empty lists are tried too.
        std::vector<CityRecord> records(random() % 13);
        for (auto& r : records) {
            r.Name = names[random() % names.size()];
            // Levels 0 to 4: the two outer ones belong to cities that no network takes.
            r.AicLevel = static_cast<Figure>(random() % 5);
            r.AicLink = links[random() % links.size()];
        }
        const CityList cities = Cities(records);
        const MapRun fast = RunPass(cities), literal = LiteralPass(cities);
        // Stops at the first round that differs, since a later one would add little to it.
        ASSERT_EQ(fast.memo, literal.memo) << "round " << round;
        ASSERT_EQ(fast.calls, literal.calls) << "round " << round;
        ASSERT_EQ(fast.events, literal.events) << "round " << round;
    }
}

// The cities under a name, against the count written out: each AIC2 city
// linking to the name, and the AIC3 cities linking to that city's name, on
// lists where names repeat and links miss.
TEST(AicMapPass, CountsTheCitiesUnderANameAsThePlainRule) {
    std::mt19937 random(2412);
    const std::vector<std::string> names = {CityName("A"), CityName("B"), CityName("C"), CityName("D")};
    for (int round = 0; round < 2000; ++round) {
        std::vector<CityRecord> records(random() % 20);
        for (auto& r : records) {
            r.Name = names[random() % names.size()];
            r.AicLevel = static_cast<Figure>(random() % 4);
            r.AicLink = names[random() % names.size()];
        }
        RecordingCalls calls;
        test::RecordingObserver observer;
        TextLines memo;
        // Cities gets a copy, because the records are needed again below for both the expected
        // count and CitiesUnder.
        const AicMap map = AicMapPass(Cities(records), calls, observer, memo);
        for (const std::string& name : names) {
            // Counted by links, not by placements: with two AIC2 cities B under A and one AIC3
            // linking to B, the count for A is 4, as the AIC3 counts once for each B, though the
            // map places it once.
            std::size_t expected = 0;
            for (const CityRecord& middle : records) {
                if (middle.AicLevel != 2 || middle.AicLink != name) continue;
                ++expected;
                for (const CityRecord& bottom : records)
                    expected += bottom.AicLevel == 3 && bottom.AicLink == middle.Name.view();
            }
            ASSERT_EQ(map.links.CitiesUnder(NameText(name), records), expected) << round << " " << name;
        }
    }
}

} // namespace
} // namespace zm
