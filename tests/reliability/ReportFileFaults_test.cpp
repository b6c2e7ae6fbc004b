// The report file under I/O faults, and the promise that nothing the program
// does — loading it, refusing it, exporting or printing it — changes its bytes
// or its modification time.
#include "base/UserError.h"
#include "cli/PrintExport.h"
#include "cli/ReportCli.h"
#include "load/ReportLoader.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

// The tests put a report into a folder of their own, hand it to the loader or to RunReportCli, and
// compare the message or exit status with the expected one. Report() stamps the file with a fixed
// time, and ExpectUnchanged() afterwards compares both bytes and time, so that even a rewrite with
// the same bytes fails. The permission test goes another way: its file is made and loaded inside
// AsOrdinaryUser, which may run in a child process, so the message comes back as text.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An empty string means that the load went through. An exception other than UserError is not
// caught here, so it fails the calling test instead of passing for a refusal.
std::string LoadMessage(const std::string& path) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        LoadReportFile(path, LoadOptions{}, services);
    } catch (const UserError& e) {
        return e.what();
    }
    return "";
}

class ReportFileFaults : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at once in separate processes out
        // of each other's folders.
        dir_ =
            fs::path(testing::TempDir()) / ("zm-report-faults-" + std::to_string(getpid()) + "-" +
                                            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overloads keep a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    // A report file with its modification time set well in the past, so that
    // any write would show.
    fs::path Report(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        // The unnamed stream is closed at the end of this statement. Were it still open when the
        // time is set, a later flush would move the time again.
        std::ofstream(path, std::ios::binary) << bytes;
        // The pair is access time, then modification time. The odd nanoseconds would also show a
        // time put back in whole seconds.
        const timespec times[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }

    static timespec ModificationTime(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mtim;
    }

    static void ExpectUnchanged(const fs::path& path, const std::string& bytes) {
        EXPECT_EQ(ReadBytes(path), bytes) << path;
        const timespec mtime = ModificationTime(path);
        EXPECT_EQ(mtime.tv_sec, 1000000000);
        EXPECT_EQ(mtime.tv_nsec, 123456789);
    }

    fs::path dir_;
};

std::string GoodReport() {
    std::vector<std::string> lines = test::HeadingLines();
    test::CityFields city;
    city.aicLevel = 1;
    city.partisans = 1;
    city.security = 4;
    lines.push_back(test::CityLine(city));
    lines.push_back(test::StockLine("Alpha", {1, 2, 3}));
    lines.push_back(test::FactoryLine("Alpha", {1, 2, 3}));
    lines.push_back(test::ResourceLine({}));
    return test::Report(lines);
}

TEST_F(ReportFileFaults, WithoutReadPermissionTheOpenFailsWithTheSystemsMessage) {
    const fs::path path = dir_ / "locked";
    // The piece makes the file itself, so the file belongs to the user who then loads it. The
    // owner bits are the ones that count, and they leave out reading.
    const auto seen = test::AsOrdinaryUser(dir_, [&] {
        std::ofstream(path, std::ios::binary) << GoodReport();
        fs::permissions(path, fs::perms::owner_write);
        return std::vector<std::string>{LoadMessage(path)};
    });
    EXPECT_EQ(seen, std::vector<std::string>{"Cannot open file \"" + path.string() + "\": Permission denied"});
}

TEST_F(ReportFileFaults, ALoadedRefusedOrFailedReportIsLeftAsItWas) {
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } reports[] = {
        {"loads", GoodReport(), ""},
        {"refused", "not a report\r\nat all\r\n",
         "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? (line 2 has no \"ZOLMARK\")"},
        {"fails", test::Report({"banner", "ZOLMARK", "x" + std::string(59, ' ') + "/"}),
         "Line 3, column 23: ' ' is not a valid integer value (the city line ends at column 61: it looks cut in two)"},
    };
    for (const auto& report : reports) {
        const fs::path path = Report(report.name, report.bytes);
        EXPECT_EQ(LoadMessage(path), report.message) << report.name;
        ExpectUnchanged(path, report.bytes);
    }
}

TEST_F(ReportFileFaults, AReadOnlyReportLoads) {
    const std::string bytes = GoodReport();
    const fs::path path = Report("read-only", bytes);
    // A change of mode touches the status change time, not the modification time, so the stamp set
    // by Report() still holds.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(LoadMessage(path), "");
    ExpectUnchanged(path, bytes);
}

TEST_F(ReportFileFaults, ExportingLeavesTheReportAsItWas) {
    const std::string bytes = GoodReport();
    const fs::path path = Report("exported", bytes);
    // The stamp is set once, before both rounds, so a change made by either format is caught.
    for (const char* format : {"--json", "--text"}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReportCli({"--air-factory-production", "20", format, path.string()}, out, err), 0) << err.str();
        ExpectUnchanged(path, bytes);
    }
}

TEST_F(ReportFileFaults, PrintingLeavesTheReportAsItWas) {
    if (!PdfExportBuiltIn()) GTEST_SKIP() << "built without Qt: zolmark-report writes no PDF files";
    const std::string bytes = GoodReport();
    const fs::path path = Report("printed", bytes);
    const fs::path pdfDir = dir_ / "pdf";
    fs::create_directories(pdfDir);
    std::ostringstream out, err;
    const int status =
        RunReportCli({"--air-factory-production", "20", "--pdf", pdfDir.string(), path.string()}, out, err);
    EXPECT_EQ(status, 0) << err.str();
    // Without this check a run that printed nothing would pass, since it leaves the report alone
    // too.
    EXPECT_FALSE(fs::is_empty(pdfDir));
    ExpectUnchanged(path, bytes);
}

} // namespace
} // namespace zm
