// The repair step, on the copies of a report that travelling makes: each
// damage kind applied to the sample and to generated reports. A repaired copy
// gives the pages of the report as the game wrote it, byte for byte, and says
// what was repaired; a copy that cannot be repaired is flagged at its line.
#include "repair/ReportRepair.h"

#include "base/UserError.h"
#include "cli/PagesExport.h"
#include "load/ReportLoader.h"
#include "support/TestServices.h"
#include "tools/ReportDamage.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

using tools::Damage;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Sample() { return ReadFile(std::filesystem::path(ZM_SOURCE_DIR) / "examples" / "sample-turn.txt"); }

std::string Generated(int cities, std::uint64_t seed) {
    tools::GeneratorOptions options;
    options.cities = cities;
    options.seed = seed;
    return tools::GenerateReport(options);
}

// What one load of the bytes gives: the pages as JSON, the findings, or the refusal.
struct Loaded {
    std::string pages;
    std::vector<Finding> findings;
    std::optional<ReportRefusal> refusal;
};

Loaded Load(const std::string& bytes) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    Loaded loaded;
    try {
        LoadedTurn turn = LoadTurnBytes(bytes, "r", {}, services);
        std::ostringstream json;
        WritePagesJson(turn.pages, {}, json);
        loaded.pages = json.str();
        loaded.findings = std::move(turn.findings);
    } catch (const ReportRefusal& refusal) {
        loaded.refusal = refusal;
    }
    return loaded;
}

std::vector<Repair> RepairsOf(const std::vector<Finding>& findings) {
    std::vector<Repair> repairs;
    for (const Finding& f : findings) {
        if (!IsRepair(f)) continue;
        EXPECT_EQ(f.line, 0u);
        EXPECT_EQ(SeverityOf(f.kind), Severity::Warning);
        EXPECT_FALSE(FindingMessage(f).empty());
        repairs.push_back(std::get<RepairFigures>(f.figures).repair);
    }
    return repairs;
}

// How a damaged copy turns out.
struct Outcome {
    std::vector<Repair> repairs; // repaired: the pages of the clean report, and these repairs in order
    FindingKind flagged{};       // flagged: an error of this kind (or a refusal, below)
    bool refused = false;        // flagged by the load's refusal at a line and column
    std::string cause;           // what the refusal's reason says (part of it)
    // Of the finding flagged: a warning says a line was skipped that changes
    // no figure, so the pages are the clean report's.
    Severity severity = Severity::Error;
};

struct Row {
    Damage damage;
    Outcome outcome;
};

const Row kRows[] = {
    {Damage::Utf8, {{Repair::Utf8}}},
    {Damage::Utf8WithBom, {{Repair::Utf8WithBom}}},
    {Damage::Utf16Le, {{Repair::Utf16Le}}},
    {Damage::Utf16Be, {{Repair::Utf16Be}}},
    {Damage::QuotedPrintable, {{Repair::QuotedPrintable}}},
    {Damage::MailHeaders, {{Repair::MailHeaders}}},
    {Damage::MailQuotedPrintable, {{Repair::MailHeaders, Repair::QuotedPrintable}}},
    {Damage::Quoted, {{Repair::QuotePrefix}}},
    {Damage::QuotedTwice, {{Repair::QuotePrefix}}},
    {Damage::QuotedUtf8, {{Repair::QuotePrefix, Repair::Utf8}}},
    {Damage::Tabs, {{Repair::Tabs}}},
    {Damage::WrappedAt72, {{Repair::Wrap}}},
    {Damage::TabsAt4, {{}, {}, true, "holds a tab at column"}},
    {Damage::WrappedAtBlanks, {{}, {}, true, "looks wrapped at column"}},
    {Damage::LineNoise, {{}, FindingKind::CityTableEndsEarly}},
    {Damage::CutShort, {{}, {}, true, "it looks cut short"}},
    {Damage::Footer, {{}, FindingKind::StrayTableLine, false, "", Severity::Warning}},
};

