// Every user-visible text of the settings file, spelled exactly.
#pragma once

#include <string_view>

namespace zm {

inline constexpr std::string_view kSettingsFileName = "config.zol";
inline constexpr std::string_view kAirFactoriesHeading = "[AIR FACTORIES]";
inline constexpr std::string_view kFilesHeading = "[FILES]";
// A recent-file line that holds no file.
inline constexpr std::string_view kNoRecentFile = "(empty)";
// The recent-file items' caption until the settings file has been read.
inline constexpr std::string_view kRecentFileDesignCaption = "[empty]";

inline constexpr std::string_view kFirstRunMessage =
    "When you run this program for the first time, your configuration file does not exist yet. "
    "Please select configure from the File menu BEFORE opening your file.";

// The system's I/O error messages: the file name and the system's reason follow.
inline constexpr std::string_view kCannotReadSettings = "Cannot read the settings file";
inline constexpr std::string_view kCannotWriteSettings = "Cannot write the settings file";
// The reason given for a settings file that is a pipe, a device or a socket.
inline constexpr std::string_view kNotARegularFile = "it is not a regular file";
// Shown once a session, the first time the settings file is written in place.
inline constexpr std::string_view kWrittenInPlace =
    "The settings file is written in place: its folder cannot be written to, so a failure while it is written "
    "may leave it incomplete.";

} // namespace zm
