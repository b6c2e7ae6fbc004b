// The start-up read with its first run, OK in the Configure dialog and the
// recent-file update, on a real settings file in a fresh directory.
#include "settings/SettingsSession.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsTestDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace zm {
namespace {

using namespace std::string_literals;

// The tests compare this text whole, so any change of wording in the session's first-run message
// must be made here as well.
constexpr const char* kFirstRun =
    "When you run this program for the first time, your configuration file does not exist yet. "
    "Please select configure from the File menu BEFORE opening your file.";
// Line ends are CR LF and the comparison is byte for byte. The same content is expected after a
// first run and after OK following a failed read.
constexpr const char* kFirstRunFile = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

// Both kinds of message go into one list with a prefix for the kind, so a single comparison checks
// kind, text, number and order.
class RecordedMessages final : public SettingsMessages {
public:
    void Information(const std::string& message) override { shown.push_back("information: " + message); }
    void Error(const std::string& message) override { shown.push_back("error: " + message); }
    std::vector<std::string> shown;
};

// Passed to a session as its second argument, this takes the place of the real write. It writes
// nothing and sets errno before it returns false, because the message shown ends with the system's
// text for that error: ENOSPC gives "No space left on device".
bool FullDisk(int, std::string_view) {
    errno = ENOSPC;
    return false;
}

class SettingsSessionTest : public ::testing::Test {
protected:
    std::string ConfigPath() const { return dir.file("config.zol"); }
    void WriteConfig(const std::string& text) const { test::WriteBytes(ConfigPath(), text); }
    std::string Config() const { return test::ReadBytes(ConfigPath()); }
    std::string NoSpaceMessage() const {
        return "error: Cannot write the settings file \"" + ConfigPath() + "\": No space left on device";
    }

    // GoogleTest builds a new fixture for each test, so no settings file carries over from one
    // test to the next. Sessions made within one test share the directory and the message list.
    test::TempDir dir;
    RecordedMessages messages;
};

TEST_F(SettingsSessionTest, FirstRunShowsTheMessageAndWritesTheFirstRunFile) {
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string("information: ") + kFirstRun});
    EXPECT_EQ(Config(), kFirstRunFile);
    EXPECT_EQ(session.AirFactoryProduction(), 20);
    EXPECT_FALSE(session.TenPerTurn());
    for (int i : {0, 1}) {
        EXPECT_EQ(session.RecentFile(i).Caption, "(empty)");
        EXPECT_FALSE(session.RecentFile(i).Enabled);
    }
}

TEST_F(SettingsSessionTest, FirstRunInADirectoryThatCannotBeWrittenShowsTheErrorAndGoesOn) {
    SettingsSession session(dir.path(), FullDisk);
    session.ReadSettings(messages);
    // The parentheses around the vector are needed: without them the preprocessor would take the
    // comma inside the braces as the start of another macro argument.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{std::string("information: ") + kFirstRun, NoSpaceMessage()}));
    // A failed write must leave no empty or partial file, or the next start would no longer count
    // as a first run.
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
    EXPECT_EQ(session.AirFactoryProduction(), 20);
    EXPECT_EQ(session.RecentFile(0).Caption, "(empty)");
}

// The directory "gone" is never created, so the read fails just as for a missing file and the
// session tries to write. This uses the real write, and the error therefore comes from the file
// system.
TEST_F(SettingsSessionTest, AMissingStartupDirectoryIsAFirstRunWhoseWriteFails) {
    SettingsSession session(dir.file("gone"));
    session.ReadSettings(messages);
    // An ASSERT, since reading element 1 of a shorter list would be undefined behaviour.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], "error: Cannot write the settings file \"" + dir.file("gone/config.zol") +
                                     "\": No such file or directory");
}

// One settings file and the state expected after reading it. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores. recent1 is checked
// against item 0 and recent2 against item 1.
struct ReadCase {
    const char* name;
    // A std::string rather than a char pointer, because the BinaryJunk row holds a zero byte.
    std::string file;
    std::vector<std::string> shown;
    Figure airFactoryProduction;
    bool tenPerTurn;
    RecentFileItem recent1, recent2;
};

class ReadSettingsTest : public SettingsSessionTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingsTest, SetsTheRuleTheDialogAndTheRecentItems) {
    const ReadCase& c = GetParam();
    WriteConfig(c.file);
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    EXPECT_EQ(messages.shown, c.shown);
    EXPECT_EQ(session.AirFactoryProduction(), c.airFactoryProduction);
    EXPECT_EQ(session.TenPerTurn(), c.tenPerTurn);
    EXPECT_EQ(session.RecentFile(0).Caption, c.recent1.Caption);
    EXPECT_EQ(session.RecentFile(0).Enabled, c.recent1.Enabled);
    EXPECT_EQ(session.RecentFile(1).Caption, c.recent2.Caption);
    EXPECT_EQ(session.RecentFile(1).Enabled, c.recent2.Enabled);
    EXPECT_EQ(Config(), c.file) << "reading never writes";
}