class DamagedCopies : public testing::TestWithParam<Row> {};

TEST_P(DamagedCopies, AreRepairedOrFlaggedAtTheirLine) {
    const Row& row = GetParam();
    for (const std::string& clean : {Sample(), Generated(60, 1), Generated(200, 5)}) {
        const Loaded original = Load(clean);
        ASSERT_FALSE(original.refusal) << original.refusal->what();
        const Loaded copy = Load(tools::Damaged(clean, row.damage));
        if (!row.outcome.repairs.empty()) {
            ASSERT_FALSE(copy.refusal) << copy.refusal->what();
            EXPECT_EQ(copy.pages, original.pages) << "the pages are those of the report as the game wrote it";
            EXPECT_EQ(RepairsOf(copy.findings), row.outcome.repairs);
            // Beside the repairs, the findings of the report itself.
            std::vector<Finding> rest;
            for (const Finding& f : copy.findings)
                if (!IsRepair(f)) rest.push_back(f);
            EXPECT_EQ(rest.size(), original.findings.size());
        } else if (row.outcome.refused) {
            if (copy.refusal) {
                EXPECT_GE(copy.refusal->line, 1u);
                EXPECT_GE(copy.refusal->column, 1u);
                EXPECT_NE(copy.refusal->reason.find(row.outcome.cause), std::string::npos) << copy.refusal->what();
                EXPECT_TRUE(std::string(copy.refusal->what()).starts_with("Line " + std::to_string(copy.refusal->line)))
                    << copy.refusal->what();
            } else {
                // Cut where no figure is cut: the report check names where it ends.
                ASSERT_EQ(row.damage, Damage::CutShort);
                const auto ends = std::find_if(copy.findings.begin(), copy.findings.end(), [](const Finding& f) {
                    return f.kind == FindingKind::ReportEndsBefore;
                });
                ASSERT_NE(ends, copy.findings.end());
                EXPECT_GE(ends->column, 1u);
            }
        } else {
            ASSERT_FALSE(copy.refusal) << copy.refusal->what();
            const auto flagged = std::find_if(copy.findings.begin(), copy.findings.end(),
                                              [&](const Finding& f) { return f.kind == row.outcome.flagged; });
            ASSERT_NE(flagged, copy.findings.end());
            EXPECT_EQ(SeverityOf(flagged->kind), row.outcome.severity);
            if (row.outcome.severity == Severity::Warning) {
                EXPECT_EQ(copy.pages, original.pages);
            }
            EXPECT_GE(flagged->line, 1u);
            EXPECT_GE(flagged->column, 1u);
        }
    }
}

void PrintTo(const Row& row, std::ostream* os) { *os << tools::DamageName(row.damage); }

INSTANTIATE_TEST_SUITE_P(Table, DamagedCopies, testing::ValuesIn(kRows), [](const testing::TestParamInfo<Row>& param) {
    return std::string(tools::DamageName(param.param.damage));
});

