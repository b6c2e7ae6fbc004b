// config.zol under I/O faults: a file that cannot be read, a read-only file, a
// read-only directory and a disk that fills up part-way through the rewrite.
// Each shows the system's message, keeps the old file whole and lets the
// program go on.
#include "settings/SettingsFile.h"
#include "settings/SettingsSession.h"

#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Each test prepares a start-up folder, runs a SettingsSession over the config.zol in it, and
// compares a list of lines: the messages in the order they came, followed by what State() reads
// from the session and the disk. Tests about permissions do all this inside AsOrdinaryUser and
// return the lines, because changes to objects in a child process never reach the parent; the
// comparison is then made outside. The full disk needs no special user: a write function handed to
// the session plays it.
constexpr const char* kOldSettings = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n";
constexpr const char* kFirstRun =
    "When you run this program for the first time, your configuration file does not exist yet. "
    "Please select configure from the File menu BEFORE opening your file.";

// A file that cannot be opened gives an empty string, just as an empty file does, so a test must
// make the file readable before it compares contents.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Messages as lines: "information: ..." or "error: ...".
class RecordedMessages final : public SettingsMessages {
public:
    // Both kinds go into one list, so the expected lines also fix their order relative to each
    // other.
    void Information(const std::string& message) override { shown.push_back("information: " + message); }
    void Error(const std::string& message) override { shown.push_back("error: " + message); }
    std::vector<std::string> shown;
};

// What a session shows of itself after a command.
std::vector<std::string> State(const SettingsSession& session, const fs::path& config) {
    // With an error code, a lookup that fails counts as "none" instead of throwing.
    std::error_code ec;
    return {"rule " + std::to_string(session.AirFactoryProduction()),
            "exfile1 " + session.RecentFile(0).Caption + (session.RecentFile(0).Enabled ? " enabled" : " disabled"),
            "exfile2 " + session.RecentFile(1).Caption + (session.RecentFile(1).Enabled ? " enabled" : " disabled"),
            "file " + (fs::exists(config, ec) ? ReadBytes(config) : std::string("none"))};
}

// `a` is a copy, so joining messages.shown leaves the recorded list as it was until a test clears
// it.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The folder dir_ is new for each test, while startup_ and config_ are mere paths until the test
// creates them. That way they belong to the user the piece runs as.
class SettingsFaults : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zm-settings-faults-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        dir_ = ::mkdtemp(pattern.data());
        ::chmod(dir_.c_str(), 0755);
        startup_ = dir_ / "startup";
        config_ = startup_ / "config.zol";
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the start-up folder read-only, and config.zol could not be removed from
        // it by an ordinary user before this.
        fs::permissions(startup_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    // Makes the start-up directory with config.zol holding `text` (none when
    // null), then sets the modes; as the user the modes are meant for.
    void MakeStartupDir(const char* text, fs::perms configMode, fs::perms dirMode) const {
        fs::create_directory(startup_);
        if (text) {
            std::ofstream(config_, std::ios::binary) << text;
            fs::permissions(config_, configMode);
        }
        // The folder's mode comes last: once it is read-only, config.zol could no longer be
        // created in it.
        fs::permissions(startup_, dirMode);
    }

    fs::path dir_, startup_, config_;
};

const fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;
const fs::perms kReadOnly = fs::perms::owner_read;
const fs::perms kDirReadWrite = fs::perms::owner_all;
// The execute bit lets names in the folder be looked up. Without it config.zol could not even be
// opened, and the tests would meet a different fault.
const fs::perms kDirReadOnly = fs::perms::owner_read | fs::perms::owner_exec;

