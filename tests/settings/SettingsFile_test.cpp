// Reading, writing and atomically replacing the settings file.
#include "settings/SettingsFile.h"

#include "base/UserError.h"
#include "settings/SettingsTestDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace zm {
namespace {

using Lines = std::array<std::string, 5>;

// The name becomes the end of the generated test's name, so each row needs its own, made of
// letters, digits and underscores only, as GoogleTest demands.
struct ParseCase {
    const char* name;
    std::string text;
    Lines lines;
};

class ParseSettingsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettingsTest, SplitsTheFirstFiveLines) {
    EXPECT_EQ(ParseSettings(GetParam().text).Lines, GetParam().lines);
}

// The second row mixes the line ends: LF closes "a", a lone CR "b", CR LF "c", and the next LF an
// empty fourth line, while "d" runs to the end of the text without one. Texts that stop early
// still give five entries, the rest empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSettingsTest,
    ::testing::Values(
        ParseCase{"FirstRunFile",
                  "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n",
                  {"[AIR FACTORIES]", "20", "[FILES]", "(empty)", "(empty)"}},
        ParseCase{"LineFeedsAndLoneCarriageReturns", "a\nb\rc\r\n\nd", {"a", "b", "c", "", "d"}},
        ParseCase{"ThreeLines", "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n", {"[AIR FACTORIES]", "10", "[FILES]", "", ""}},
        ParseCase{"LinesAfterTheFifthAreNeverRead", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", {"1", "2", "3", "4", "5"}},
        ParseCase{"CtrlZEndsTheText",
                  "1\r\n2\x1a"
                  "3\r\n4",
                  {"1", "2", "", "", ""}},
        ParseCase{"Empty", "", {"", "", "", "", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsFileTest, KeepsALongFileNameWhole) {
    // 13 + 400 + 8 = 421 characters, well past the 255 that the report reader keeps of a line. The
    // name is only stored as text, so no such file has to exist.
    const std::string name = "/home/player/" + std::string(400, 'r') + "/turn 12";
    test::TempDir dir;
    const std::string path = dir.file("config.zol");
    WriteSettingsFile(path, MakeSettings(20, name, "(empty)"));
    EXPECT_EQ(ReadSettingsFile(path).Lines[3], name);
}

TEST(SettingsFileTest, WritesFiveLinesEndedByCarriageReturnAndLineFeed) {
    test::TempDir dir;
    const std::string path = dir.file("config.zol");
    WriteSettingsFile(path, FirstRunSettings());
    EXPECT_EQ(test::ReadBytes(path), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
    // Writing over the existing file must leave nothing of the first text behind, which the
    // comparison of all bytes would show.
    WriteSettingsFile(path, MakeSettings(10, "/reports/a", "/reports/b"));
    EXPECT_EQ(test::ReadBytes(path), "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/reports/a\r\n/reports/b\r\n");
}

TEST(SettingsFileTest, ReadErrorsNameTheFileAndTheReason) {
    test::TempDir dir;
    const std::string missing = dir.file("config.zol");
    try {
        ReadSettingsFile(missing);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read the settings file \"" + missing + "\": No such file or directory");
    }
    // A directory now takes the missing file's name. On Linux a directory can be opened for
    // reading and fail only at the read, so both steps need their error check.
    std::filesystem::create_directory(missing);
    EXPECT_THROW(ReadSettingsFile(missing), UserError);
}

TEST(SettingsFileTest, OnlyTheFirstLinesOfALargeFileAreRead) {
    test::TempDir dir;
    const std::string path = dir.file("config.zol");
    // The tail adds 4,194,304 empty lines after the fifth.
    test::WriteBytes(path, "[AIR FACTORIES]\r\n10\r\n[FILES]\r\na\r\nb\r\n" + std::string(1 << 22, '\n'));
    EXPECT_EQ(ReadSettingsFile(path).Lines, (Lines{"[AIR FACTORIES]", "10", "[FILES]", "a", "b"}));
}

// A write that stops part-way like a full disk.
bool FullDisk(int fd, std::string_view bytes) {
    // Half the bytes really reach the file, so there is a partly written one to clean up.
    WriteAllToDescriptor(fd, bytes.substr(0, bytes.size() / 2));
    // Set after the write, which could change errno itself; the expected message takes its reason
    // from this value.
    errno = ENOSPC;
    return false;
}

TEST(SettingsFileTest, AFailedRewriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    const std::string path = dir.file("config.zol");
    const std::string before = "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/reports/a\r\n(empty)\r\n";
    test::WriteBytes(path, before);
    try {
        WriteSettingsFile(path, MakeSettings(20, "/reports/b", "/reports/a"), FullDisk);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the settings file \"" + path + "\": No space left on device");
    }
    EXPECT_EQ(test::ReadBytes(path), before);
    // The settings file is the one entry allowed; a temporary file left beside it would make the
    // count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(SettingsFileTest, ADirectoryThatCannotHoldTheFileGivesTheSystemsReason) {
    test::TempDir dir;
    // A regular file stands where the path needs a directory, so the system answers ENOTDIR.
    test::WriteBytes(dir.file("plain-file"), "");
    const std::string path = dir.file("plain-file") + "/config.zol";
    try {
        WriteSettingsFile(path, FirstRunSettings());
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the settings file \"" + path + "\": Not a directory");
    }
}

TEST(SettingsFileTest, ARewriteKeepsTheFilesPermissions) {
    test::TempDir dir;
    const std::string path = dir.file("config.zol");
    WriteSettingsFile(path, FirstRunSettings());
    ::chmod(path.c_str(), 0600);
    // A replacement file starts with permissions of its own, so the old file's 0600 has to be
    // carried over to it.
    WriteSettingsFile(path, MakeSettings(10, "(empty)", "(empty)"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
} // namespace zm