// The places the sample's damaged copies are flagged at, exactly.
TEST(DamagedSample, IsFlaggedWhereItBroke) {
    const std::string sample = Sample();
    // The first city line lost its "/": 39 city lines after it are not read.
    const Loaded noisy = Load(tools::Damaged(sample, Damage::LineNoise));
    const auto ends = std::find_if(noisy.findings.begin(), noisy.findings.end(),
                                   [](const Finding& f) { return f.kind == FindingKind::CityTableEndsEarly; });
    ASSERT_NE(ends, noisy.findings.end());
    EXPECT_EQ(ends->line, 19u);
    EXPECT_EQ(ends->column, 61u);
    EXPECT_EQ(FindingMessage(*ends), "The city table stops here: this line has no \"/\" at column 61 between EMP and "
                                     "POP, and the 59 city lines after it are not read.");
    // A footer inside the city table changes no page, and is named at each of its lines.
    const Loaded footer = Load(tools::Damaged(sample, Damage::Footer));
    EXPECT_EQ(footer.pages, Load(sample).pages);
    std::vector<std::size_t> stray;
    for (const Finding& f : footer.findings)
        if (f.kind == FindingKind::StrayTableLine) stray.push_back(f.line);
    EXPECT_EQ(stray, (std::vector<std::size_t>{22, 23}));
    // Cut in a city line: the refusal names it, its column and why.
    const Loaded wrapped = Load(tools::Damaged(sample, Damage::WrappedAtBlanks));
    ASSERT_TRUE(wrapped.refusal);
    EXPECT_STREQ(wrapped.refusal->what(),
                 "Line 22, column 76: '' is not a valid integer value (the city line ends at column 75: the report "
                 "looks wrapped at column 75 by a mail program, from line 22 on)");
}

// A mail footer inside any of the sample's tables changes no page, and is
// named at each of its lines, with the table it stands in.
TEST(DamagedSample, AFooterInsideAnyTableIsNamedAndChangesNoPage) {
    const std::string sample = Sample();
    const Loaded clean = Load(sample);
    const struct {
        std::size_t line; // the footer's first line: between two rows of the table
        Figure table;
    } cases[] = {{30, kCityTable}, {100, kStockTable}, {160, kFactoryTable}, {230, kResourceLines}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string report = sample;
        std::size_t at = 0;
        for (std::size_t line = 1; line < c.line; ++line) at = report.find('\n', at) + 1;
        report.insert(at, "-- \r\nSent from my phone\r\n");
        const Loaded footer = Load(report);
        ASSERT_FALSE(footer.refusal) << footer.refusal->what();
        EXPECT_EQ(footer.pages, clean.pages);
        std::vector<std::size_t> stray;
        for (const Finding& f : footer.findings) {
            if (f.kind != FindingKind::StrayTableLine) continue;
            stray.push_back(f.line);
            EXPECT_EQ(std::get<TableFigures>(f.figures).tables, c.table);
        }
        EXPECT_EQ(stray, (std::vector<std::size_t>{c.line, c.line + 1}));
        EXPECT_EQ(footer.findings.size(), clean.findings.size() + 2);
    }
}

// Where a repair left lines out, the findings give the lines of the file.
TEST(DamagedSample, FindingsKeepTheLinesOfTheFile) {
    const std::string sample = Sample();
    const auto aic1Line = [](const Loaded& loaded) {
        for (const Finding& f : loaded.findings)
            if (f.kind == FindingKind::Aic1WithoutStock) return f.line;
        return std::size_t{0};
    };
    EXPECT_EQ(aic1Line(Load(sample)), 49u);
    // Six headers and the blank line after them.
    EXPECT_EQ(aic1Line(Load(tools::Damaged(sample, Damage::MailHeaders))), 56u);
    // Lines the same as the report's: quote marks, tabs, a re-encoding.
    for (Damage damage : {Damage::Quoted, Damage::Tabs, Damage::Utf16Le}) {
        EXPECT_EQ(aic1Line(Load(tools::Damaged(sample, damage))), 49u) << tools::DamageName(damage);
    }
    // A soft break or a wrap joins lines: the first file line of the report line.
    const std::string wrapped = tools::Damaged(sample, Damage::WrappedAt72);
    const std::size_t line = aic1Line(Load(wrapped));
    std::istringstream lines(wrapped);
    std::string text;
    for (std::size_t n = 0; n < line; ++n) std::getline(lines, text);
    EXPECT_TRUE(text.starts_with("xMarenburg")) << line << ": " << text;
}

