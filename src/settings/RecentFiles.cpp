// The recent-file list of the settings file.
#include "settings/RecentFiles.h"

namespace zm {

bool AddRecentFile(SettingsLines& settings, const std::string& reportFileName) {
    std::string& recent1 = settings.Lines[3];
    std::string& recent2 = settings.Lines[4];
    if (reportFileName == recent2 || reportFileName == recent1) return false;
    recent2 = std::move(recent1);
    recent1 = reportFileName;
    return true;
}

} // namespace zm
