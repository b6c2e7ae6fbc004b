// Tests of the synthetic report generator: a report must read, line by line,
// exactly as the loader's column rules see a real turn result.
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zm::tools::GenerateReport;
using zm::tools::GeneratorOptions;
using zm::tools::Season;

// ---- the loader's column rules, restated for the tests (columns from 1) ----

bool DigitAt(std::string_view line, std::size_t column) {
    // Columns start at 1; the size test comes first, so a line that ends before the column gives
    // false instead of a read past the end.
    return line.size() >= column && line[column - 1] >= '0' && line[column - 1] <= '9';
}
bool CharAt(std::string_view line, std::size_t column, char c) {
    return line.size() >= column && line[column - 1] == c;
}
std::string_view Field(std::string_view line, std::size_t column, std::size_t width) {
    // substr throws when its start lies past the end, hence the test; a field cut short by the
    // line end comes back shorter than width.
    return column > line.size() ? std::string_view() : line.substr(column - 1, width);
}
bool BeginsWith(std::string_view line, std::string_view marker) { return line.substr(0, marker.size()) == marker; }

// Leading blanks, an optional sign, digits and nothing else, within 32 bits.
bool Converts(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i == text.size()) return false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Tested after every digit, so value stays small enough for the next multiplication by ten
        // however long the text is.
        if (value > 2147483648LL) return false;
    }
    return true;
}
// Keeps digits, letters and "-", as the loader does before converting
// stock, factory and MONEY fields.
std::string Cleaned(std::string_view text) {
    // "12,345" becomes "12345". Because letters stay, a label that slipped into the field still
    // makes Converts fail.
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-') kept += c;
    return kept;
}
std::string RightTrimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The slash between employment and population, at column 61, tells a city line from the other
// lines that start with "x".
bool IsCityLine(std::string_view l) { return BeginsWith(l, "x") && CharAt(l, 61, '/'); }
// 22 and 31 are the last columns of the first two stock fields (18 + 5 - 1 and 27 + 5 - 1).
// Right-aligned numbers, a zero included, end in a digit there.
bool IsStockLine(std::string_view l) { return BeginsWith(l, "x") && DigitAt(l, 22) && DigitAt(l, 31); }
bool IsFactoryLine(std::string_view l) {
    // Column 76 ends the SHIP count and 92 the ENERGY figure. A stock line is blank at 76; the
    // slash test rules out city lines.
    return BeginsWith(l, "x") && DigitAt(l, 92) && DigitAt(l, 76) && !CharAt(l, 61, '/');
}
// These are the last digits of FOOD, ALT.EN and ENERGY. A factory line also has a digit at 25, but
// is blank at 38.
bool IsResourceLine(std::string_view l) { return DigitAt(l, 25) && DigitAt(l, 38) && DigitAt(l, 48); }

struct Width {
    std::size_t column, width;
};
// Only number fields are listed; the link at 30, the climate at 105 and the terrain at 110 are
// text. The columns repeat those of the generator, so a field moved there has to be moved here
// too.
constexpr Width CityNumbers[] = {{23, 1}, {50, 2}, {55, 2}, {59, 2},  {62, 2},  {68, 2}, {76, 2},
                                 {82, 2}, {89, 2}, {97, 5}, {116, 2}, {121, 3}, {128, 2}};
constexpr Width StockNumbers[] = {{18, 5}, {27, 5}, {35, 5}, {44, 5}, {52, 5},  {59, 5},  {67, 5},
                                  {77, 5}, {84, 5}, {91, 5}, {98, 5}, {105, 5}, {115, 5}, {126, 5}};
// The seven counts, the building column and the four needs. ENERGY at 88 is not listed;
// IsFactoryLine looks at its last digit.
constexpr Width FactoryNumbers[] = {{24, 2}, {33, 2},  {43, 2},  {51, 2},  {59, 2},  {67, 2},
                                    {75, 2}, {102, 2}, {108, 4}, {115, 4}, {121, 4}, {128, 4}};