// The caption an item has until a read succeeds. It differs from "(empty)", which comes from the
// file, so a row can tell items never set from items read as holding no file.
const RecentFileItem kDesign{"[empty]", false};
const RecentFileItem kNone{"(empty)", false};

INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    ::testing::Values(
        ReadCase{"Twenty",
                 "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/turn 12\r\n(empty)\r\n",
                 {},
                 20,
                 false,
                 {"/r/turn 12", true},
                 kNone},
        ReadCase{"Ten",
                 "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/B\r\n/r/A\r\n",
                 {},
                 10,
                 true,
                 {"/r/B", true},
                 {"/r/A", true}},
        // Any other number is kept for the load; the dialog shows "10 per turn".
        ReadCase{"Fifteen", "[AIR FACTORIES]\r\n15\r\n[FILES]\r\n(empty)\r\n(empty)\r\n", {}, 15, true, kNone, kNone},
        ReadCase{"LeadingBlanksConvert",
                 "[AIR FACTORIES]\r\n  20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n",
                 {},
                 20,
                 false,
                 kNone,
                 kNone},
        ReadCase{"ThreeLines", "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n", {}, 10, true, {"", true}, {"", true}},
        ReadCase{"LineTwoNotANumber",
                 "[AIR FACTORIES]\r\ntwenty\r\n[FILES]\r\n/r/A\r\n(empty)\r\n",
                 {"error: 'twenty' is not a valid integer value"},
                 0,
                 false,
                 kDesign,
                 kDesign},
        ReadCase{"LineTwoWithTrailingText",
                 "[AIR FACTORIES]\r\n20 points\r\n[FILES]\r\n/r/A\r\n(empty)\r\n",
                 {"error: '20 points' is not a valid integer value"},
                 0,
                 false,
                 kDesign,
                 kDesign},
        ReadCase{"Empty", "", {"error: '' is not a valid integer value"}, 0, false, kDesign, kDesign},
        // Windows-1252 bytes are shown as their characters.
        ReadCase{"BinaryJunk",
                 "\x7f"
                 "ELF\x02\x01\r\n\x80\xe9\xff\r\n\x00\x01"s,
                 {"error: '\xe2\x82\xac\xc3\xa9\xc3\xbf' is not a valid integer value"},
                 0,
                 false,
                 kDesign,
                 kDesign}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SettingsSessionTest, OnlyAMissingFileIsAFirstRun) {
    SettingsSession first(dir.path());
    first.ReadSettings(messages);
    EXPECT_TRUE(first.FirstRun());
    // The second session starts in the same directory and finds the file the first one wrote.
    SettingsSession second(dir.path());
    second.ReadSettings(messages);
    EXPECT_FALSE(second.FirstRun());
}

TEST_F(SettingsSessionTest, AForgottenRecentFileLeavesTheFileAndTheItems) {
    WriteConfig("[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    session.ForgetRecentFile("/r/B", messages);
    // Removing the first entry moves the second up and fills the free place: B, A becomes A,
    // (empty).
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/A\r\n(empty)\r\n");
    EXPECT_EQ(session.RecentFile(0).Caption, "/r/A");
    EXPECT_TRUE(session.RecentFile(0).Enabled);
    EXPECT_EQ(session.RecentFile(1).Caption, "(empty)");
    EXPECT_FALSE(session.RecentFile(1).Enabled);
    EXPECT_TRUE(messages.shown.empty());

    // A full disk: the error is shown, the menu still offers the dead file no more.
    SettingsSession full(dir.path(), FullDisk);
    full.ReadSettings(messages);
    full.ForgetRecentFile("/r/A", messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{NoSpaceMessage()});
    // Forgetting changes the items even when the write fails, unlike UpdateRecentFiles, which then
    // leaves them alone.
    EXPECT_EQ(full.RecentFile(0).Caption, "(empty)");
    EXPECT_FALSE(full.RecentFile(0).Enabled);
}

TEST_F(SettingsSessionTest, ASettingsFileThatCannotBeReadShowsTheErrorAndIsNotReplaced) {
    // A directory under the file's name exists but cannot be read as a file, so the read fails
    // with an error other than "not found".
    std::filesystem::create_directory(ConfigPath());
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Cannot read the settings file \"" + ConfigPath() +
                                                       "\": Is a directory"});
    // The value is 0 and not 20: the first-run defaults apply only when the file is missing.
    EXPECT_EQ(session.AirFactoryProduction(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath()));
}

