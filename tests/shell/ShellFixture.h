// The GUI tests' fixture: the real program in a fresh start-up directory, with
// scripted dialogs, a recording printing side and helpers that find controls by
// their design names and read what they show.
#pragma once

#include "base/AtomicFile.h"
#include "report/LoadServices.h"
#include "shell/print/PrintingHandler.h"
#include "shell/window/ZolmarkManager.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QString>

class QPlainTextEdit;

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTableView;

namespace zm::shell::test {

// What the main window asked of printing.
class RecordingPrinting final : public PrintingHandler {
public:
    struct Call {
        ReportId report;
        QAction* menuItem;
        int selectedNetwork;
        std::vector<std::string> memo3;
    };
    void PrintReport(ReportId report, const PrintRequest& request) override;
    void PrintAllReports(const PrintRequest& request) override;
    void SaveReportAsPdf(ReportId report, const PrintRequest& request) override;
    void PreviewReport(ReportId report, const PrintRequest& request) override;
    void PrinterSetup(QWidget* parent, Dialogs& dialogs) override;

    std::vector<Call> calls;
    std::vector<ReportId> pdfs;
    int allReports = 0;
    std::vector<ReportId> previews;
    int setups = 0;
    // Runs inside PrintReport, as a report would.
    std::function<void(const PrintRequest&)> during;
};

// A whole grid as it shows: the headings, then the body rows, as UTF-8.
using GridTexts = std::vector<std::vector<std::string>>;
GridTexts TextsOf(const QTableView& grid);
std::string Utf8(const QString& text);

class ShellTest : public ::testing::Test {
public:
    ShellTest();
    ~ShellTest() override;

    std::string ConfigPath() const;
    void WriteConfig(const std::string& text) const;
    std::string Config() const;
    bool ConfigExists() const;

    // Builds the five windows and shows the main window (which reads the settings).
    void Start(const std::string& report = {});
    TForm1& Form1() { return program->Form1(); }

    QAction* Action(const char* name);
    template <class T>
    T* Control(const char* name) {
        T* control = Form1().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString LabelText(const char* name);
    GridTexts Grid(const char* name);
    // The "&AIC network map" page brought up, as the user does to read or edit the map.
    QPlainTextEdit* ShowMapMemo();
    std::vector<std::string> Memo3Lines();
    bool PagesVisible();

    // Runs `script` on the next modal dialog once it is open; it should close it.
    static void WhenModal(std::function<void(QWidget&)> script);

    // File, "&Open file" answered with `path` (empty: cancelled).
    void OpenFile(const QString& path);

    // A file in the start-up directory.
    QString WriteReport(const std::string& name, const std::string& text) const;

    std::string startupDir;
    ScriptedDialogs dialogs;
    PlentyOfMemory plenty;
    MemoryProbe* memory = &plenty;
    RecordingPrinting printing;
    PrintingHandler* printingHandler = &printing;
    WriteFunction settingsWrite = WriteAllToDescriptor;
    // How often the program asked the allocator to give freed memory back.
    int memoryGivenBack = 0;
    // Qt's settings store (the window's place) of this test only, never the user's.
    std::string qtSettingsDir;
    std::unique_ptr<ZolmarkManager> program;
};

// The sample report shipped with the program.
QString SampleReport();
// The sample through zolmark-report --json with `airFactoryProduction`.
std::string SampleJson(int airFactoryProduction);

} // namespace zm::shell::test