// The turn facts name the same lines as the findings: an explanation's line
// is the line of the file the player opens.
TEST(DamagedSample, TurnFactsKeepTheLinesOfTheFile) {
    const auto factsOf = [](const std::string& bytes) {
        test::RecordingObserver observer;
        PlentyOfMemory memory;
        LoadServices services{observer, memory};
        return LoadTurnBytes(bytes, "r", {}, services).facts;
    };
    const std::string sample = Sample();
    const TurnFacts clean = factsOf(sample);
    for (Damage damage : {Damage::MailHeaders, Damage::WrappedAt72, Damage::Quoted}) {
        SCOPED_TRACE(tools::DamageName(damage));
        const std::string damaged = tools::Damaged(sample, damage);
        const TurnFacts facts = factsOf(damaged);
        std::vector<std::string> lines;
        std::istringstream text(damaged);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The line of the file holds what the fact was read from.
        const auto fileLine = [&lines](LineNumber line) { return line == 0 ? std::string() : lines.at(line - 1); };
        ASSERT_EQ(facts.cities.size(), clean.cities.size());
        for (std::size_t c = 0; c < facts.cities.size(); ++c) {
            const CityFacts& city = facts.cities[c];
            EXPECT_NE(fileLine(city.line).find(city.name), std::string::npos) << city.name;
            if (city.hasStock) {
                EXPECT_NE(fileLine(city.stockLine).find(city.name), std::string::npos) << city.name;
            }
            if (city.hasResources) {
                EXPECT_NE(fileLine(city.resourceLine).find(city.key), std::string::npos) << city.name;
            }
        }
        EXPECT_NE(fileLine(facts.heading.turnLine).find("Tech"), std::string::npos);
        EXPECT_NE(fileLine(facts.heading.securityLine).find("Security"), std::string::npos);
        ASSERT_EQ(facts.tables.size(), clean.tables.size());
        for (const ReportTable& table : facts.tables) {
            EXPECT_NE(fileLine(table.heading).find("City "), std::string::npos) << table.headingText;
        }
    }
}

// A report as the game writes it passes untouched: the golden reports, the
// sample, generated reports of every size, with and without letters above 127.
TEST(CleanReports, PassUntouched) {
    std::vector<std::string> reports = {Sample()};
    for (const char* name : {"sample", "cr-only", "duplicates", "many-networks", "occupied-lf"}) {
        reports.push_back(ReadFile(std::filesystem::path(ZM_TEST_DATA_DIR) / "golden" / name / "report.txt"));
    }
    for (int cities : {0, 1, 12, 300}) reports.push_back(Generated(cities, static_cast<std::uint64_t>(cities) + 3));
    std::string plain = Generated(40, 2);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, 'e');
    reports.push_back(plain);
    for (const std::string& report : reports) {
        const RepairedReport repaired = RepairReport(report);
        EXPECT_FALSE(repaired.repaired);
        EXPECT_TRUE(repaired.bytes.empty());
        EXPECT_TRUE(repaired.findings.empty());
        EXPECT_TRUE(repaired.fileLines.empty());
    }
}

// UTF-8 is read back only when all of the file is UTF-8 of Windows-1252's letters.
TEST(Reencoding, OnlyAWholeFileOfWindows1252Letters) {
    const std::string utf8 = tools::Damaged(Sample(), Damage::Utf8);
    EXPECT_TRUE(RepairReport(utf8).repaired);
    // One byte of Windows-1252 among the UTF-8: not a UTF-8 file.
    EXPECT_FALSE(RepairReport(utf8 + "\xE5\r\n").repaired);
    // A letter Windows-1252 has no byte for.
    EXPECT_FALSE(RepairReport(utf8 + "\xC4\x80\r\n").repaired);
    // UTF-16 with a letter outside the code page is no report, and the refusal says what it is.
    const std::string utf16("\xFF\xFET\0\x00\x01\r\0\n\0", 10);
    EXPECT_EQ(RepairReport(utf16).notAReportHint, "the file is saved as UTF-16, with characters the game never writes");
}

} // namespace
} // namespace zm
