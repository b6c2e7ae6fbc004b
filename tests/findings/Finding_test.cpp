// The findings collector, and each kind's message from its named figures.
#include "findings/Finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zm {
namespace {

// The order written out plainly: a stable sort by line and severity, then the
// first of each line (those about the whole report, line 0, all kept).
std::vector<Finding> PlainTake(std::vector<Finding> findings) {
    // The sort has to be stable: findings of the same line and severity stay in the order they
    // were noted, and the one noted first is then the one kept.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& x, const Finding& y) {
        if (x.line != y.line) return x.line < y.line;
        return SeverityOf(x.kind) < SeverityOf(y.kind);
    });
    std::vector<Finding> kept;
    for (Finding& f : findings) {
        // A finding is dropped only if one of the same line and the same family was kept before
        // it. Two families on one line both stay, and because of the sort the kept one has the
        // lowest severity value of its family there.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&f](const Finding& k) {
            return k.line == f.line && FamilyOf(k.kind) == FamilyOf(f.kind);
        });
        if (f.line != 0 && seen) continue;
        // Moving the finding out is fine because the loop does not look at this element again;
        // later comparisons read the copy in kept.
        kept.push_back(std::move(f));
    }
    return kept;
}

// Findings noted in runs, as the passes and checks note them, on few lines so
// that many share one, of kinds of every severity; each told apart by `a`.
TEST(FindingsCollector, TakesTheFindingsAsThePlainRule) {
    const FindingKind kinds[] = {FindingKind::CityWithoutLines, FindingKind::Aic1WithoutStock,
                                 FindingKind::NetworkWithoutPeople, FindingKind::DuplicateCity,
                                 FindingKind::StockLineUnmatched};
    // The seed is fixed and the standard lays down the sequence of mt19937, so a round that fails
    // will fail again with the same findings.
    std::mt19937 random(1224);
    for (int round = 0; round < 200; ++round) {
        FindingsCollector collector;
        std::vector<Finding> noted;
        // The count runs from 0 to 299, so a collector with nothing noted can come up too.
        const int count = static_cast<int>(random() % 300);
        std::size_t line = 0;
        for (int i = 0; i < count; ++i) {
            line = random() % 8 == 0 ? random() % 40 : line + random() % 3;
            Finding f;
            f.kind = kinds[random() % std::size(kinds)];
            f.line = line;
            f.figures = CountFigures{i}; // the order it was noted in
            f.lineText = "line " + std::to_string(line) + " with a text too long to be held in place";
            noted.push_back(f);
            collector.Note(f);
        }
        const std::vector<Finding> taken = collector.Take();
        const std::vector<Finding> expected = PlainTake(noted);
        // The sizes must match before the loop, which uses the indexes of taken to read expected
        // as well.
        ASSERT_EQ(taken.size(), expected.size()) << round;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            // The count is the number the finding was noted under and is unique within a round, so
            // equal counts mean the very same finding, not just one that looks like it.
            EXPECT_EQ(std::get<CountFigures>(taken[i].figures).count, std::get<CountFigures>(expected[i].figures).count)
                << round << " " << i;
            // The text is compared as well, to show that it stayed with its finding while the
            // collector reordered them.
            EXPECT_EQ(taken[i].lineText, expected[i].lineText) << round << " " << i;
        }
        // Take must leave the collector with nothing in it.
        EXPECT_TRUE(collector.empty());
    }
}

// Each kind's message shows the figures its kind names, each where it belongs.
TEST(FindingMessage, ShowsTheFiguresOfItsKind) {
    // Each case gives only the part of the message that its figures decide, so the wording around
    // it may change freely. ReportRepaired stands here several times because its text depends on
    // the repair as well as on the kind.
    const struct {
        FindingKind kind;
        FindingFigures figures;
        const char* shows;
    } cases[] = {
        {FindingKind::ReportEndsBefore, TableFigures{kFactoryTable | kResourceLines},
         "ends before the factory table and the resource lines:"},
        {FindingKind::TablesMissing, TableFigures{kStockTable}, "has no stock table:"},
        {FindingKind::CityWithoutLines, TableFigures{kStockTable | kResourceLines},
         "has no stock line and no resource line:"},
        {FindingKind::StrayTableLine, TableFigures{kCityTable}, "inside the city table is none"},
        {FindingKind::DuplicateCity, FirstLineFigures{41}, "stands at line 41 too"},
        {FindingKind::Aic1WithoutStock, CountFigures{14}, "the 14 cities linked under it are"},
        {FindingKind::CtrlZBeforeEnd, CountFigures{7}, "the 7 bytes after it"},
        {FindingKind::LongLines, CountFigures{1}, "(1 such line)"},
        {FindingKind::TabsNotExpandable, CountFigures{3}, "(3 lines hold tabs)"},
        {FindingKind::CityTableEndsEarly, CountFigures{2}, "the 2 city lines after it are not read"},
        {FindingKind::AicLevelUnknown, AicLevelFigures{4, 0}, "AIC level 4 is not 1, 2 or 3"},
        {FindingKind::LinkLevelMismatch, AicLevelFigures{3, 1}, "AIC level 3 does not fit the link \"\", a level 1"},
        {FindingKind::PopulationBelowLevels, DefenceFigures{900, 1500, 2, 3},
         "Population 900 is below the 1500 that IMDL 2 and ADL 3 require."},
        {FindingKind::MixedLineEnds, LineEndFigures{LineEnd::CrLf, LineEnd::Lf},
         "ends with LF, the first one with CR LF"},
        {FindingKind::NotTextBytes, ByteFigures{0x1b, 2}, "The byte 0x1B is no text (2 lines hold"},
        {FindingKind::LineLooksWrapped, ColumnFigures{72}, "wrapped at column 72 "},
        {FindingKind::ReportRepaired, RepairFigures{Repair::MailHeaders, 12}, "its 12 lines of mail headers"},
        {FindingKind::ReportRepaired, RepairFigures{Repair::QuotePrefix, 2}, "(2 deep)"},
        {FindingKind::ReportRepaired, RepairFigures{Repair::Wrap, 76}, "cut at column 76,"},
        {FindingKind::ReportRepaired, RepairFigures{Repair::Utf16Be, 0}, "big-endian"},
    };
    for (const auto& c : cases) {
        // Only the kind and the figures are set, which is why the link mismatch case expects an
        // empty name between its quotes.
        Finding f;
        f.kind = c.kind;
        f.figures = c.figures;
        EXPECT_NE(FindingMessage(f).find(c.shows), std::string::npos) << FindingMessage(f);
    }
}

} // namespace
} // namespace zm
