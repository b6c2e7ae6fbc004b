// The load of a report file as the main window runs it: the progress window,
// the hourglass, a failure shown as a message; and the running program's
// settings with the two recent files of File, read when the window is first
// shown and rewritten after each load.
#pragma once

#include "base/AtomicFile.h"
#include "load/ReportLoader.h"
#include "report/LoadServices.h"
#include "settings/SettingsSession.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

namespace zm::shell {

class Dialogs;
class TForm2;

class ReportLoad {
public:
    struct Services {
        // The main window: the parent of the messages, and its pointer the hourglass.
        QWidget& window;
        Dialogs& dialogs;
        MemoryProbe& memory;
        // How the settings file's bytes are written.
        WriteFunction settingsWrite;
        // The file menu's two recent files (exfile1, exfile2).
        std::array<QAction*, 2> recentItems;
        // The core opened the report: the menu switches of a load.
        std::function<void()> fileOpened;
    };

    explicit ReportLoad(Services services);

    // The progress window, made right after the main window.
    void SetProgressWindow(TForm2* form2) { Form2 = form2; }

    // When the window is first shown: the start-up directory (the current
    // directory when empty) and ReadSettings.
    void ReadSettings(const QString& startupDir);
    // The running program's settings; null until the window was first shown.
    const SettingsSession* Settings() const { return settings_ ? &*settings_ : nullptr; }
    const std::string& StartupDir() const { return startupDir_; }
    // Where the file dialogs open: the folder of the report shown (its name as
    // the file system holds it), else the start-up directory.
    std::string DialogFolder(const std::string& reportFileName) const;
    // The AIR factory production the settings give (0 before they are read).
    LoadOptions Options() const;

    // A load with the progress window; a failure is shown and gives nothing.
    std::optional<LoadedTurn> LoadWithProgress(const std::string& fileName);
    // The name recent file `index` (0 or 1) opens; empty before the settings are read.
    std::optional<std::string> RecentFile(int index) const;
    // A report shown: it becomes the first recent file.
    void Remember(const std::string& fileName);
    // A load failed: a recent file that is gone can never be opened, and the
    // menu stops offering it.
    void ForgetIfGone(const std::string& fileName);
    // OK in the Configure dialog: writes the settings file; false when it cannot.
    bool Configure(bool tenPerTurn);

private:
    class LoadProgress;
    class DialogMessages;

    void UpdateRecentItems();

    Services services_;
    TForm2* Form2 = nullptr;
    std::optional<SettingsSession> settings_;
    std::string startupDir_;
};

} // namespace zm::shell
