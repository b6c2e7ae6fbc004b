// The findings collector.
#include "findings/Finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zm {
namespace {

// The order written out plainly: a stable sort by line and severity, then the
// first of each line (those about the whole report, line 0, all kept).
std::vector<Finding> PlainTake(std::vector<Finding> findings) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& x, const Finding& y) {
        if (x.line != y.line) return x.line < y.line;
        return SeverityOf(x.kind) < SeverityOf(y.kind);
    });
    std::vector<Finding> kept;
    for (Finding& f : findings) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&f](const Finding& k) {
            return k.line == f.line && FamilyOf(k.kind) == FamilyOf(f.kind);
        });
        if (f.line != 0 && seen) continue;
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
    std::mt19937 random(1224);
    for (int round = 0; round < 200; ++round) {
        FindingsCollector collector;
        std::vector<Finding> noted;
        const int count = static_cast<int>(random() % 300);
        std::size_t line = 0;
        for (int i = 0; i < count; ++i) {
            line = random() % 8 == 0 ? random() % 40 : line + random() % 3;
            Finding f;
            f.kind = kinds[random() % std::size(kinds)];
            f.line = line;
            f.a = i;
            f.lineText = "line " + std::to_string(line) + " with a text too long to be held in place";
            noted.push_back(f);
            collector.Note(f);
        }
        const std::vector<Finding> taken = collector.Take();
        const std::vector<Finding> expected = PlainTake(noted);
        ASSERT_EQ(taken.size(), expected.size()) << round;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].a, expected[i].a) << round << " " << i;
            EXPECT_EQ(taken[i].lineText, expected[i].lineText) << round << " " << i;
        }
        EXPECT_TRUE(collector.empty());
    }
}

} // namespace
} // namespace zm