constexpr Width ResourceNumbers[] = {{22, 4}, {35, 4}, {45, 4}, {52, 4}, {59, 4}, {67, 4},
                                     {75, 4}, {82, 4}, {88, 4}, {94, 4}, {100, 4}};

// Every field converts and holds its whole number: the characters on either
// side of it could not belong to the number.
template <std::size_t N>
std::string FirstBadField(std::string_view line, const Width (&fields)[N], bool clean) {
    // A number too wide for its field can still convert: "12,345" ending at column 22 starts at
    // 17, and the field from 18 reads "2,345", a valid but wrong 2345. Looking at the neighbours
    // finds the stray 1. Columns outside the line count as blank.
    const auto partOfNumber = [line](std::size_t column) {
        const char c = column >= 1 && column <= line.size() ? line[column - 1] : ' ';
        return (c >= '0' && c <= '9') || c == ',' || c == '-';
    };
    for (const Width& f : fields) {
        const std::string_view raw = Field(line, f.column, f.width);
        // The string made by Cleaned lives until the whole condition is evaluated, so the view
        // given to Converts stays valid.
        if (!Converts(clean ? std::string_view(Cleaned(raw)) : raw) || partOfNumber(f.column - 1) ||
            partOfNumber(f.column + f.width))
            return "column " + std::to_string(f.column) + ": '" + std::string(raw) + "'";
    }
    return {};
}

