// The recent-file list of the settings file: lines 4 (most recent) and 5.
#pragma once

#include "settings/SettingsFile.h"

#include <string>

namespace zm {

// Records a loaded report in the list. A name already on line 4 or 5 (the whole
// text, case-sensitive) leaves the list as it is, in its order; any other name
// becomes line 4, line 4 moves to line 5 and line 5 is dropped. Lines 1 to 3
// are kept. Returns whether the list changed.
bool AddRecentFile(SettingsLines& settings, const std::string& reportFileName);

// Takes a name off the list (a file that is gone can never be opened again):
// line 5 moves up when line 4 goes, and the freed line holds "(empty)".
// Returns whether the list changed.
bool RemoveRecentFile(SettingsLines& settings, const std::string& reportFileName);

} // namespace zm
