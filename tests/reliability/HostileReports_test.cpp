// Hostile reports, one table (HostileCases.h): every row is loaded from memory
// and from a file on disk, and both must agree.
#include "HostileCases.h"

#include "base/UserError.h"
#include "load/ReportLoader.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace zm {
namespace {

using test::FileFault;
using test::HostileCase;
using test::SamePages;

namespace fs = std::filesystem;

// Loads from memory, or from a file written with the bytes; the message when it fails.
struct Loaded {
    // Set when the load succeeded, and the message is then empty; after a UserError it is the
    // other way round.
    std::optional<Pages> pages;
    std::string message;
};

// Turns a UserError alone into a message. Any other exception passes through and fails the test,
// since a bad report may only be refused in words meant for the user.
Loaded LoadBytes(const std::string& bytes) {
    try {
        return {test::LoadText(bytes), ""};
    } catch (const UserError& e) {
        return {std::nullopt, e.what()};
    }
}

// Strikes the report file at its moment of the load.
class FaultingObserver final : public LoadObserver {
public:
    // Keeps a reference to the fault, so the caller's object must outlive the observer.
    FaultingObserver(const std::optional<FileFault>& fault, std::string path) : fault_(fault), path_(std::move(path)) {}
    void FileOpened() override { Strike(-1); }
    void ProgressGauge(int value) override { Strike(value); }

private:
    void Strike(int moment) {
        // The gauge must report exactly the wanted value for the fault to strike. The flag makes
        // it strike once, even if that value is reported again.
        if (fault_ && fault_->atGauge == moment && !struck_) {
            struck_ = true;
            fault_->strike(path_);
        }
    }
    const std::optional<FileFault>& fault_;
    std::string path_;
    bool struck_ = false;
};

Loaded LoadFile(const std::string& path, const std::optional<FileFault>& fault) {
    FaultingObserver observer(fault, path);
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        return {LoadReportFile(path, LoadOptions{}, services), ""};
    } catch (const UserError& e) {
        return {std::nullopt, e.what()};
    }
}

std::string WithPath(std::string message, const std::string& path) {
    // Replaces the first "%p" and returns a message without one unchanged.
    if (const std::size_t at = message.find("%p"); at != std::string::npos) message.replace(at, 2, path);
    return message;
}

class HostileReports : public testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        // The process's own folder: several checkouts run these tests at once.
        scratch_ = fs::path(testing::TempDir()) / ("zm-hostile-" + std::to_string(getpid()) + "-" + GetParam().name);
        // Clears what an earlier run with the same process number may have left; mkfifo, for one,
        // fails if the pipe already exists.
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }
    fs::path scratch_;
};

TEST_P(HostileReports, LoadOrRefuseAsExpected) {
    const HostileCase& row = GetParam();
    // Special rows may have no bytes function, and calling an empty one throws, so they load from
    // their path and return before that point.
    if (row.special) {
        const std::string path = row.special(scratch_);
        const Loaded loaded = LoadFile(path, row.fault);
        EXPECT_EQ(loaded.message, WithPath(row.outcome.message, path));
        if (loaded.pages && row.outcome.check) row.outcome.check(*loaded.pages);
        return;
    }
    const std::string bytes = row.bytes();
    const Loaded fromMemory = LoadBytes(bytes);
    const fs::path path = scratch_ / "report";
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(path, std::ios::binary) << bytes;
    const Loaded fromFile = LoadFile(path.string(), row.fault);
    // A fault touches the file and not the bytes in memory, so with one the file's load is judged
    // by the row's outcome alone. Without one, memory is checked against the row and the file
    // against memory.
    if (!row.fault) {
        EXPECT_EQ(fromMemory.message, row.outcome.message);
        if (fromMemory.pages && row.outcome.check) row.outcome.check(*fromMemory.pages);
        EXPECT_EQ(fromFile.message, fromMemory.message);
        if (fromFile.pages && fromMemory.pages) {
            EXPECT_TRUE(SamePages(*fromFile.pages, *fromMemory.pages))
                << "the file and the same bytes in memory load differently";
        }
    } else {
        EXPECT_EQ(fromFile.message, row.outcome.message);
        if (fromFile.pages && row.outcome.check) row.outcome.check(*fromFile.pages);
    }
}

// Uses the row names as test names, so a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Table, HostileReports, testing::ValuesIn(test::HostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& row) { return row.param.name; });

} // namespace
} // namespace zm
