// The GUI tests' fixture.
#include "shell/ShellFixture.h"

#include "cli/ReportCli.h"
#include "shell/common/DisplayText.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm::shell::test {

// Runs the whole program inside a test with its surroundings replaced: printing is recorded, file
// dialogs take queued answers, and the configuration and Qt settings live in temporary folders
// that go away with the fixture. A test writes its configuration, calls Start to build the window,
// and only then looks up actions and widgets by name. OpenFile loads a report through the menu,
// and WhenModal must be armed before the step that opens a dialog. A print is recorded before the
// during hook runs, with the map's lines copied, so the record outlives the request.
void RecordingPrinting::PrintReport(ReportId report, const PrintRequest& request) {
    calls.push_back({report, request.menuItem, request.selectedNetwork,
                     request.pages != nullptr ? request.pages->Memo3.ToVector() : std::vector<std::string>{}});
    if (during) during(request);
}

void RecordingPrinting::PrintAllReports(const PrintRequest&) { ++allReports; }

// Like the preview, this keeps only which report was asked for and does not run the during hook.
void RecordingPrinting::SaveReportAsPdf(ReportId report, const PrintRequest&) { pdfs.push_back(report); }

void RecordingPrinting::PreviewReport(ReportId report, const PrintRequest&) { previews.push_back(report); }

void RecordingPrinting::PrinterSetup(QWidget*, Dialogs&) { ++setups; }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Row 0 holds the column headings, so model row r is found at r + 1: a table of 3 rows gives 4
// entries.
GridTexts TextsOf(const QTableView& grid) {
    const QAbstractItemModel& model = *grid.model();
    GridTexts texts(1);
    for (int c = 0; c < model.columnCount(); ++c) {
        texts[0].push_back(Utf8(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<std::string>& row = texts.emplace_back();
        for (int c = 0; c < model.columnCount(); ++c) row.push_back(Utf8(model.index(r, c).data().toString()));
    }
    return texts;
}

ShellTest::ShellTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zm-shell-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer it is given, which is why the pattern is a
    // modifiable string.
    startupDir = ::mkdtemp(pattern.data());
    std::string settingsPattern = (std::filesystem::temp_directory_path() / "zm-shell-qt-XXXXXX").string();
    qtSettingsDir = ::mkdtemp(settingsPattern.data());
    // Applies to the whole process, but only to QSettings objects created afterwards, so it has to
    // happen before Start.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(qtSettingsDir));
}

ShellTest::~ShellTest() {
    // The window goes first, while its folders still exist. The removal then reports through ec
    // instead of throwing out of a destructor.
    program.reset();
    std::error_code ec;
    std::filesystem::remove_all(startupDir, ec);
    std::filesystem::remove_all(qtSettingsDir, ec);
}

std::string ShellTest::ConfigPath() const { return startupDir + "/config.zol"; }

void ShellTest::WriteConfig(const std::string& text) const { std::ofstream(ConfigPath(), std::ios::binary) << text; }

// A missing file reads as an empty string, just like an empty one; ConfigExists tells the two
// apart.
std::string ShellTest::Config() const {
    std::ifstream in(ConfigPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ShellTest::ConfigExists() const { return std::filesystem::exists(ConfigPath()); }

void ShellTest::Start(const std::string& report) {
    // The services are put together here, so changes to printingHandler or settingsWrite belong
    // before this call. On a second Start the new program is built before the old one is
    // destroyed.
    program = std::make_unique<ZolmarkManager>(ShellServices{dialogs, printingHandler, *memory,
                                                             QString::fromStdString(startupDir), settingsWrite,
                                                             [this] { ++memoryGivenBack; }});
    program->Start(report);
}

QAction* ShellTest::Action(const char* name) {
    // A submenu's QMenu carries the same name as its action.
    for (QAction* action : Form1().findChildren<QAction*>(QString::fromLatin1(name))) return action;
    ADD_FAILURE() << "no action " << name;
    return nullptr;
}

QString ShellTest::LabelText(const char* name) { return Control<QLabel>(name)->text(); }

GridTexts ShellTest::Grid(const char* name) { return TextsOf(*Control<QTableView>(name)); }

QPlainTextEdit* ShellTest::ShowMapMemo() {
    // The memo is built when its page is first shown, so the page is turned before the lookup. The
    // notebook stays on the map page afterwards.
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    return Control<QPlainTextEdit>("Memo3");
}

std::vector<std::string> ShellTest::Memo3Lines() {
    const QString text = ShowMapMemo()->toPlainText();
    std::vector<std::string> lines;
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(Utf8(line));
    return lines;
}

bool ShellTest::PagesVisible() { return Control<QTabWidget>("TabbedNotebook1")->isVisible(); }

// Returns at once; the script runs later, from a timer that keeps firing in the event loop of the
// open dialog. Locals that the script captures by reference must therefore live until the dialog
// has closed. The ten seconds count from this call.
void ShellTest::WhenModal(std::function<void(QWidget&)> script) {
    auto* timer = new QTimer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, script = std::move(script)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            // Stopped before the script runs, because a script that processes events could
            // otherwise be started again by the next tick. Deletion is deferred since this code is
            // running from the timer's own signal.
            timer->stop();
            timer->deleteLater();
            script(*modal);
            if (modal->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                // A dialog left open would keep the call that opened it from returning, and the
                // test would hang.
                modal->close();
            }
        } else if (std::chrono::steady_clock::now() > deadline) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog opened";
        }
    });
    timer->start(5);
}

void ShellTest::OpenFile(const QString& path) {
    // The answer is queued first because trigger runs the action's handler before it returns.
    dialogs.openAnswers.push_back(path);
    Action("Open1")->trigger();
}

QString ShellTest::WriteReport(const std::string& name, const std::string& text) const {
    const std::string path = startupDir + "/" + name;
    // Binary mode keeps the line ends as given, and the temporary stream closes with the
    // statement, so the file is complete before it is opened.
    std::ofstream(path, std::ios::binary) << text;
    return QString::fromStdString(path);
}

QString SampleReport() { return QStringLiteral(ZM_EXAMPLES_DIR "/sample-turn.txt"); }

std::string SampleJson(int airFactoryProduction) {
    std::ostringstream out, err;
    const int status = RunReportCli(
        {"--air-factory-production", std::to_string(airFactoryProduction), "--json", SampleReport().toStdString()}, out,
        err);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
}

} // namespace zm::shell::test