TEST_F(SettingsFaults, AnUnreadableFileShowsTheReadErrorAndIsNotTakenForAFirstRun) {
    const auto seen = test::AsOrdinaryUser(dir_, [&] {
        MakeStartupDir(kOldSettings, fs::perms::owner_write, kDirReadWrite);
        RecordedMessages messages;
        SettingsSession session(startup_.string());
        session.ReadSettings(messages);
        fs::permissions(config_, kReadWrite); // to look at it afterwards
        return Join(messages.shown, State(session, config_));
    });
    // The values tell the two cases apart: a failed read leaves rule 0 and "[empty]", while a
    // first run shows rule 20 and "(empty)".
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "error: Cannot read the settings file \"" + config_.string() + "\": Permission denied", "rule 0",
                  "exfile1 [empty] disabled", "exfile2 [empty] disabled", std::string("file ") + kOldSettings}));
}

TEST_F(SettingsFaults, AReadOnlyFileIsReadButNotRewritten) {
    const std::string denied = "error: Cannot write the settings file \"" + config_.string() + "\": Permission denied";
    const auto seen = test::AsOrdinaryUser(dir_, [&] {
        // The folder is writable, so replacing the file by a rename would be possible. The test
        // holds that the file's own read-only mode is respected all the same.
        MakeStartupDir(kOldSettings, kReadOnly, kDirReadWrite);
        RecordedMessages messages;
        SettingsSession session(startup_.string());
        session.ReadSettings(messages);
        const bool configured = session.Configure(true, messages);
        auto seenHere = Join(messages.shown, State(session, config_));
        seenHere.push_back(configured ? "configured" : "not configured");
        // Cleared so that the second half of the list shows the message of UpdateRecentFiles
        // alone.
        messages.shown.clear();
        session.UpdateRecentFiles("/r/C", messages);
        return Join(seenHere, Join(messages.shown, State(session, config_)));
    });
    const std::string file = std::string("file ") + kOldSettings;
    // Both commands are refused, and the session keeps its old values along with the file: the
    // rule stays 20 and /r/C does not enter the recent files.
    EXPECT_EQ(seen, (std::vector<std::string>{denied, "rule 20", "exfile1 /r/B enabled", "exfile2 /r/A enabled", file,
                                              "not configured", denied, "rule 20", "exfile1 /r/B enabled",
                                              "exfile2 /r/A enabled", file}));
}

// No rename can be had in a folder the user may not write: the file is
// written in place, and the session says so once, not after every load.
TEST_F(SettingsFaults, AWritableFileInAReadOnlyDirectoryIsWrittenInPlaceAndSaidOnce) {
    const auto seen = test::AsOrdinaryUser(dir_, [&] {
        MakeStartupDir(kOldSettings, kReadWrite, kDirReadOnly);
        RecordedMessages messages;
        SettingsSession session(startup_.string());
        session.ReadSettings(messages);
        session.Configure(true, messages);
        // The list holds two names, newest first: /r/B, /r/A becomes /r/C, /r/B and then, with the
        // next call, /r/D, /r/C.
        session.UpdateRecentFiles("/r/C", messages);
        session.UpdateRecentFiles("/r/D", messages);
        auto seenHere = Join(messages.shown, State(session, config_));
        // A count of 1 means config.zol alone, with no temporary file beside it.
        seenHere.push_back(std::to_string(std::distance(fs::directory_iterator(startup_), {})) + " file(s)");
        return seenHere;
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"information: The settings file is written in place: its folder cannot "
                                        "be written to, so a failure while it is written may leave it "
                                        "incomplete.",
                                        "rule 10", "exfile1 /r/D enabled", "exfile2 /r/C enabled",
                                        "file [AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/D\r\n/r/C\r\n", "1 file(s)"}));
}

TEST_F(SettingsFaults, AFirstRunInAReadOnlyDirectoryGoesOnWithTheFirstRunValues) {
    const auto seen = test::AsOrdinaryUser(dir_, [&] {
        // With no text there is no file, so the file mode passed here has no effect.
        MakeStartupDir(nullptr, kReadWrite, kDirReadOnly);
        RecordedMessages messages;
        SettingsSession session(startup_.string());
        session.ReadSettings(messages);
        return Join(messages.shown, State(session, config_));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{
                        std::string("information: ") + kFirstRun,
                        "error: Cannot write the settings file \"" + config_.string() + "\": Permission denied",
                        "rule 20", "exfile1 (empty) disabled", "exfile2 (empty) disabled", "file none"}));
}

