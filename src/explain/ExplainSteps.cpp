// The shared parts of the explanations.
#include "explain/ExplainSteps.h"

#include "base/RealText.h"
#include "report/TextRules.h"

namespace zm::explain {

// Holds the number formatting, the copied-figure explanation and the ordering of shares that the
// explainers have in common.
std::string Num(Figure value) { return NumberText(value); }

// Avoids a doubled sign: 5 and -1 give \"5 + 1\".
std::string Minus(Figure a, Figure b) { return Num(a) + (b < 0 ? " + " + Num(-b) : " - " + Num(b)); }

std::string Unpadded(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string RealText(Real value) {
    // The fixed decimals guarantee a point, so stripping zeros cannot eat into whole numbers:
    // 52.2750 becomes 52.275 and 100.0000 becomes 100.
    std::string s = FixedText(value, 4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value rounds to -0.0000 and would otherwise show a sign.
    return s == "-0" ? "0" : s;
}

Explanation CopiedFigure(FigureRef figure, std::string title, Figure value, ReportPlace place) {
    Builder b(std::move(figure), title);
    b.Input(title, Real(value), place);
    std::string where = "copied from the report";
    // A line or column of 0 means none is known.
    if (place.line != 0) where += ", line " + Num(static_cast<Figure>(place.line));
    if (place.column != 0) where += ", column " + Num(static_cast<Figure>(place.column));
    b.Step(where);
    b.Summary(where);
    return b.Done(value);
}

void SortShares(std::vector<Share>& shares) {
    const std::size_t shown = std::min(shares.size(), kSharesShown);
    // Only the shares to be shown end up sorted, largest first and ties by city; the rest follow
    // in no set order.
    std::partial_sort(
        shares.begin(), shares.begin() + static_cast<std::ptrdiff_t>(shown), shares.end(),
        [](const Share& a, const Share& b) { return a.value != b.value ? a.value > b.value : a.city < b.city; });
}

std::string CountOf(std::size_t count, std::string_view one, std::string_view many) {
    return Num(static_cast<Figure>(count)) + " " + std::string(count == 1 ? one : many);
}

} // namespace zm::explain