// Lines split at CRLF; the report must use CRLF and nothing else.
std::vector<std::string> SplitCrlf(std::string text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // start now stands behind the last CRLF. Any rest, even a lone Ctrl-Z, fails the test, but the
    // lines found are still returned.
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

// ---- every line kind, for reports of different shapes ----------------------

struct Shape {
    // GoogleTest makes it part of the test name, so it must be unique and free of blanks and
    // punctuation.
    const char* name;
    GeneratorOptions options;
};

GeneratorOptions With(int cities, int networks, std::uint64_t seed) {
    GeneratorOptions options;
    options.cities = cities;
    options.networks = networks;
    options.seed = seed;
    return options;
}

// The shapes press on the limits: no city, one city, the greatest number, and 9 networks for 4
// cities, where the generator cuts the networks to 4 and every city becomes an AIC1. Each has its
// own fixed seed, so a failure repeats.
const Shape Shapes[] = {
    {"NoCities", With(0, 6, 1)},
    {"OneCity", With(1, 1, 2)},
    {"Sample", With(60, 6, 3)},
    {"MoreNetworksThanCities", With(4, 9, 4)},
    {"NoNetworks", With(200, 0, 5)},
    {"NoOccupiedWinterTurn12",
     [] {
         GeneratorOptions o = With(300, 12, 6);
         o.occupied = false;
         o.season = Season::Winter;
         o.turn = 12;
         o.country = "United Provinces";
         o.securityLevel = 9;
         return o;
     }()},
    {"NoDetailLines",
     [] {
         GeneratorOptions o = With(40, 3, 7);
         // At 100 the chance test always succeeds, so no city gets a stock, factory or resource
         // line.
         o.missingDetailPercent = 100;
         return o;
     }()},
    {"Largest", With(zm::tools::MaxCities, 500, 8)},
};

// GoogleTest finds this through the namespace of Shape and prints the name in messages instead of
// the object's bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class GeneratedShape : public testing::TestWithParam<Shape> {};

// Goes over the lines twice. The first pass finds the heading values by their distance from marker
// lines; the second sorts each line into a kind, checks its fields and collects names, levels and
// links. The collected lists are then compared with each other and with the options.
TEST_P(GeneratedShape, EveryLineIsReadAsItsOwnKindOnly) {
    const GeneratorOptions& o = GetParam().options;
    const std::string text = GenerateReport(o);
    ASSERT_EQ(text.find('\x1A'), std::string::npos);
    const std::vector<std::string> lines = SplitCrlf(text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("ZOLMARK"), std::string::npos);

    // The heading values, each found once: a second "National" or "Tech" line
    // would be read again by the loader.
    int techLines = 0, nationalLines = 0, beginningLines = 0, securityLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        EXPECT_LE(l.size(), 255u);
        const std::string_view next = i + 1 < lines.size() ? lines[i + 1] : std::string_view();
        // find counts from 0, so 25 is column 26.
        if (l.find("Tech") == 25) {
            ++techLines;
            char turn[3];
            std::snprintf(turn, sizeof turn, "%2d", o.turn);
            EXPECT_EQ(Field(l, 38, 2), turn);
            // The country is read from the next line and the season from the one after, so both
            // must exist.
            ASSERT_LT(i + 2, lines.size());
            EXPECT_EQ(RightTrimmed(Field(lines[i + 1], 9, 16)), o.country);
            EXPECT_EQ(Field(lines[i + 2], 1, 6), zm::tools::SeasonWord(o.season));
        }
        if (BeginsWith(l, "National")) {
            ++nationalLines;
            EXPECT_TRUE(Converts(Cleaned(Field(next, 20, 7)))) << next;
        }
        if (BeginsWith(l, "Beginning")) {
            ++beginningLines;
            EXPECT_TRUE(Converts(Cleaned(Field(next, 70, 7)))) << next;
            EXPECT_TRUE(Converts(Cleaned(Field(next, 125, 7)))) << next;
        }
        if (const std::size_t s = l.find("Security......"); l.find("Security.......") != l.npos) {
            ++securityLines;
            // s counts from 0 and Field from 1, hence the + 1. With the "S" at column 3 the level
            // stands at 3 + 18 = 21.
            EXPECT_EQ(Field(l, s + 1 + 18, 1), std::to_string(o.securityLevel));
        }
    }
    EXPECT_EQ(techLines, 1);
    EXPECT_EQ(nationalLines, 1);
    EXPECT_EQ(beginningLines, 1);
    EXPECT_EQ(securityLines, 1);

    std::vector<std::string> cityNames;
    std::map<std::string, int> levelOf;
    std::vector<std::pair<int, std::string>> links;
    std::vector<std::string> stockNames, factoryNames, resourceNames;
    int occupiedLines = 0;
    // cityTableOver turns true at the first "x" line that is no city; occupiedBeforeCity stays
    // true only until a city follows the Occupied line.
    bool cityTableOver = false, occupiedBeforeCity = false;
    for (const std::string& l : lines) {
        const int kinds = IsCityLine(l) + IsStockLine(l) + IsFactoryLine(l) + IsResourceLine(l);
        EXPECT_LE(kinds, 1) << "line of two kinds: " << l;
        if (BeginsWith(l, "Occupied")) {
            ++occupiedLines;
            EXPECT_FALSE(cityTableOver);
            occupiedBeforeCity = true;
        }
        if (IsCityLine(l)) {
            // The loader stops reading cities at the first "x" line of another kind.
            EXPECT_FALSE(cityTableOver) << l;
            EXPECT_EQ(FirstBadField(l, CityNumbers, false), "") << l;
            // The 17 characters take in the marker and the padding, just like the link field, so a
            // link can be looked up as a key.
            cityNames.push_back(l.substr(0, 17));
            levelOf[cityNames.back()] = l[22] - '0';
            links.emplace_back(l[22] - '0', std::string(Field(l, 30, 17)));
            occupiedBeforeCity = false;
        } else if (BeginsWith(l, "x")) {
            cityTableOver = true;
        }
        if (IsStockLine(l)) {
            EXPECT_EQ(FirstBadField(l, StockNumbers, true), "") << l;
            stockNames.push_back(l.substr(0, 17));
        }
        if (IsFactoryLine(l)) {
            EXPECT_EQ(FirstBadField(l, FactoryNumbers, true), "") << l;
            factoryNames.push_back(l.substr(0, 17));
        }
        if (IsResourceLine(l)) {
            EXPECT_EQ(FirstBadField(l, ResourceNumbers, false), "") << l;
            // Puts back the marker this table leaves out: "Alpha" plus blanks becomes "xAlpha"
            // plus blanks, 17 characters again. Names have at most 16 bytes, so the last column
            // cut off is blank.
            resourceNames.push_back("x" + std::string(Field(l, 1, 17)).substr(0, 16));
        }
    }
    EXPECT_FALSE(occupiedBeforeCity) << "an Occupied line with no city after it";
    // A country with occupied territory and at least one city has at least one occupied city, even
    // when the percentage rounds down to none.
    EXPECT_EQ(occupiedLines, o.occupied && o.cities > 0 ? 1 : 0);
    ASSERT_EQ(cityNames.size(), static_cast<std::size_t>(o.cities));
    // The maps and the searches below use the name as key, which two equal names would spoil.
    EXPECT_EQ(std::set<std::string>(cityNames.begin(), cityNames.end()).size(), cityNames.size())
        << "city names must differ";

    // The detail tables follow the city order, so the loader's merge pairs them all.
    for (auto* table : {&stockNames, &factoryNames, &resourceNames}) {
        // The search goes on from the last match and never back, so a name that stands earlier in
        // the city table is not found; this proves the order along with the names.
        auto city = cityNames.begin();
        for (const std::string& name : *table) {
            std::string field = name;
            field.resize(17, ' ');
            city = std::find(city, cityNames.end(), field);
            ASSERT_NE(city, cityNames.end()) << "out of order or unknown: " << name;
        }
    }
    if (o.missingDetailPercent == 100) {
        EXPECT_TRUE(stockNames.empty() && factoryNames.empty() && resourceNames.empty());
    } else if (o.cities >= 60) {
        // Only asked of larger shapes: among a few cities chance may leave a table empty.
        EXPECT_TRUE(!stockNames.empty() && !factoryNames.empty() && !resourceNames.empty());
    }

    // The networks: AIC2 hangs under an AIC1, AIC3 under an AIC2; no link otherwise.
    const int networks = std::min(o.networks, o.cities);
    EXPECT_EQ(std::count_if(links.begin(), links.end(), [](auto& k) { return k.first == 1; }), networks);
    for (const auto& [level, link] : links) {
        if (level == 2 || level == 3) {
            EXPECT_EQ(levelOf.count(link) ? levelOf[link] : -1, level - 1) << link;
        } else {
            EXPECT_EQ(link.find_first_not_of(' '), std::string::npos) << link;
        }
        // With at least one network every city gets a level of 1 to 3; without one, every city has
        // 0.
        EXPECT_EQ(level == 0, networks == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeneratedShape, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

// ---- seeds, options and the checked-in sample ------------------------------

TEST(ReportGenerator, SameSeedSameReportOtherSeedAnother) {
    GeneratorOptions options = With(120, 8, 42);
    const std::string first = GenerateReport(options);
    EXPECT_EQ(GenerateReport(options), first);
    options.seed = 43;
    EXPECT_NE(GenerateReport(options), first);
}

TEST(ReportGenerator, EndsWithCtrlZOnlyWhenAsked) {
    GeneratorOptions options = With(5, 1, 9);
    const std::string plain = GenerateReport(options);
    options.endWithCtrlZ = true;
    EXPECT_EQ(GenerateReport(options), plain + '\x1A');
}

TEST(ReportGenerator, RejectsOptionsOutOfRange) {
    const auto changed = [](auto change) {
        GeneratorOptions o;
        change(o);
        return o;
    };
    // Each value stands one step outside its range, such as turn 0 and 100 around 1 to 99, or 17
    // bytes of country name against 16.
    const GeneratorOptions bad[] = {
        changed([](GeneratorOptions& o) { o.cities = -1; }),
        changed([](GeneratorOptions& o) { o.cities = zm::tools::MaxCities + 1; }),
        changed([](GeneratorOptions& o) { o.networks = -1; }),
        changed([](GeneratorOptions& o) { o.turn = 0; }),
        changed([](GeneratorOptions& o) { o.turn = 100; }),
        changed([](GeneratorOptions& o) { o.country = "Seventeen bytes!!"; }),
        changed([](GeneratorOptions& o) { o.securityLevel = 10; }),
        changed([](GeneratorOptions& o) { o.missingDetailPercent = 101; }),
    };
    for (const GeneratorOptions& o : bad) EXPECT_THROW(GenerateReport(o), std::invalid_argument);
}

// examples/sample-turn.txt is `zolmark-generate --cities 60 --networks 6 --seed 2`.
// It is kept because it shows the map's awkward cases; they are checked here so
// that a change to the generator cannot quietly lose them.
TEST(SampleTurnFile, IsTheGeneratorOutputAndShowsTheAwkwardCases) {
    // Binary mode keeps CRLF as it is; text mode would turn it into a single line feed on Windows.
    std::ifstream file(ZM_EXAMPLES_DIR "/sample-turn.txt", std::ios::binary);
    ASSERT_TRUE(file) << "examples/sample-turn.txt is missing";
    const std::string sample{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(sample, GenerateReport(With(60, 6, 2))) << "regenerate the sample with the command above";

    std::map<std::string, std::size_t> position;
    std::vector<std::string> cityLines;
    std::set<std::string> withStock;
    for (const std::string& l : SplitCrlf(sample)) {
        if (IsCityLine(l)) {
            position[l.substr(0, 17)] = cityLines.size();
            cityLines.push_back(l);
        }
        if (IsStockLine(l)) withStock.insert(l.substr(0, 17));
    }
    bool childBeforeParent = false, aic1WithoutStock = false, unpopulated = false, partisans = false, quiet = false,
         guarded = false, unguarded = false;
    // Needs a second loop: stock lines come after the city table, and a parent may stand below its
    // child, so both must be collected first.
    for (const std::string& l : cityLines) {
        const std::string name = l.substr(0, 17), link = l.substr(29, 17);
        if (l[22] == '3' && position.count(link) && position[link] > position[name]) childBeforeParent = true;
        aic1WithoutStock |= l[22] == '1' && !withStock.count(name);
        // Numbers are right-aligned, so zero in two columns is a blank and "0". In the next two
        // statements the conditional picks which flag to set.
        unpopulated |= Field(l, 62, 2) == " 0";
        (Field(l, 116, 2) == " 0" ? quiet : partisans) = true;
        (Field(l, 121, 3) == "  0" ? unguarded : guarded) = true;
    }
    EXPECT_TRUE(childBeforeParent) << "an AIC3 listed before its AIC2";
    EXPECT_TRUE(aic1WithoutStock) << "an AIC1 city without a stock line";
    EXPECT_TRUE(unpopulated) << "a city with population 0";
    EXPECT_TRUE(partisans && quiet) << "cities with and without partisans";
    EXPECT_TRUE(guarded && unguarded) << "cities with and without security troops";
}

} // namespace

// ---- a series of turns of one country ---------------------------------------

struct TurnSummary {
    std::string turn, season, money;
    std::map<std::string, std::string> cityLines; // name field -> whole line
};

TurnSummary Summarise(const std::string& report) {
    TurnSummary summary;
    const std::vector<std::string> lines = SplitCrlf(report);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.find("Tech") == 25) summary.turn = Field(l, 38, 2);
        // Here the line before is the Tech line, so i + 1 is the second line after it, where the
        // season stands.
        if (i > 0 && lines[i - 1].find("Tech") == 25) summary.season = Field(lines[i + 1], 1, 6);
        if (BeginsWith(l, "MONEY in stock")) summary.money = Cleaned(Field(l, 20, 7));
        if (IsCityLine(l)) summary.cityLines[l.substr(0, 17)] = l;
    }
    return summary;
}

// Steps through twelve turns and compares each report with the one before. With a change chance of
// 100 each step tries to gain or lose a city, so eleven steps give both a chance to occur.
TEST(ReportSeries, TurnsFollowOnAndTheCountryChangesALittle) {
    GeneratorOptions first = With(60, 6, 11);
    first.turn = 3;
    first.season = Season::Autumn;
    const std::vector<std::string> reports = zm::tools::GenerateSeries(first, {.turns = 12, .cityChangePercent = 100});
    ASSERT_EQ(reports.size(), 12u);
    EXPECT_EQ(reports[0], GenerateReport(first)) << "the first turn is the single report of the same options";

    // Starts with the season of the first turn, so k % 4 picks the right word: k = 1 is Winter, k
    // = 4 Autumn again.
    const char* seasons[] = {"Autumn", "Winter", "Spring", "Summer"};
    int gained = 0, lost = 0, movedMoney = 0;
    TurnSummary before = Summarise(reports[0]);
    for (std::size_t k = 1; k < reports.size(); ++k) {
        const TurnSummary now = Summarise(reports[k]);
        char turn[3];
        std::snprintf(turn, sizeof turn, "%2d", first.turn + static_cast<int>(k));
        EXPECT_EQ(now.turn, turn);
        EXPECT_EQ(now.season, seasons[k % 4]);
        movedMoney += now.money != before.money;
        int kept = 0, changed = 0;
        for (const auto& [name, line] : now.cityLines) {
            const auto was = before.cityLines.find(name);
            if (was == before.cityLines.end()) continue;
            ++kept;
            changed += was->second != line;
            // A city keeps its place in the networks.
            EXPECT_EQ(was->second.substr(22, 25), line.substr(22, 25)) << name;
        }
        const int newCities = static_cast<int>(now.cityLines.size()) - kept;
        const int goneCities = static_cast<int>(before.cityLines.size()) - kept;
        EXPECT_LE(newCities + goneCities, 1) << "turn " << turn;
        gained += newCities;
        lost += goneCities;
        EXPECT_GT(changed, 0) << "turn " << turn << " is a copy of the turn before";
        EXPECT_GT(kept, changed / 2);
        // Every link names a city of this turn one level up.
        for (const auto& [name, line] : now.cityLines) {
            const char level = line[22];
            if (level != '2' && level != '3') continue;
            const auto link = now.cityLines.find(line.substr(29, 17));
            ASSERT_NE(link, now.cityLines.end()) << name << " links to a city that is gone";
            EXPECT_EQ(link->second[22], level - 1) << name;
        }
        before = now;
    }
    EXPECT_GT(gained, 0);
    EXPECT_GT(lost, 0);
    EXPECT_GT(movedMoney, 0);
}

TEST(ReportSeries, RejectsASeriesPastTurn99) {
    GeneratorOptions first = With(5, 1, 1);
    first.turn = 98;
    // 98 + 3 - 1 is 100, one past the last turn a report can print; two turns end at 99 and pass.
    EXPECT_THROW(zm::tools::GenerateSeries(first, {.turns = 3}), std::invalid_argument);
    EXPECT_THROW(zm::tools::GenerateSeries(first, {.turns = 0}), std::invalid_argument);
    EXPECT_EQ(zm::tools::GenerateSeries(first, {.turns = 2}).size(), 2u);
}

// examples/history is `zolmark-generate --cities 60 --networks 6 --seed 5 --turn 1
// --series 5 --output-dir examples/history`.
TEST(HistoryExample, IsTheGeneratorSeries) {
    GeneratorOptions first = With(60, 6, 5);
    first.turn = 1;
    const std::vector<std::string> reports = zm::tools::GenerateSeries(first, {.turns = 5});
    for (std::size_t k = 0; k < reports.size(); ++k) {
        const std::string name = "/history/turn-0" + std::to_string(k + 1) + ".txt";
        std::ifstream file(ZM_EXAMPLES_DIR + name, std::ios::binary);
        ASSERT_TRUE(file) << "examples" << name << " is missing";
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), reports[k])
            << "regenerate examples/history with the command above";
    }
}
