// The city index: the merge of the city list and the resource list by name.
#include "national/CityIndexPass.h"

#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zm {
namespace {

// Fills a name with blanks to 17 characters, the width in which a resource record holds it. The
// maximum keeps resize from cutting a longer name.
std::string Padded(std::string name) {
    name.resize(std::max<std::size_t>(name.size(), 17), ' ');
    return name;
}

// Leaves the list's keys empty, as Resources does, so the merge has to work from the names in the
// records. The generated test adds the keys itself where it wants them.
CityList Cities(const std::vector<std::string>& names) {
    CityList list;
    for (const auto& name : names) list.records.push_back(CityRecord{.Name = test::CityName(name)});
    return list;
}

ResourceList Resources(const std::vector<std::string>& names) {
    ResourceList list;
    for (const auto& name : names) list.records.push_back(ResourceRecord{.Name = Padded(name)});
    return list;
}

// The index points into the two lists instead of holding copies of their records, so the caller
// must keep both lists alive and unchanged for as long as it reads the result.
CityIndex Merge(const CityList& cities, const ResourceList& resources) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return CityIndexPass(cities, resources, services);
}

// "Key:RC" per entry: R when it has a resource record, C when it has a city.
std::string Describe(const CityIndex& index) {
    std::string text;
    for (const auto& e : index.entries) {
        if (!text.empty()) text += ' ';
        text += e.Key.str() + ':' + (e.Resources ? "R" : "") + (e.City ? "C" : "");
    }
    return text;
}

// The label becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. The lists hold plain names; the expected text is in the form Describe
// writes.
struct MergeCase {
    const char* label;
    std::vector<std::string> cities, resources;
    const char* expected;
};

class CityIndexMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(CityIndexMerge, MakesTheEntriesInOrder) {
    const MergeCase& c = GetParam();
    // Both lists are named locals because the entries' pointers are followed and compared after
    // the merge has returned.
    const CityList cities = Cities(c.cities);
    const ResourceList resources = Resources(c.resources);
    const CityIndex index = Merge(cities, resources);
    EXPECT_EQ(Describe(index), c.expected);
    // Every city's own entry points back at it.
    for (std::size_t i = 0; i < cities.records.size(); ++i) EXPECT_EQ(index.EntryOfCity(i).City, &cities.records[i]);
}

// RepeatedNames shows the rules at work. A meets A and they share an entry; then city A faces
// resource B, and as another resource A follows, B goes out alone; the second pair of A joins; the
// last city B finds no resource left, although a B passed earlier. A record that has gone out is
// not matched again.
INSTANTIATE_TEST_SUITE_P(
    Cases, CityIndexMerge,
    testing::Values(MergeCase{"ResourceLineWithoutCity", {"A", "B", "C"}, {"A", "X", "B", "C"}, "A:RC X:R B:RC C:RC"},
                    MergeCase{"CityWithoutResourceLine", {"A", "B", "C"}, {"A", "C"}, "A:RC B:C C:RC"},
                    MergeCase{"NoCommonName", {"A", "B"}, {"X", "Y"}, "A:C X:R B:C Y:R"},
                    MergeCase{"SameNamesOtherOrder", {"A", "B"}, {"B", "A"}, "B:R A:RC B:C"},
                    MergeCase{"NoResourceLines", {"A", "B"}, {}, "A:C B:C"},
                    MergeCase{"NoCities", {}, {"A", "B"}, "A:R B:R"}, MergeCase{"Nothing", {}, {}, ""},
                    MergeCase{"CaseMatters", {"Alpha"}, {"ALPHA"}, "Alpha:C ALPHA:R"},
                    // TrimName removes trailing blanks and punctuation on both sides.
                    MergeCase{"TrailingBlanksAndPunctuation", {"St. Ives."}, {"St. Ives"}, "St. Ives:RC"},
                    MergeCase{"SixteenCharacters", {"ABCDEFGHIJKLMNOP"}, {"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNOP:RC"},
                    // A resource name of 17 characters never matches a city key; its entry's key is cut.
                    MergeCase{"SeventeenCharacters",
                              {"ABCDEFGHIJKLMNOP"},
                              {"ABCDEFGHIJKLMNOPQ"},
                              "ABCDEFGHIJKLMNOP:C ABCDEFGHIJKLMNOP:R"},
                    MergeCase{"RepeatedNames", {"A", "A", "B"}, {"A", "B", "A"}, "A:RC B:R A:RC B:C"}),
    [](const testing::TestParamInfo<MergeCase>& p) { return std::string(p.param.label); });

// The merge read word for word: "some record after b" is a walk to the end of the list.
struct LiteralEntry {
    std::string key;
    // Positions in the two lists, with -1 for a side the entry lacks. Positions tell repeated
    // names apart, which the key alone could not.
    int resource, city;
    bool operator==(const LiteralEntry&) const = default;
};

// A plain restatement of the merge, used as the yardstick for CityIndexPass. It scans the rest of
// both lists at each step, which is slow on long lists but leaves little room for error. Each turn
// of the loop moves at least one of a and b forward, so it ends.
std::vector<LiteralEntry> LiteralMerge(const CityList& cities, const ResourceList& resources) {
    std::vector<std::string> ck, rk;
    for (const auto& c : cities.records) ck.push_back(CityKey(c.Name).str());
    for (const auto& r : resources.records) rk.push_back(ResourceKey(r.Name).str());
    const int nc = static_cast<int>(ck.size()), nr = static_cast<int>(rk.size());
    std::vector<LiteralEntry> out;
    // Keys are compared whole and cut to 16 characters just for the entry. Cutting before the
    // comparison would let a 17-character resource name match a city it must not match.
    auto cut = [](const std::string& key) { return key.substr(0, 16); };
    int a = 0, b = 0;
    while (a < nc || b < nr) {
        if (a < nc && b < nr) {
            bool laterResource = false, laterCity = false;
            // A later resource is tested before a later city, and that order decides when both
            // exist. With cities A, B and resources B, A, resource B goes out first, then A is
            // joined, and city B is left alone.
            for (int j = b + 1; j < nr; ++j) laterResource = laterResource || rk[j] == ck[a];
            for (int i = a + 1; i < nc; ++i) laterCity = laterCity || ck[i] == rk[b];
            if (ck[a] == rk[b]) {
                // Values in braces are evaluated from left to right, so the key is read before a
                // and b move on. The same holds for the other entries made here.
                out.push_back({cut(ck[a]), b++, a++});
            } else if (laterResource) {
                out.push_back({cut(rk[b]), b++, -1});
            } else if (laterCity) {
                out.push_back({cut(ck[a]), -1, a++});
            } else {
                // Neither name turns up again, so both records go out in one step, the city first.
                out.push_back({cut(ck[a]), -1, a++});
                out.push_back({cut(rk[b]), b++, -1});
            }
        } else if (b < nr) {
            out.push_back({cut(rk[b]), b++, -1});
        } else {
            out.push_back({cut(ck[a]), -1, a++});
        }
    }
    return out;
}

std::vector<LiteralEntry> EntriesOf(const CityIndex& index, const CityList& cities, const ResourceList& resources) {
    std::vector<LiteralEntry> entries;
    for (const auto& e : index.entries) {
        entries.push_back({e.Key.str(), e.Resources ? static_cast<int>(e.Resources - resources.records.data()) : -1,
                           e.City ? static_cast<int>(e.City - cities.records.data()) : -1});
    }
    return entries;
}

// Names drawn from `pool` in `runs` runs, each in ascending order, as a report
// lists its own cities and then each occupied territory's.
std::vector<std::string> InRuns(std::mt19937& random, const std::vector<std::string>& pool, int count, int runs) {
    std::vector<std::string> names;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::string> part;
        for (int i = 0; i < count / runs; ++i) part.push_back(pool[random() % pool.size()]);
        std::sort(part.begin(), part.end());
        names.insert(names.end(), part.begin(), part.end());
    }
    return names;
}

