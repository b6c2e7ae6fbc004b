// Every user-visible text of the Qt canvas, spelled exactly.
#pragma once

#include <string_view>

namespace zm {

// %1: the printer's name.
inline constexpr std::string_view kPrinterCannotBeOpened = "The printer %1 cannot be opened.";
// %1: the file's name.
inline constexpr std::string_view kPdfCannotBeWritten = "The PDF file %1 cannot be written.";
// Before a PDF file's name and the system's reason.
inline constexpr std::string_view kCannotWritePdf = "Cannot write the PDF file";
inline constexpr std::string_view kJobNotFinished = "The printer could not finish the document.";
inline constexpr std::string_view kNoNewPage = "The printer could not start a new page.";

} // namespace zm
