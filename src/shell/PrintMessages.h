// Every user-visible text of printing in the desktop program, spelled
// exactly: the PDF save dialog and the network print selection dialog. The
// report titles and closing messages are in printing/ReportTexts.h.
#pragma once

namespace zm::shell {

// Asked when the reports go to a PDF file (no system printer, or a PDF file
// chosen in Printer setup).
inline constexpr const char* kSavePdfCaption = "Save the report as a PDF file";
inline constexpr const char* kPdfFilter = "PDF files (*.pdf)";
// Between the country and the turn of a suggested PDF file name.
inline constexpr const char* kPdfNameTurn = "-turn-";

// TNetworkprint.
inline constexpr const char* kNetworkprintCaption = "Network print  - option screen";
inline constexpr const char* kNetworkListLabel = "AIC network list";
inline constexpr const char* kNetworksToPrintLabel = "Networks to be printed";
inline constexpr const char* kAddButton = "&Add";
inline constexpr const char* kAddAllButton = "A&dd all";
inline constexpr const char* kRemoveButton = "&Remove";
inline constexpr const char* kRemoveAllButton = "Re&move all";
inline constexpr const char* kOkButton = "OK";
inline constexpr const char* kCancelButton = "Cancel";
inline constexpr const char* kNetworkprintInstructionsTitle = "Instructions:";
inline constexpr const char* kNetworkprintInstructions =
    "Select 'Add' for all networks that you want to print out (or select 'Add all') and then choose OK to "
    "print them. You can also de-select networks using 'Remove' and 'Remove All'.";

} // namespace zm::shell