TEST_F(SettingsSessionTest, OkWritesTheChoiceAndTheRecentFiles) {
    // 15 and a sixth line are both things OK does not preserve: the file is written anew with 10
    // or 20 and the two recent files.
    WriteConfig("[AIR FACTORIES]\r\n15\r\n[FILES]\r\n/r/B\r\n/r/A\r\nline six\r\n");
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    ASSERT_TRUE(session.Configure(true, messages));
    EXPECT_EQ(session.AirFactoryProduction(), 10);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    ASSERT_TRUE(session.Configure(false, messages));
    EXPECT_EQ(session.AirFactoryProduction(), 20);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsSessionTest, OkAfterAFailedReadWritesAValidFileWithoutRecentFiles) {
    WriteConfig("[AIR FACTORIES]\r\nxx\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    ASSERT_TRUE(session.Configure(false, messages));
    // The items that were never read hold no file: "(empty)", not their "[empty]" caption.
    EXPECT_EQ(Config(), kFirstRunFile);
}

// The new rule takes effect only once it is written, so the running program and the file still
// agree on 20 after the failure.
TEST_F(SettingsSessionTest, OkThatCannotWriteKeepsTheRuleAndTheFile) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    SettingsSession session(dir.path(), FullDisk);
    session.ReadSettings(messages);
    EXPECT_FALSE(session.Configure(true, messages));
    EXPECT_EQ(messages.shown, std::vector<std::string>{NoSpaceMessage()});
    EXPECT_EQ(session.AirFactoryProduction(), 20);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
}

// One program run that loads `report`.
void RunAndLoad(const std::string& startupDir, const std::string& report, RecordedMessages& messages) {
    // The session ends with this function, so only the settings file carries the list from one run
    // to the next. The read comes first, as at a real start.
    SettingsSession session(startupDir);
    session.ReadSettings(messages);
    session.UpdateRecentFiles(report, messages);
    // The recent files can be opened after a load, as another report can.
    EXPECT_TRUE(session.RecentFile(0).Enabled);
}

// The list goes from A, (empty) to B, A. Loading A again finds it already listed and leaves the
// order alone, so A does not move to the front.
TEST_F(SettingsSessionTest, LoadingABThenAAgainKeepsBFirst) {
    RunAndLoad(dir.path(), "/r/A", messages);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/A\r\n(empty)\r\n");
    RunAndLoad(dir.path(), "/r/B", messages);
    RunAndLoad(dir.path(), "/r/A", messages);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    EXPECT_EQ(messages.shown.size(), 1u) << "only the first run's message";
}

TEST_F(SettingsSessionTest, TheUpdateShowsTheNewListInTheItems) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    // There are two places: C goes in front, B moves to the second and A drops out.
    session.UpdateRecentFiles("/r/C", messages);
    EXPECT_EQ(session.RecentFile(0).Caption, "/r/C");
    EXPECT_EQ(session.RecentFile(1).Caption, "/r/B");
}

TEST_F(SettingsSessionTest, AnUpdateThatCannotWriteKeepsTheFileAndTheItems) {
    const std::string before = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n";
    WriteConfig(before);
    SettingsSession session(dir.path(), FullDisk);
    session.ReadSettings(messages);
    ASSERT_TRUE(session.RecentFile(0).Enabled);
    session.UpdateRecentFiles("/r/C", messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{NoSpaceMessage()});
    EXPECT_EQ(Config(), before);
    // The items still show the list that is in the file, since the new one was not written.
    EXPECT_EQ(session.RecentFile(0).Caption, "/r/B");
    EXPECT_TRUE(session.RecentFile(0).Enabled);
    EXPECT_TRUE(session.RecentFile(1).Enabled);
}

TEST_F(SettingsSessionTest, AnUpdateWhoseFileIsGoneShowsTheReadError) {
    SettingsSession session(dir.path());
    session.ReadSettings(messages);
    // The first run has just created this file. Removing it shows that an update reads the file
    // again instead of relying on what the session read at the start.
    std::filesystem::remove(ConfigPath());
    // Drops the first-run message, so that the list below holds only what the update shows.
    messages.shown.clear();
    session.UpdateRecentFiles("/r/C", messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Cannot read the settings file \"" + ConfigPath() +
                                                       "\": No such file or directory"});
    // A file missing at this point is an error and not another first run, so the update does not
    // create it.
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

} // namespace
} // namespace zm
