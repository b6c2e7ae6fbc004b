// Every user-visible text of report reading and the load, spelled exactly.
#pragma once

#include <string_view>

namespace zm {

inline constexpr std::string_view kNotAValidIntegerSuffix = " is not a valid integer value";
inline constexpr std::string_view kNotAResultFile =
    "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ?";
inline constexpr std::string_view kOutOfMemory = "Your computer is out of memory. Please quit the program.";
// A load or an export that ran out of memory ends with this message.
inline constexpr std::string_view kMemoryExhausted = "Out of memory.";
// A report refused before the load because it would not fit: the megabytes it
// needs and those the system has free.
inline constexpr std::string_view kNotEnoughMemory =
    "Not enough memory to load this report: it needs about %1 MB, and %2 MB are available.";
inline constexpr std::string_view kProcessingFile = "Processing file...";
inline constexpr std::string_view kConstructingMap = "Constructing AIC network map...";
inline constexpr std::string_view kApplicationTitle = "Zolmark! Manager";
// The marker that line 2 of every result file carries.
inline constexpr std::string_view kResultFileMarker = "ZOLMARK";

} // namespace zm
