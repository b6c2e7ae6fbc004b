// The settings file config.zol: five lines holding the AIR factory production
// rule and the two most recently loaded report files.
#pragma once

#include "cities/CityRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace zm {

inline constexpr std::string_view kSettingsFileName = "config.zol";

struct SettingsLines {
    // Lines 1 to 5; a missing line reads as empty text, lines after the fifth
    // are never read.
    std::array<std::string, 5> Lines;

    // Line 2 with the integer conversion (not cleaned). Throws LoadError
    // "'%s' is not a valid integer value".
    Figure AirFactoryProduction() const;
};

// Splits settings text into its first five lines. A line ends at a carriage
// return (with a line feed right after it) or at a line feed; a Ctrl-Z ends the
// text. Lines are kept whole, however long.
SettingsLines ParseSettings(std::string_view text);

// Reads the file. Throws LoadError with the system's message when it cannot be
// read.
SettingsLines ReadSettingsFile(const std::string& path);

} // namespace zm
