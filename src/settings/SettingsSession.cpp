// The running program's settings and the commands that read and write config.zol.
#include "settings/SettingsSession.h"

#include "base/UserError.h"
#include "settings/Messages.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <utility>

namespace zm {

SettingsSession::SettingsSession(const std::string& startupDir, WriteFunction write)
    : path_((std::filesystem::path(startupDir) / kSettingsFileName).string()),
      write_(std::move(write)), recent_{{std::string(kRecentFileDesignCaption)},
                                        {std::string(kRecentFileDesignCaption)}} {}

void SettingsSession::ReadSettings(SettingsMessages& messages) {
    std::error_code ec;
    // A name that exists in any form (a directory, a dangling link) is read and its
    // error shown, rather than taken for a first run and overwritten.
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
        try {
            const SettingsLines settings = ReadSettingsFile(path_);
            const Figure value = settings.AirFactoryProduction();
            airFactoryProduction_ = value;
            tenPerTurn_ = value != 20;
            for (int i = 0; i < 2; ++i) recent_[i] = {settings.Lines[3 + i], true};
        } catch (const UserError& e) {
            messages.Error(e.what());
        }
        return;
    }

    firstRun_ = true;
    messages.Information(std::string(kFirstRunMessage));
    try {
        Write(FirstRunSettings(), messages);
    } catch (const UserError& e) {
        messages.Error(e.what());
    }
    // Held even when the file could not be written: a start-up directory the
    // program cannot write to must not leave AIR factories producing nothing.
    airFactoryProduction_ = 20;
    tenPerTurn_ = false;
    for (Entry& entry : recent_) entry = {std::string(kNoRecentFile), true};
}

std::string SettingsSession::LineFor(const Entry& entry) {
    return entry.known ? entry.caption : std::string(kNoRecentFile);
}

bool SettingsSession::Configure(bool tenPerTurn, SettingsMessages& messages) {
    const Figure value = tenPerTurn ? 10 : 20;
    try {
        Write(MakeSettings(value, LineFor(recent_[0]), LineFor(recent_[1])), messages);
    } catch (const UserError& e) {
        messages.Error(e.what());
        return false;
    }
    airFactoryProduction_ = value;
    return true;
}

void SettingsSession::UpdateRecentFiles(const std::string& reportFileName, SettingsMessages& messages) {
    try {
        SettingsLines settings = ReadSettingsFile(path_);
        const bool changed = AddRecentFile(settings, reportFileName);
        Write(settings, messages);
        if (changed) {
            for (int i = 0; i < 2; ++i) recent_[i] = {settings.Lines[3 + i], true};
        }
    } catch (const UserError& e) {
        messages.Error(e.what());
    }
}

void SettingsSession::ForgetRecentFile(const std::string& reportFileName, SettingsMessages& messages) {
    // The items as the file's list becomes, also when the file cannot be rewritten.
    if (recent_[0].caption == reportFileName) {
        recent_[0] = std::move(recent_[1]);
        recent_[1] = {std::string(kNoRecentFile), true};
    } else if (recent_[1].caption == reportFileName) {
        recent_[1] = {std::string(kNoRecentFile), true};
    }
    try {
        SettingsLines settings = ReadSettingsFile(path_);
        if (RemoveRecentFile(settings, reportFileName)) Write(settings, messages);
    } catch (const UserError& e) {
        messages.Error(e.what());
    }
}

void SettingsSession::Write(const SettingsLines& settings, SettingsMessages& messages) {
    if (WriteSettingsFile(path_, settings, write_) && !toldInPlace_) {
        toldInPlace_ = true;
        messages.Information(std::string(kWrittenInPlace));
    }
}

RecentFileItem SettingsSession::RecentFile(int item) const {
    const Entry& entry = recent_[item == 0 ? 0 : 1];
    return {entry.caption, entry.known && entry.caption != kNoRecentFile};
}

} // namespace zm
