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

// A report written to a PDF file: said once the file is complete.
inline constexpr const char* kPdfWritten = "%1 is in the PDF file %2.";
// The reports as the PDF message names them, in the order of ReportId.
inline constexpr const char* kReportNames[] = {"The Partisans & Security overview",
                                               "The AIC network map",
                                               "The IMDL & ADL overview",
                                               "The National summary",
                                               "The Network summary",
                                               "The Changes report",
                                               "The Projection",
                                               "The Team report"};

// Printer setup on a system without a printer.
inline constexpr const char* kNoPrinterInstalled =
    "No printer is installed on this computer. The reports can still be printed: each one is written to a PDF "
    "file that you choose, and File, Print report, All reports can write all five at once.";

// File, "Print report", "All reports...".
inline constexpr const char* kPrintAllCaption = "All reports";
inline constexpr const char* kPrintAllQuestion = "Print the five reports, every network included:";
inline constexpr const char* kOnePrintJob = "As one print job on %1";
inline constexpr const char* kNoPrinterChoice = "As one print job (no printer is installed)";
inline constexpr const char* kOnePdfFile = "Into one PDF file";
inline constexpr const char* kPdfFolder = "Into a folder, one PDF file a report";
inline constexpr const char* kAllReportsPdfName = "all-reports.pdf";
inline constexpr const char* kChooseFolderCaption = "The folder for the PDF files of the reports";
inline constexpr const char* kAllPrinted = "The five reports have been sent to the printer %1.";
inline constexpr const char* kAllInPdfFile = "The five reports are in the PDF file %1.";
inline constexpr const char* kAllInFolder = "The reports are in the folder %1: %2.";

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
