// The settings file config.zol: five lines holding the AIR factory production
// rule and the two most recently loaded report files; reading it, and writing it
// again in one step so that a failed write never loses the old file.
#pragma once

#include "base/AtomicFile.h"
#include "base/Figure.h"
#include "settings/Messages.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zm {

struct SettingsLines {
    // Lines 1 to 5; a missing line reads as empty text, lines after the fifth
    // are never read.
    std::array<std::string, 5> Lines;

    // Line 2 with the integer conversion (not cleaned). Throws UserError
    // "'%s' is not a valid integer value", the text cut as ShownText cuts it.
    Figure AirFactoryProduction() const;

    bool operator==(const SettingsLines&) const = default;
};

// Settings text as a message shows it: at most kShownTextLength characters,
// the last of a longer text "…" (Windows-1252).
inline constexpr std::size_t kShownTextLength = 64;
std::string ShownText(std::string_view text);

// Splits settings text into its first five lines. A line ends at a carriage
// return (with a line feed right after it) or at a line feed; a Ctrl-Z ends the
// text. Lines are kept whole, however long.
SettingsLines ParseSettings(std::string_view text);

// At most this many bytes of the file are read: five lines of which two are
// file names of up to 4096 bytes each.
inline constexpr std::size_t kSettingsReadLimit = 10 * 1024;

// Reads the file (a regular file, or a link to one; opening never waits).
// Throws UserError with the system's message when it cannot be read.
SettingsLines ReadSettingsFile(const std::string& path);

// The five lines as the file holds them, each ended by carriage return and line feed.
std::string SettingsText(const SettingsLines& settings);

// "[AIR FACTORIES]", the production rule, "[FILES]" and the two recent-file lines.
SettingsLines MakeSettings(Figure airFactoryProduction, std::string recent1, std::string recent2);

// The file a first run creates: 20 points per AIR factory and no recent files.
SettingsLines FirstRunSettings();

// Rewrites the whole file atomically (a temporary file beside it, then a rename).
// A link is followed: its target is rewritten, in the target's folder. A file
// that may be written in a folder that may not is written in place; returns
// true then. Throws UserError with the system's message; the old file is then
// unchanged (but for a failure part-way through a write in place).
bool WriteSettingsFile(const std::string& path, const SettingsLines& settings,
                       const WriteFunction& write = WriteAllToDescriptor);

} // namespace zm
