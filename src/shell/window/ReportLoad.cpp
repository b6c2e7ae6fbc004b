// The main window's load with its progress window, and the settings and
// recent files it keeps.
#include "shell/window/ReportLoad.h"

#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/dialogs/Form2.h"
#include "shell/window/BusyPointer.h"

#include <QAction>
#include <QDir>
#include <QWidget>

#include <filesystem>

namespace zm::shell {

// The progress window and the menu switches of a load as the core reports them.
class ReportLoad::LoadProgress final : public LoadObserver {
public:
    explicit LoadProgress(ReportLoad& load) : load_(load) {}
    void ProgressShown(bool shown) override {
        if (shown) {
            load_.Form2->ShowProgress();
        } else {
            load_.Form2->CloseProgress();
        }
    }
    void ProgressCaption(std::string_view caption) override { load_.Form2->SetCaption(Text(caption)); }
    void ProgressGauge(int value) override { load_.Form2->SetGauge(value); }
    void FileOpened() override { load_.services_.fileOpened(); }
    void Warning(const std::string& message) override {
        load_.services_.dialogs.Error(&load_.services_.window, QString::fromStdString(message));
    }

private:
    ReportLoad& load_;
};

// The settings commands' messages as message dialogs over the main window.
class ReportLoad::DialogMessages final : public SettingsMessages {
public:
    explicit DialogMessages(ReportLoad& load) : load_(load) {}
    void Information(const std::string& message) override {
        load_.services_.dialogs.Information(&load_.services_.window, QString::fromStdString(message));
    }
    void Error(const std::string& message) override {
        load_.services_.dialogs.Error(&load_.services_.window, QString::fromStdString(message));
    }

private:
    ReportLoad& load_;
};

// The window, dialogs and memory probe are held by reference, so they must outlive this object.
// Form2 stays null until SetProgressWindow, which must come before the first load.
ReportLoad::ReportLoad(Services services) : services_(std::move(services)) {}

void ReportLoad::ReadSettings(const QString& startupDir) {
    startupDir_ = FileNameBytes(startupDir.isEmpty() ? QDir::currentPath() : startupDir);
    // From here on settings_ holds a value, which the other methods take as the sign that the
    // settings may be used. startupDir_ is set first because the session is built from it.
    settings_.emplace(startupDir_, services_.settingsWrite);
    DialogMessages messages(*this);
    settings_->ReadSettings(messages);
    UpdateRecentItems();
}

std::string ReportLoad::DialogFolder(const std::string& reportFileName) const {
    // For "/games/t12/report.txt" this is "/games/t12"; a bare "report.txt" or an empty name has
    // no parent folder, so the start-up directory is returned.
    const std::string folder = std::filesystem::path(reportFileName).parent_path().string();
    return folder.empty() ? startupDir_ : folder;
}

LoadOptions ReportLoad::Options() const {
    LoadOptions options;
    options.AirFactoryProduction = settings_ ? settings_->AirFactoryProduction() : 0;
    return options;
}

void ReportLoad::UpdateRecentItems() {
    // Before the settings are read the two menu items keep the text and state they have.
    if (!settings_) return;
    for (int i = 0; i < 2; ++i) {
        const RecentFileItem recent = settings_->RecentFile(i);
        // The whole name, each "&" shown as itself.
        QAction* item = services_.recentItems[static_cast<std::size_t>(i)];
        item->setText(LiteralCaption(FileNameText(recent.Caption)));
        item->setEnabled(recent.Enabled);
    }
}

std::optional<LoadedTurn> ReportLoad::LoadWithProgress(const std::string& fileName) {
    // The observer lives on the stack for this one call and passes the core's reports on to Form2,
    // the dialogs and the fileOpened callback.
    LoadProgress progress(*this);
    LoadServices services{progress, services_.memory};
    const LoadOptions options = Options();
    std::optional<LoadedTurn> loaded;
    QString failure;
    {
        // The inner block ends this object's life before the error dialog below opens.
        BusyPointer busy(services_.window);
        try {
            // If this throws, loaded stays empty, and that alone marks the failure for the code
            // below and for the caller.
            loaded = zm::LoadTurnFile(fileName, options, services);
        } catch (const std::exception& e) {
            // UserError carries the exact message; anything else the system's.
            failure = QString::fromUtf8(e.what());
        }
        // Reached after a success and after a caught exception alike, so a load that breaks off
        // before reporting its progress as hidden leaves no progress window behind the message.
        Form2->CloseProgress();
    }
    if (!loaded) services_.dialogs.Error(&services_.window, failure);
    return loaded;
}

std::optional<std::string> ReportLoad::RecentFile(int index) const {
    if (!settings_) return std::nullopt;
    return settings_->RecentFile(index).Caption;
}

void ReportLoad::Remember(const std::string& fileName) {
    if (settings_) {
        DialogMessages messages(*this);
        settings_->UpdateRecentFiles(fileName, messages);
    }
    UpdateRecentItems();
}

void ReportLoad::ForgetIfGone(const std::string& fileName) {
    if (!settings_) return;
    std::error_code ec;
    // The name must equal a stored caption exactly; another spelling of the same path does not
    // count as listed.
    const bool listed = settings_->RecentFile(0).Caption == fileName || settings_->RecentFile(1).Caption == fileName;
    // symlink_status looks at a link itself, not its target, so a recent file that is a link with
    // a missing target still exists here and stays in the menu.
    if (listed && !std::filesystem::exists(std::filesystem::symlink_status(fileName, ec))) {
        DialogMessages messages(*this);
        settings_->ForgetRecentFile(fileName, messages);
        UpdateRecentItems();
    }
}

bool ReportLoad::Configure(bool tenPerTurn) {
    // With no settings read there is nothing to write, which is not reported as a failure.
    if (!settings_) return true;
    DialogMessages messages(*this);
    return settings_->Configure(tenPerTurn, messages);
}

} // namespace zm::shell
