// The texts of the Next turn page, spelled exactly (UTF-8).
#pragma once

namespace zm::shell {

// Holds the fixed texts of the page as UTF-8 constants and the limit below which a stock counts as
// running out soon. The page and its two table models turn them into display strings with Text and
// fill %1, %2 and %3 in through QString::arg, so the number and meaning of the placeholders must
// match the calls. An ampersand marks the letter after it as the keyboard shortcut.
inline constexpr const char* kNextTurnPage = "&Next turn";
inline constexpr const char* kNextTurnFromTo = "From %1 to %2";
inline constexpr const char* kApplyRecommendations = "Apply recommendations";
inline constexpr const char* kResetWhatIf = "Reset";
inline constexpr const char* kWhyProjected = "Why?";
inline constexpr const char* kNationalHeading = "National";
inline constexpr const char* kNetworkHeading = "Network";
inline constexpr const char* kEditsHeading = "Edits";
inline constexpr const char* kNoEdits = "none: every figure is the report's";
inline constexpr const char* kWhatIfHeading = "What if: each city's inputs (edit a cell; edited cells are marked)";
// Ends in a space because the page appends the list straight after it.
inline constexpr const char* kNotModelledHeading = "Not modelled: ";
// Used for every count but 1, which has its own text below; 4 gives "runs out in 4 turns".
inline constexpr const char* kRunsOutIn = "runs out in %1 turns";
inline constexpr const char* kRunsOutInOne = "runs out in 1 turn";
inline constexpr const char* kEditedFrom = "edited: the report has %1";
// Filled with the figure's name, the report's value and the edited one, as in "name: 40 -> 55".
inline constexpr const char* kEditLine = "%1: %2 -> %3";
inline constexpr const char* kSkippedEdit = "skipped: %1";
inline constexpr const char* kFigureColumn = "Figure";
inline constexpr const char* kNowColumn = "Now";
inline constexpr const char* kNextColumn = "Next";
inline constexpr const char* kRunsOutColumn = "Runs out";
inline constexpr const char* kCityColumn = "City";

// The menus' entries of the page: its printed report, its CSV file and its plan.
inline constexpr const char* kPrintProjection = "&Next turn (projection)";
inline constexpr const char* kProjectionAsCsv = "&Projection as CSV...";
inline constexpr const char* kProjectionCsvCaption = "Save the projection as a CSV file";
inline constexpr const char* kProjectionCsvName = "projection.csv";
inline constexpr const char* kProjectionCsvWritten = "The projection is in the CSV file %1.";

// File, "Save plan..." and "Open plan...": the page's plan as a file beside the report.
inline constexpr const char* kSavePlan = "Save p&lan...";
inline constexpr const char* kOpenPlan = "Open pla&n...";
inline constexpr const char* kSavePlanCaption = "Save the plan of the Next turn page";
inline constexpr const char* kOpenPlanCaption = "Open a plan for the Next turn page";
// Qt splits the filters at the double semicolons.
inline constexpr const char* kPlanFilter = "Plans (*.plan.json);;JSON files (*.json);;All files (*)";
// Replaces the report's last extension when a file name is suggested, so it carries its own
// leading dot.
inline constexpr const char* kPlanSuffix = ".plan.json";
inline constexpr const char* kPlanSaved = "The plan is in the file %1.";
inline constexpr const char* kPlanOverReport =
    "The plan is not saved over the report it is made on: choose another file name.";
inline constexpr const char* kCannotReadPlan = "Cannot read the plan %1: %2";
inline constexpr const char* kNotAPlan = "The file %1 is no plan: %2";
inline constexpr const char* kPlanTooLarge = "it is larger than a plan can be";
// %1 is the file and %2 the number of skipped edits.
inline constexpr const char* kPlanEditsSkipped =
    "The plan %1 is open; %2 of its edits could not be made on this report and are listed as skipped.";

// A stock that runs out within this many turns is shown in red.
inline constexpr int kSoonTurns = 3;

} // namespace zm::shell
