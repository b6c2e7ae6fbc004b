// File, Export, "Pages as CSV...": off until a report is loaded, then the
// loaded turn's four CSV files, as zolmark-report --csv writes them, in the
// chosen folder; a folder that cannot take them shows the error.
#include "shell/ShellFixture.h"

#include "export/CsvFiles.h"
#include "load/ReportLoader.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zm::shell::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Named for this process too: other builds run the same tests at the same time.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TurnFacts SampleFacts() {
    zm::test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    LoadOptions options;
    options.AirFactoryProduction = 20;
    return LoadTurnFile(Utf8(SampleReport()), options, services).facts;
}

class ExportTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }
};

TEST_F(ExportTest, PagesAsCsvWritesTheTurnsFilesIntoTheChosenFolder) {
    Start();
    QAction* item = Action("PagesasCSV1");
    EXPECT_FALSE(item->isEnabled()) << "nothing to export before a load";
    OpenFile(SampleReport());
    ASSERT_TRUE(item->isEnabled());

    const fs::path folder = FreshFolder("zm-shell-csv");
    dialogs.folderAnswers.push_back(QString::fromStdString(folder.string()));
    item->trigger();
    // The folder dialog opened on the report's folder, and a message says where the files went.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].kind, ScriptedDialogs::Kind::OpenFolder);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"information: The pages are in the files cities.csv, national.csv, networks.csv and "
                          "network-members.csv in " +
                          QString::fromStdString(folder.string()) + "."});
    const TurnFacts facts = SampleFacts();
    for (const TurnTable& table : kTurnTables) {
        std::ostringstream expected;
        WriteCsvTable(facts, table, expected, false);
        EXPECT_EQ(Contents(folder / (std::string(table.name) + ".csv")), expected.str()) << table.name;
    }

    // Cancelling the folder dialog writes nothing.
    const fs::path untouched = FreshFolder("zm-shell-csv-cancel");
    item->trigger();
    EXPECT_TRUE(fs::is_empty(untouched));
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

TEST_F(ExportTest, AFolderThatCannotTakeTheFilesShowsWhy) {
    Start();
    OpenFile(SampleReport());
    const fs::path folder = FreshFolder("zm-shell-csv-blocked");
    fs::create_directories(folder / "cities.csv"); // a folder where the file should go
    dialogs.folderAnswers.push_back(QString::fromStdString(folder.string()));
    Action("PagesasCSV1")->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(Utf8(dialogs.Messages().front())
                    .starts_with("error: Cannot write the CSV file \"" + (folder / "cities.csv").string() + "\": "))
        << Utf8(dialogs.Messages().front());
    EXPECT_EQ(Form1().cursor().shape(), Qt::ArrowCursor) << "the pointer is back to normal";
}

} // namespace
} // namespace zm::shell::test