TEST(CityIndexPass, MatchesTheLiteralMergeOnGeneratedLists) {
    std::mt19937 random(20240601);
    const std::vector<std::string> pool = {"A", "B", "C", "D", "E", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ", "a"};
    auto pick = [&](int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(pool[random() % pool.size()]);
        return names;
    };
    for (int round = 0; round < 3000; ++round) {
        // Short lists and long ones, their keys in any order or in a few
        // ascending runs.
        const auto count = [&] { return static_cast<int>(round % 3 == 2 ? 40 + random() % 40 : random() % 9); };
        const bool inRuns = round % 4 >= 2;
        CityList cities = Cities(inRuns ? InRuns(random, pool, count(), 1 + round % 3) : pick(count()));
        ResourceList resources = Resources(inRuns ? InRuns(random, pool, count(), 1 + round % 2) : pick(count()));
        if (round % 2 == 1) { // the keys noted with the lists, as the passes note them
            for (const auto& c : cities.records) cities.keys.push_back(CityKey(c.Name));
            for (const auto& r : resources.records) resources.keys.push_back(ResourceKey(r.Name));
        }
        const CityIndex index = Merge(cities, resources);
        ASSERT_EQ(EntriesOf(index, cities, resources), LiteralMerge(cities, resources))
            << "round " << round << ": " << Describe(index);
    }
}

// Lists in sixteen runs that hardly share a name: nearly every step asks where
// both names come later, each question searches every run, and the searches
// soon cost more than their budget; the table answers the rest alike.
TEST(CityIndexPass, ListsThatTheRunSearchSuitsBadlyMergeAlike) {
    std::mt19937 random(7);
    std::vector<std::string> cityPool, resourcePool;
    for (int i = 0; i < 400; ++i) cityPool.push_back("C" + std::to_string(i));
    for (int i = 0; i < 400; ++i) resourcePool.push_back(i % 10 == 0 ? cityPool[i] : "R" + std::to_string(i));
    const CityList cities = Cities(InRuns(random, cityPool, 1600, 16));
    const ResourceList resources = Resources(InRuns(random, resourcePool, 1600, 16));
    EXPECT_EQ(EntriesOf(Merge(cities, resources), cities, resources), LiteralMerge(cities, resources));
}

// With no memory free each check leaves a warning, so the warnings count the checks. The merge
// makes three entries in two steps; a check for each entry would give three warnings.
TEST(CityIndexPass, ChecksMemoryOnceAStep) {
    test::RecordingObserver observer;
    test::FixedMemory memory(0);
    LoadServices services{observer, memory};
    // Two steps: A with A, then B and X, each alone, in one step.
    CityIndexPass(Cities({"A", "B"}), Resources({"A", "X"}), services);
    EXPECT_EQ(observer.warnings.size(), 2u);
}

} // namespace
} // namespace zm
