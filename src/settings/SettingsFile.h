// The settings file config.zol: five lines holding the AIR factory production
// rule and the two most recently loaded report files; reading it, and writing it
// again in one step so that a failed write never loses the old file.
#pragma once

#include "base/Figure.h"
#include "settings/AtomicFile.h"
#include "settings/Messages.h"

#include <array>
#include <string>
#include <string_view>

namespace zm {

struct SettingsLines {
    // Lines 1 to 5; a missing line reads as empty text, lines after the fifth
    // are never read.
    std::array<std::string, 5> Lines;

    // Line 2 with the integer conversion (not cleaned). Throws LoadError
    // "'%s' is not a valid integer value".
    Figure AirFactoryProduction() const;

    bool operator==(const SettingsLines&) const = default;
};

// Splits settings text into its first five lines. A line ends at a carriage
// return (with a line feed right after it) or at a line feed; a Ctrl-Z ends the
// text. Lines are kept whole, however long.
SettingsLines ParseSettings(std::string_view text);

// Reads the file. Throws LoadError with the system's message when it cannot be
// read.
SettingsLines ReadSettingsFile(const std::string& path);

// The five lines as the file holds them, each ended by carriage return and line feed.
std::string SettingsText(const SettingsLines& settings);

// "[AIR FACTORIES]", the production rule, "[FILES]" and the two recent-file lines.
SettingsLines MakeSettings(Figure airFactoryProduction, std::string recent1, std::string recent2);

// The file a first run creates: 20 points per AIR factory and no recent files.
SettingsLines FirstRunSettings();

// Rewrites the whole file atomically (a temporary file beside it, then a rename).
// Throws LoadError with the system's message; the old file is then unchanged.
void WriteSettingsFile(const std::string& path, const SettingsLines& settings,
                       const WriteFunction& write = WriteAllToDescriptor);

} // namespace zm