TEST_F(SettingsFaults, ALineTwoBeyond32BitsIsNoNumber) {
    fs::create_directory(startup_);
    // The first two lie one step outside the signed 32-bit range of -2147483648 to 2147483647. The
    // third, read as hexadecimal, is 2 to the power 32, which takes 33 bits.
    for (const char* value : {"2147483648", "-2147483649", "$100000000"}) {
        const std::string text = std::string("[AIR FACTORIES]\r\n") + value + "\r\n[FILES]\r\n/r/B\r\n/r/A\r\n";
        std::ofstream(config_, std::ios::binary | std::ios::trunc) << text;
        RecordedMessages messages;
        SettingsSession session(startup_.string());
        session.ReadSettings(messages);
        EXPECT_EQ(
            Join(messages.shown, State(session, config_)),
            (std::vector<std::string>{std::string("error: '") + value + "' is not a valid integer value", "rule 0",
                                      "exfile1 [empty] disabled", "exfile2 [empty] disabled", "file " + text}));
    }
}

// The disk fills up after `room` bytes of the new file.
WriteFunction DiskFullAfter(std::size_t room) {
    // The room is captured by value and never reduced, so each call of the function has the whole
    // of it again.
    return [room](int fd, std::string_view bytes) {
        // The bytes that fit are really written, so a part-written file exists when the failure is
        // reported. substr stops at the end of a text shorter than the room.
        WriteAllToDescriptor(fd, bytes.substr(0, room));
        if (bytes.size() <= room) return true;
        // Set after the write, which could change errno itself; the session's message takes its
        // reason from here.
        errno = ENOSPC;
        return false;
    };
}

TEST_F(SettingsFaults, ADiskFullAtAnyByteOfTheRewriteKeepsTheOldFileWhole) {
    fs::create_directory(startup_);
    const std::string newText = "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/B\r\n/r/A\r\n";
    const std::string full =
        "error: Cannot write the settings file \"" + config_.string() + "\": No space left on device";
    // The new text is 42 bytes long, so the rooms run from 0 to 41 and each falls short. The text
    // with /r/C and /r/B is also 42 bytes, so the second command fails in every round too, which
    // gives the two messages.
    for (std::size_t room = 0; room < newText.size(); ++room) {
        // Every round starts from the old file, so that damage in one round cannot hide in the
        // next.
        std::ofstream(config_, std::ios::binary | std::ios::trunc) << kOldSettings;
        RecordedMessages messages;
        SettingsSession session(startup_.string(), DiskFullAfter(room));
        session.ReadSettings(messages);
        EXPECT_FALSE(session.Configure(true, messages));
        session.UpdateRecentFiles("/r/C", messages);
        EXPECT_EQ(messages.shown, (std::vector<std::string>{full, full})) << room;
        EXPECT_EQ(ReadBytes(config_), kOldSettings) << room;
        EXPECT_EQ(session.AirFactoryProduction(), 20) << room;
        EXPECT_EQ(std::distance(fs::directory_iterator(startup_), {}), 1) << "a temporary file was left, " << room;
    }
    // With room enough the same session writes again: the program went on.
    std::ofstream(config_, std::ios::binary | std::ios::trunc) << kOldSettings;
    RecordedMessages messages;
    // Room for exactly 42 bytes is the first that suffices, since the write function accepts a
    // text as long as the room.
    SettingsSession session(startup_.string(), DiskFullAfter(newText.size()));
    session.ReadSettings(messages);
    EXPECT_TRUE(session.Configure(true, messages));
    EXPECT_EQ(ReadBytes(config_), newText);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace zm
