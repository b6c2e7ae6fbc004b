// Every user-visible text of the desktop program's windows, spelled exactly.
// The load's own messages are in report/Messages.h, the settings file's in
// settings/Messages.h, the README text in ReadmeText.h.
#pragma once

namespace zm::shell {

// The main window (its title label is the application title); "&" marks an
// access key, "&&" a literal "&".

inline constexpr const char* kFileMenu = "&File";
inline constexpr const char* kOpenFile = "&Open file";
inline constexpr const char* kCompareWithEarlier = "Co&mpare with earlier turn\u2026";
inline constexpr const char* kCompareDialogCaption = "Compare with earlier turn";
inline constexpr const char* kPrintChanges = "&Changes";
// The kinds of field the changed cities can be narrowed to.
inline constexpr const char* kAllFields = "All fields";
inline constexpr const char* kLevelsAndTroops = "Levels, troops and people";
inline constexpr const char* kStockFields = "Stocks";
inline constexpr const char* kFactoryFields = "Factories";
inline constexpr const char* kSameTurn = "Note: both reports are of the same turn.";
inline constexpr const char* kSameTurnNothingChanged =
    "Note: both reports are of the same turn and hold the same figures (a report compared with itself).";
inline constexpr const char* kChangesPage = "C&hanges";
inline constexpr const char* kPrintReport = "&Print report";
inline constexpr const char* kPrintPartisansSec = "&Partisans && Sec.";
inline constexpr const char* kPrintAicNetworkMap = "&AIC network map";
inline constexpr const char* kPrintImdlAdl = "&IMDL && ADL";
inline constexpr const char* kPrintNatSummary = "&National summary";
inline constexpr const char* kPrintNetworkSummary = "Net&work summary...";
inline constexpr const char* kPrintAllReports = "A&ll reports...";
inline constexpr const char* kPrintPreview = "Print pre&view...";
inline constexpr const char* kPrintsReportOrder =
    "The reports print every city in the order of the report, however a page is sorted or filtered";
inline constexpr const char* kExportMenu = "E&xport";
inline constexpr const char* kPagesAsCsv = "Pages as &CSV...";
inline constexpr const char* kCsvFolderCaption = "Pages as CSV: the folder of the files";
inline constexpr const char* kCsvWritten =
    "The pages are in the files cities.csv, national.csv, networks.csv and network-members.csv in %1.";
inline constexpr const char* kPrinterSetup = "Printer &setup";
inline constexpr const char* kConfigure = "&Configure";
inline constexpr const char* kConfigureShortcut = "Ctrl+F3";
inline constexpr const char* kExit = "&Exit";
inline constexpr const char* kExitShortcut = "Ctrl+X";
inline constexpr const char* kEditMenu = "&Edit";
inline constexpr const char* kCopy = "&Copy";
inline constexpr const char* kCopyPage = "Copy &page";
inline constexpr const char* kCopyAsNumbers = "Copy as n&umbers";
inline constexpr const char* kFindCity = "&Find city...";
inline constexpr const char* kFindNext = "Find &next";
inline constexpr const char* kNextPage = "Next page";
inline constexpr const char* kPreviousPage = "Previous page";
inline constexpr const char* kViewMenu = "&View";
inline constexpr const char* kHelpMenu = "&Help";
inline constexpr const char* kViewReadme = "View README.ZOL";
inline constexpr const char* kAbout = "&About";

inline constexpr const char* kPartisansPage = "&Partisans && Sec.";
inline constexpr const char* kAicMapPage = "&AIC network map";
inline constexpr const char* kImdlAdlPage = "&IMDL && ADL";
inline constexpr const char* kNationalPage = "&National summary";
inline constexpr const char* kNetworkPage = "Network &summary";

inline constexpr const char* kInstructions = "Instructions:";
inline constexpr const char* kSecurityInstructions =
    "In the BUILD column you find the recommended quantity of security troops to be built next turn. "
    "Negative numbers indicate disbanding of troops.";
inline constexpr const char* kSecurityTrainingLevel = "Security training level:";
inline constexpr const char* kMapHeadings = "AIC1          AIC2          AIC3";
inline constexpr const char* kDefenceInstructions =
    "The BUILD columns show possible increase in the IMDL or ADL level for next turn. When the IMDL level "
    "can be increased, the ADL level always can be increased instead, if you prefer.";
inline constexpr const char* kOneLevelPerTurn = "NB: Only one level can  be increased per turn ! ";
inline constexpr const char* kEmploymentHint = "Total employment versus population";
inline constexpr const char* kEmployment = "Employment:";
inline constexpr const char* kCountryHint = "Country name + turn no.";
inline constexpr const char* kBasesHint = "This is the total of all air & naval base levels";
inline constexpr const char* kBases = "Bases:";
inline constexpr const char* kAirBases = "Air";
inline constexpr const char* kNavalBases = "Naval";
inline constexpr const char* kSubsBases = "Subs";
inline constexpr const char* kNetworkHint = "Choose a network from the list";
inline constexpr const char* kSelectNetwork = "Select network:";

// The filters above the city grids; they choose the rows shown, never the rows printed.
inline constexpr const char* kFilterCaption = "Sho&w:";
inline constexpr const char* kFilterPlaceholder = "Part of a city name";
inline constexpr const char* kAllCities = "All cities";
inline constexpr const char* kBuildNotZero = "BUILD not 0";
inline constexpr const char* kCanRaiseImdl = "Can raise IMDL";
inline constexpr const char* kCanRaiseAdl = "Can raise ADL";
inline constexpr const char* kInNetwork = "In network %1";

// The find bar.
inline constexpr const char* kFindCaption = "Find cit&y:";
inline constexpr const char* kFindPlace = "%1 of %2: %3";
inline constexpr const char* kFindNothing = "No city of that name";
// A place of one of several cities whose names hold the text typed.
inline constexpr const char* kFindCityOnPage = "%1 on %2";
inline constexpr const char* kFindClearedFilter = "The filter was cleared to show the city found";
inline constexpr const char* kFindPartisans = "Partisans & Sec.";
inline constexpr const char* kFindMap = "AIC network map";
inline constexpr const char* kFindImdlAdl = "IMDL & ADL";
inline constexpr const char* kFindNetwork = "Network summary";

// Message dialogs.
inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kInformationCaption = "Information";

// The open dialogs. The first filter lists the reports: the names without an
// extension, as the game names them, and the ".txt" copies a mail program saves.
inline constexpr const char* kOpenDialogCaption = "Open";
inline constexpr const char* kReportsPattern = "*. *.txt";
inline constexpr const char* kReportFilesFilters = "Zolmark! reports (*. *.txt);;All files (*)";

// The Configure dialog.
inline constexpr const char* kConfigureCaption = "Configure";
inline constexpr const char* kAirFactoryProduction = "Air factory production";
inline constexpr const char* kTenPerTurn = "10 per turn";
inline constexpr const char* kTwentyPerTurn = "20 per turn";
inline constexpr const char* kConfigureInstructions =
    "This option is available for compatibility between different versions of Zolmark! Please select the "
    "correct option before using the program for the first time.";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";

// The About box.
inline constexpr const char* kAboutCaption = "About";
// The product name is the application title; %1 the version number.
inline constexpr const char* kVersion = "version %1";
inline constexpr const char* kCredit = "Written by the Zolmark! Manager developers";
inline constexpr const char* kDevelopmentTool = "Built in C++20 with the Qt 6 toolkit.";
inline constexpr const char* kContact = "Questions and ideas are welcome in the project's issue tracker.";
inline constexpr const char* kRights = "Free to use and to pass on, without any warranty.";

// The README viewer.
inline constexpr const char* kReadmeCaption = "README.ZOL";
inline constexpr const char* kReadmeOk = "&OK";

// A load of many reports in the background (the Trends and Team windows).
inline constexpr const char* kCancelLoad = "Cancel";
inline constexpr const char* kLoadStarting = "Loading the reports\u2026";
inline constexpr const char* kLoadingFile = "Loaded %1 of %2: %3";

// Command-line help.
inline constexpr const char* kCommandLineDescription =
    "Shows the pages of a Zolmark! turn result file: security builds, IMDL and ADL, the national summary, "
    "the AIC network map and the networks.";
inline constexpr const char* kReportArgument = "REPORT";
inline constexpr const char* kReportArgumentHelp = "A turn result file to open at start-up.";
inline constexpr const char* kOneReport = "only one REPORT can be opened";

} // namespace zm::shell
