// The pages of the main window's notebook, in their order: the five pages of
// a report, then the Report check page, the Next turn page and, from the
// first comparison on, the Changes page.
#pragma once

namespace zm::shell {

enum class MainPage : int {
    PartisansSecurity,
    AicMap,
    ImdlAdl,
    NationalSummary,
    NetworkSummary,
    ReportCheck,
    NextTurn,
    Changes,
};

// The five pages each have a printed report and a legend, in the same order.
inline constexpr int kReportPages = 5;

constexpr int PageIndex(MainPage page) { return static_cast<int>(page); }

} // namespace zm::shell
