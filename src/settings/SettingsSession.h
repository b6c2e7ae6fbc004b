// The settings as the running program holds them, and the three commands that
// read and write the settings file: the start-up read (with the first run), OK in
// the Configure dialog and the recent-file update at the end of a load. Plain
// C++: the shell shows the state in its menus and dialog and shows the messages.
#pragma once

#include "base/AtomicFile.h"
#include "base/Figure.h"
#include "settings/SettingsFile.h"

#include <string>

namespace zm {

// Where the commands show their messages (message dialogs with one OK button).
class SettingsMessages {
public:
    virtual ~SettingsMessages() = default;
    virtual void Information(const std::string& message) = 0;
    virtual void Error(const std::string& message) = 0;
};

// One recent-file menu item.
struct RecentFileItem {
    // The whole file name, "(empty)", or "[empty]" while the settings file has
    // not been read.
    std::string Caption;
    bool Enabled = false;
};

class SettingsSession {
public:
    // The settings file is config.zol in `startupDir`.
    explicit SettingsSession(const std::string& startupDir, WriteFunction write = WriteAllToDescriptor);

    const std::string& Path() const { return path_; }

    // Start-up. An existing file gives the production rule and the recent files;
    // a line 2 that is not a number, or a file that cannot be read, shows the
    // error and leaves everything as it was. Without a file (first run) the
    // first-run message is shown and the first-run file written; when it cannot
    // be written the error is shown and the first-run values hold all the same.
    void ReadSettings(SettingsMessages& messages);

    // OK in the Configure dialog: rewrites the whole file with 10 or 20 and the
    // two recent files. Returns false, with the error shown and the production
    // rule unchanged, when the file cannot be written.
    bool Configure(bool tenPerTurn, SettingsMessages& messages);

    // The end of a successful load: records the report in the file's list. The
    // recent-file items stay as they are when the file cannot be read or
    // rewritten; another report can be opened from them either way.
    void UpdateRecentFiles(const std::string& reportFileName, SettingsMessages& messages);

    // A recent file that could not be opened and no longer exists: taken off
    // the file's list and the items, so that the menu offers it no more.
    void ForgetRecentFile(const std::string& reportFileName, SettingsMessages& messages);

    // Whether ReadSettings found no settings file (and showed the first-run message).
    bool FirstRun() const { return firstRun_; }
    // Points per AIR factory: 0 until the settings file has been read.
    Figure AirFactoryProduction() const { return airFactoryProduction_; }
    // Whether the Configure dialog should show "10 per turn" (RadioButton1): any
    // value read other than 20. False at design.
    bool TenPerTurn() const { return tenPerTurn_; }
    // Item 0 is exfile1, item 1 exfile2.
    RecentFileItem RecentFile(int item) const;

private:
    struct Entry {
        std::string caption;
        bool known = false; // read from, or written to, the settings file
    };
    // What OK writes for an entry: a name never read writes as "(empty)".
    static std::string LineFor(const Entry& entry);
    // Rewrites the file; the first write in place of the session says so.
    void Write(const SettingsLines& settings, SettingsMessages& messages);

    std::string path_;
    WriteFunction write_;
    Figure airFactoryProduction_ = 0;
    bool tenPerTurn_ = false;
    Entry recent_[2];
    bool firstRun_ = false;
    bool toldInPlace_ = false;
};

} // namespace zm
