// Every user-visible text of the Trends window and of its menu entry, spelled
// exactly; "%1" and "%2" are filled in where they stand.
#pragma once

namespace zm::shell {

// Holds the wording as narrow constants that the window turns into QStrings and fills by number,
// so a changed placeholder must match the arg calls that use it. An ampersand marks the letter
// that works as the keyboard shortcut.
inline constexpr const char* kOpenHistory = "Open &history\u2026";

inline constexpr const char* kTrendsCaption = "Trends";
inline constexpr const char* kTrendsCaptionOf = "Trends - %1";
inline constexpr const char* kOpenFolder = "Open &folder\u2026";
// The shortcut is on the l, as the folder button beside it already has f.
inline constexpr const char* kOpenFiles = "Open fi&les\u2026";
inline constexpr const char* kOpenFolderCaption = "Open history: a folder of reports";
inline constexpr const char* kOpenFilesCaption = "Open history: reports";
inline constexpr const char* kNetworkChooser = "&Network:";
inline constexpr const char* kNoNetwork = "(no network)";
inline constexpr const char* kFigures = "Figures to chart:";
// This labels a figure in the list whatever network is chosen; the column looked up also has the
// network's name in it.
inline constexpr const char* kNetworkFigure = "network.%1";
// The three save texts serve as dialog captions too, with the ampersand taken out.
inline constexpr const char* kSaveChartPng = "Save chart as &PNG\u2026";
inline constexpr const char* kSaveChartSvg = "Save chart as &SVG\u2026";
inline constexpr const char* kSaveTableCsv = "Save table as &CSV\u2026";
inline constexpr const char* kPngFilter = "PNG images (*.png)";
inline constexpr const char* kSvgFilter = "SVG images (*.svg)";
inline constexpr const char* kCsvFilter = "CSV files (*.csv)";
inline constexpr const char* kTurnAxis = "Turn";
inline constexpr const char* kTurnColumn = "turn";

inline constexpr const char* kNothingOpen = "Open a folder of one country's reports to see its figures turn by turn.";
// Country, number of turns, first turn, last turn, as in "Bravonia: 5 turns (1 to 5)".
inline constexpr const char* kLoaded = "%1: %2 turns (%3 to %4)";
inline constexpr const char* kLoadedOneTurn = "%1: 1 turn (%2)";
inline constexpr const char* kLoadCancelled = "The load was cancelled; the figures shown were not changed.";
inline constexpr const char* kNoReportRead = "No turn report was read; the figures shown were not changed.";
inline constexpr const char* kLoadFailed = "The reports could not be loaded: %1";
inline constexpr const char* kSkippedFiles = "Skipped files (%1):";
inline constexpr const char* kSkippedFile = "%1: skipped: %2";
inline constexpr const char* kHoverValue = "%1, turn %2: %3";
inline constexpr const char* kHoverNoValue = "%1, turn %2: no value";
inline constexpr const char* kNotSaved = "%1 could not be written: %2";
inline constexpr const char* kSaved = "Saved as %1.";
inline constexpr const char* kIndexToFirstTurn = "&Index to the first turn";
inline constexpr const char* kChartTitle = "%1, turns %2 to %3: %4";
// Added straight after the chart title, hence the leading space.
inline constexpr const char* kIndexedTitle = " (each as a percentage of its first value)";
// The country, the first and last turns, then what is saved: "Bravonia-turns-1-5-trends.png".
inline constexpr const char* kSavedFileName = "%1-turns-%2-%3-%4%5";

} // namespace zm::shell
