// Every user-visible text of the Team window and of its menu entry, spelled
// exactly; "%1" and "%2" are filled in where they stand.
#pragma once

namespace zm::shell {

// Holds the wording of the Team window, with places for the numbers and names that the calling
// code fills in. An & marks the letter that works with Alt; the eight button texts here use eight
// different letters (L, F, A, R, C, P, V, D), which a new button text has to respect.
inline constexpr const char* kOpenTeam = "Open &team\u2026";

inline constexpr const char* kTeamCaption = "Team";
inline constexpr const char* kTeamCaptionOf = "Team - turn %1";
inline constexpr const char* kTeamOpenFiles = "Open fi&les\u2026";
inline constexpr const char* kTeamOpenFolder = "Open &folder\u2026";
inline constexpr const char* kTeamAddFiles = "&Add reports\u2026";
inline constexpr const char* kTeamRemoveCountry = "&Remove country";
inline constexpr const char* kTeamCopyTable = "&Copy table";
inline constexpr const char* kTeamPrint = "&Print\u2026";
inline constexpr const char* kTeamPreview = "Print pre&view\u2026";
inline constexpr const char* kTeamPdf = "Save as P&DF\u2026";
inline constexpr const char* kTeamLoadCancelled = "The load was cancelled; the team shown was not changed.";
inline constexpr const char* kTeamOpenFilesCaption = "Open team: the allies' reports";
inline constexpr const char* kTeamOpenFolderCaption = "Open team: a folder of the allies' reports";
inline constexpr const char* kTeamFigureColumn = "figure";
inline constexpr const char* kTeamColumn = "Team";
// The country, then one of the two error texts below: Bravonia with 3 errors becomes "Bravonia (3
// errors)".
inline constexpr const char* kTeamErrorsHeading = "%1 (%2)";
inline constexpr const char* kTeamOneError = "1 error";
inline constexpr const char* kTeamErrors = "%1 errors";
inline constexpr const char* kTeamNothingOpen =
    "Open the allies' reports of one turn to see their National figures side by side.";
inline constexpr const char* kTeamShown =
    "Turn %1: %2 countries. Double-click a country's figure to see why it is what it is.";
// One country has its own sentence because filling in the number would give "1 countries"; a
// change to the sentence above belongs here too.
inline constexpr const char* kTeamShownOne =
    "Turn %1: 1 country. Double-click a country's figure to see why it is what it is.";
inline constexpr const char* kTeamNoReportLeft = "No report is left for the team.";
inline constexpr const char* kTeamSkippedHeading = "Left out:";
inline constexpr const char* kTeamNothingSkipped = "Every report is in the team.";
inline constexpr const char* kTeamNoSum = "No sum: %1";
// Goes into HTML, so the markup here takes effect and whatever fills %1 and %2 must be escaped
// first.
inline constexpr const char* kTeamExplainShows = "Shows <b>%1</b>: %2";
inline constexpr const char* kTeamExplainOf = "%1 (%2)";

} // namespace zm::shell
