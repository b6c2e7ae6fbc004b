// The recent-file list of the settings file.
#include "settings/RecentFiles.h"

#include "settings/Messages.h"

namespace zm {

// Both functions shift strings between Lines[3] and Lines[4] in memory only and touch no file;
// true tells the caller that the settings now differ.
bool AddRecentFile(SettingsLines& settings, const std::string& reportFileName) {
    std::string& recent1 = settings.Lines[3];
    std::string& recent2 = settings.Lines[4];
    if (reportFileName == recent2 || reportFileName == recent1) return false;
    recent2 = std::move(recent1);
    recent1 = reportFileName;
    return true;
}

bool RemoveRecentFile(SettingsLines& settings, const std::string& reportFileName) {
    std::string& recent1 = settings.Lines[3];
    std::string& recent2 = settings.Lines[4];
    if (reportFileName == recent1) {
        // The move leaves recent2 with an unspecified value, so the assignment after the branches
        // must run in this case too.
        recent1 = std::move(recent2);
    } else if (reportFileName != recent2) {
        return false;
    }
    recent2 = kNoRecentFile;
    return true;
}

} // namespace zm
