// Faults around the load, one row each: where the programs write (standard
// output, the PDFs, the CSV files, config.zol), where memory runs short, and
// files that are no report at all (a kernel file whose size reads 0, a sparse
// file of NULs, a FIFO for config.zol). Each row runs zolmark-report as a user
// would, or the load or the settings commands in-process, and states the
// outcome: exit status, the message, and what is left on the disk.
#include "base/UserError.h"
#include "cli/PrintExport.h"
#include "load/ReportLoader.h"
#include "settings/SettingsSession.h"
#include "support/TestServices.h"
#include "tools/ReportGenerator.h"

#include "FuzzHarness.h"
#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string_view>
#include <thread>

namespace zm {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";
const std::string kFailsToPrint = std::string(ZM_SOURCE_DIR) + "/fuzz/regressions/load/occupied-heading-begins-with-x";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The names in a folder and what each is: "name" for a file, "name -> target"
// for a link.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Run {
    int status = -1;
    std::string err;
};

struct ProgramOptions {
    std::string stdoutPath = "/dev/null";
    rlim_t addressSpace = RLIM_INFINITY;
    // The largest file it may write: a disk that fills up once this much is
    // written, without mounting one.
    rlim_t fileSize = RLIM_INFINITY;
    // A write past the file size limit ends the program (SIGXFSZ), as a shell's
    // `ulimit -f` does, instead of failing with EFBIG.
    bool fileSizeEndsProgram = false;
    // The processes and threads its user may have (`ulimit -u`): 1 starts no thread.
    rlim_t processes = RLIM_INFINITY;
    // Runs as an ordinary user (nobody) when the suite runs as the superuser,
    // whom no process limit or sticky folder stops.
    bool asOrdinaryUser = false;
    // Called with the program's process while it runs.
    std::function<void(pid_t)> whileRunning;
};

// Thrown by RunProgram for a run that asks for PDF files where zolmark-report
// was built without Qt and writes none: the row then skips, whichever it is.
struct NoPdfInThisBuild {};

// Runs zolmark-report in `dir` with a time limit: a run that hangs is killed
// and shows as status -1.
Run RunProgram(const fs::path& dir, const std::vector<std::string>& args, const ProgramOptions& options = {}) {
    if (!PdfExportBuiltIn() && std::find(args.begin(), args.end(), "--pdf") != args.end()) throw NoPdfInThisBuild{};
    const fs::path errPath = dir / ".stderr";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(120);
        const int out = ::open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(121);
        const rlimit limit{options.addressSpace, options.addressSpace};
        if (options.addressSpace != RLIM_INFINITY) ::setrlimit(RLIMIT_AS, &limit);
        if (options.fileSize != RLIM_INFINITY) {
            // A write past the limit then fails with EFBIG instead of ending the program.
            if (!options.fileSizeEndsProgram) ::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{options.fileSize, options.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &size);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
        }
        if (options.asOrdinaryUser && ::geteuid() == 0) {
            ::setenv("XDG_CACHE_HOME", "/tmp", 1);
            if (::setgroups(0, nullptr) != 0 || ::setgid(test::kNobody) != 0 || ::setuid(test::kNobody) != 0) {
                ::_exit(123);
            }
        }
        if (options.processes != RLIM_INFINITY) {
            const rlimit processes{options.processes, options.processes};
            ::setrlimit(RLIMIT_NPROC, &processes);
            // The leak check at exit runs in a thread of its own, which the
            // limit does not let start: the sanitized run does without it.
            const char* sanitizer = ::getenv("ASAN_OPTIONS");
            const std::string withoutLeakCheck = std::string(sanitizer == nullptr ? "" : sanitizer) + ":detect_leaks=0";
            ::setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1);
        }
        ::alarm(60);
        std::vector<char*> argv{const_cast<char*>(ZM_REPORT_PROGRAM)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv(ZM_REPORT_PROGRAM, argv.data());
        ::_exit(122);
    }
    if (options.whileRunning) options.whileRunning(child);
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    Run run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.err = ReadBytes(errPath);
    fs::remove(errPath);
    return run;
}

struct Outcome {
    int status;
    std::string err;
    // What is left on the disk, or other lines the row looks at.
    std::vector<std::string> left;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "status " << o.status << ", err \"" << o.err << "\"";
    for (const auto& line : o.left) *os << ", [" << line << "]";
}

struct FaultCase {
    const char* name;
    std::function<Outcome(const fs::path& dir)> run;
    Outcome expected;
};

// Messages, as zolmark-report writes them.
const std::string kLineOneTooLong = "zolmark-report: Sorry, this file is not a Zolmark! result file. Is the file "
                                    "unpacked already ? (line 1 does not end within 4096 bytes)\n";

class FileMessages final : public SettingsMessages {
public:
    void Information(const std::string& message) override { shown.push_back("information: " + message); }
    void Error(const std::string& message) override { shown.push_back("error: " + message); }
    std::vector<std::string> shown;
};

constexpr const char* kPdfNames[] = {"partisans-security.pdf", "aic-network-map.pdf", "imdl-adl.pdf",
                                     "national-summary.pdf", "network-summary.pdf"};

// "name: contents" for every file of a folder, by name.
std::vector<std::string> ListingWithContents(const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        files.push_back(entry.path().filename().string() + ": " + ReadBytes(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Mode(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    char text[16];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Turns 1 to `turns` of one country in `folder`, a report each.
void WriteSeries(const fs::path& folder, int turns, int cities) {
    fs::create_directories(folder);
    tools::GeneratorOptions first;
    first.cities = cities;
    first.networks = std::max(1, cities / 10);
    first.turn = 1;
    const std::vector<std::string> reports = tools::GenerateSeries(first, {turns, 30});
    for (std::size_t k = 0; k < reports.size(); ++k) {
        WriteBytes(folder / ("turn-" + std::to_string(k + 1) + ".txt"), reports[k]);
    }
}

std::string LineCount(const fs::path& path) {
    const std::string text = ReadBytes(path);
    return std::to_string(std::count(text.begin(), text.end(), '\n')) + " lines";
}

// A folder anyone may write to but only remove their own files from (as /tmp):
// `others` is the superuser's, the rest are nobody's, each holding "old". A
// file of someone else's there cannot be replaced by the ordinary user.
void WriteStickyFolder(const fs::path& folder, const std::vector<std::string>& own, const std::string& others) {
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 01777);
    for (const std::string& name : own) {
        WriteBytes(folder / name, "old");
        EXPECT_EQ(::chown((folder / name).c_str(), test::kNobody, test::kNobody), 0);
    }
    WriteBytes(folder / others, "old");
    ::chmod((folder / others).c_str(), 0666);
}

// Ends the program with SIGTERM once it holds a file open in `folder`: the
// moment a file it writes there is part-way.
std::function<void(pid_t)> TerminateWhileWritingIn(const fs::path& folder) {
    return [folder](pid_t pid) {
        const std::string prefix = folder.string() + "/";
        const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
        for (int tries = 0; tries < 20000; ++tries) {
            std::error_code ec;
            for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code linkError;
                if (fs::read_symlink(it->path(), linkError).string().starts_with(prefix)) {
                    ::kill(pid, SIGTERM);
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the program never wrote in " << folder;
    };
}

const FaultCase kFaults[] = {
    {"MemoryRunsShortOutsideThePasses",
     [](const fs::path& dir) {
         // The sample followed by 200 MB of line feeds, in 300 MB of address space.
         {
             std::ofstream report(dir / "R", std::ios::binary);
             report << ReadBytes(kSample);
             const std::string feeds(1 << 20, '\n');
             for (int i = 0; i < 200; ++i) report << feeds;
         }
         const Run run = RunProgram(dir, {"--json", "R"}, {.addressSpace = rlim_t{300} << 20});
         return Outcome{run.status, run.err, {}};
     },
     {1, "zolmark-report: Out of memory.\n", {}}},
    {"AFileWhoseSizeReadsZero",
     [](const fs::path& dir) {
         const Run run = RunProgram(dir, {"--json", "/proc/self/pagemap"});
         return Outcome{run.status, run.err, {}};
     },
     {1, kLineOneTooLong, {}}},
    {"StandardOutputOnAFullDisk",
     [](const fs::path& dir) {
         const Run run = RunProgram(dir, {"--json", kSample}, {.stdoutPath = "/dev/full"});
         return Outcome{run.status, run.err, {}};
     },
     {1, "zolmark-report: cannot write to standard output: No space left on device\n", {}}},
    {"PdfFilesOnAFullDisk",
     [](const fs::path& dir) {
         fs::create_directory(dir / "out");
         for (const char* name : kPdfNames) WriteBytes(dir / "out" / name, "old");
         const Run run = RunProgram(dir, {"--pdf", "out", kSample}, {.fileSize = 22 << 10});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     // The old files stay as they were, and no temporary file is left.
     {1,
      "zolmark-report: Cannot write the PDF file \"out/imdl-adl.pdf\": File too large\n",
      {"aic-network-map.pdf: old", "imdl-adl.pdf: old", "national-summary.pdf: old", "network-summary.pdf: old",
       "partisans-security.pdf: old"}}},
    {"CsvFilesOnAFullDisk",
     [](const fs::path& dir) {
         fs::create_directory(dir / "out");
         WriteBytes(dir / "out/cities.csv", "old");
         const Run run = RunProgram(dir, {"--csv", "out", kSample}, {.fileSize = 2 << 10});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     {1, "zolmark-report: Cannot write the CSV file \"out/cities.csv\": File too large\n", {"cities.csv: old"}}},
    {"AHugeSettingsLineTwo",
     [](const fs::path& dir) {
         WriteBytes(dir / "config.zol", "[AIR FACTORIES]\r\n" + std::string(1 << 20, '7') + "x\r\n[FILES]\r\n");
         const Run run = RunProgram(dir, {"--json", kSample});
         return Outcome{run.status, run.err, {}};
     },
     // Read up to its limit, and the text shown cut.
     {0, "zolmark-report: config.zol: '" + std::string(63, '7') + "\xE2\x80\xA6' is not a valid integer value\n", {}}},
    {"SettingsFileIsAFifo",
     [](const fs::path& dir) {
         ::mkfifo((dir / "config.zol").c_str(), 0644);
         const Run run = RunProgram(dir, {"--json", kSample});
         return Outcome{run.status, run.err, {}};
     },
     {0, "zolmark-report: config.zol: Cannot read the settings file \"config.zol\": it is not a regular file\n", {}}},
    {"PdfNameIsALinkToAnotherFile",
     [](const fs::path& dir) {
         WriteBytes(dir / "victim", "the user's own file");
         fs::create_directory(dir / "out");
         fs::create_symlink(dir / "victim", dir / "out/partisans-security.pdf");
         const Run run = RunProgram(dir, {"--pdf", "out", kSample});
         std::vector<std::string> left = Listing(dir / "out");
         left.push_back("victim: " + ReadBytes(dir / "victim"));
         left.push_back(ReadBytes(dir / "out/partisans-security.pdf").starts_with("%PDF") ? "a PDF" : "no PDF");
         return Outcome{run.status, run.err, left};
     },
     {0,
      "",
      {"aic-network-map.pdf", "imdl-adl.pdf", "national-summary.pdf", "network-summary.pdf", "partisans-security.pdf",
       "victim: the user's own file", "a PDF"}}},
    {"AReportThatWouldNotFit",
     [](const fs::path& dir) {
         // 30,000 one-city networks (15 MB) with 50 MB free: refused before the
         // passes, with both figures.
         tools::GeneratorOptions generated;
         generated.cities = 30000;
         generated.networks = 30000;
         WriteBytes(dir / "R", tools::GenerateReport(generated));
         test::RecordingObserver observer;
         test::FixedMemory memory(std::uint64_t{50} << 20);
         LoadServices services{observer, memory};
         try {
             LoadTurnFile((dir / "R").string(), LoadOptions{20}, services);
             return Outcome{0, "", observer.events};
         } catch (const UserError& e) {
             return Outcome{1, e.what(), {observer.events.back()}};
         }
     },
     {1, "Not enough memory to load this report: it needs about 103 MB, and 50 MB are available.", {"close"}}},
    {"ANameThatIsNotUtf8",
     [](const fs::path& dir) {
         // The desktop's side is held by its own test; the command line opens it too.
         const std::string name = std::string("bad") + '\xff' + ".txt";
         fs::copy_file(kSample, dir / name);
         const Run run = RunProgram(dir, {"--text", name});
         return Outcome{run.status, run.err, {}};
     },
     {0, "", {}}},
    {"SettingsFileIsALinkToASetuidFile",
     [](const fs::path& dir) {
         fs::create_directory(dir / "real");
         fs::create_directory(dir / "startup");
         WriteBytes(dir / "real/config.zol", "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
         ::chmod((dir / "real/config.zol").c_str(), 06777);
         fs::create_symlink(dir / "real/config.zol", dir / "startup/config.zol");
         FileMessages messages;
         SettingsSession session((dir / "startup").string());
         session.ReadSettings(messages);
         session.UpdateRecentFiles("/r/A", messages);
         std::vector<std::string> left = Listing(dir / "startup");
         left.push_back("target " + Mode(dir / "real/config.zol") + " " + ReadBytes(dir / "real/config.zol"));
         left.push_back(std::to_string(std::distance(fs::directory_iterator(dir / "real"), {})) + " file(s)");
         return Outcome{0, "", left};
     },
     {0,
      "",
      {"config.zol -> DIR/real/config.zol", "target 0777 [AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/A\r\n(empty)\r\n",
       "1 file(s)"}}},
    {"WritableSettingsInAFolderThatIsNot",
     [](const fs::path& dir) {
         const auto seen = test::AsOrdinaryUser(dir, [&] {
             fs::create_directory(dir / "startup");
             WriteBytes(dir / "startup/config.zol", "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
             fs::permissions(dir / "startup", fs::perms::owner_read | fs::perms::owner_exec);
             FileMessages messages;
             SettingsSession session((dir / "startup").string());
             session.ReadSettings(messages);
             session.UpdateRecentFiles("/r/A", messages);
             session.UpdateRecentFiles("/r/B", messages);
             messages.shown.push_back(ReadBytes(dir / "startup/config.zol"));
             fs::permissions(dir / "startup", fs::perms::owner_all);
             return messages.shown;
         });
         return Outcome{0, "", seen};
     },
     {0,
      "",
      {"information: The settings file is written in place: its folder cannot be written to, so a failure while it "
       "is written may leave it incomplete.",
       "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n"}}},
    {"AReportThatFailsWhilePrinting",
     [](const fs::path& dir) {
         fs::create_directory(dir / "out");
         for (const char* name : {"partisans-security.pdf", "aic-network-map.pdf", "imdl-adl.pdf"}) {
             WriteBytes(dir / "out" / name, "old");
         }
         const Run run = RunProgram(dir, {"--pdf", "out", kFailsToPrint});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     // The old files stay as they were, no new one joins them, no temporary is left.
     {1,
      "zolmark-report: '' is not a valid integer value\n",
      {"aic-network-map.pdf: old", "imdl-adl.pdf: old", "partisans-security.pdf: old"}}},
    {"TheExportFuzzTarget",
     [](const fs::path&) {
         // The fuzz build links whole, the export target with it; its body
         // holds on the sample.
         fuzz::TargetNamed("export")(ReadBytes(kSample));
         return Outcome{0, "", {}};
     },
     {0, "", {}}},
    {"ASparseFileOfNuls",
     [](const fs::path& dir) {
         // 16 GB without a line end: refused after a few KB.
         const int fd = ::open((dir / "F").c_str(), O_WRONLY | O_CREAT, 0644);
         EXPECT_EQ(::ftruncate(fd, off_t{16} << 30), 0);
         ::close(fd);
         const Run run = RunProgram(dir, {"--json", "F"});
         return Outcome{run.status, run.err, {}};
     },
     {1, kLineOneTooLong, {}}},
    {"TrendsWhenNoLoadingThreadStarts",
     [](const fs::path& dir) {
         WriteSeries(dir / "hist", 3, 60);
         const Run run = RunProgram(dir, {"--trends", "hist"},
                                    {.stdoutPath = "trends.csv", .processes = 1, .asOrdinaryUser = true});
         return Outcome{run.status, run.err, {LineCount(dir / "trends.csv")}};
     },
     // The calling thread loads them all.
     {0, "", {"4 lines"}}},
    {"TrendsOfLargeReportsInLittleAddressSpace",
     [](const fs::path& dir) {
         // Eight loads of 71 MB at once do not fit: fewer run at once, and no
         // turn is left out.
         WriteSeries(dir / "hist", 8, 30000);
         const Run run =
             RunProgram(dir, {"--trends", "hist"}, {.stdoutPath = "trends.csv", .addressSpace = rlim_t{500} << 20});
         // Each generated turn has errors of its own (AIC1 cities without a
         // stock line), named one a line: only the other lines count here.
         std::string err;
         std::istringstream lines(run.err);
         for (std::string line; std::getline(lines, line);) {
             if (line.find(" is read from a report with errors: ") == std::string::npos) err += line + "\n";
         }
         return Outcome{run.status, err, {LineCount(dir / "trends.csv")}};
     },
     {0, "", {"9 lines"}}},
    {"TrendsGivenOneFileTwice",
     [](const fs::path& dir) {
         WriteSeries(dir / "hist", 2, 60);
         const Run run = RunProgram(dir, {"--trends", "hist/turn-1.txt", "hist", "./hist/turn-2.txt"},
                                    {.stdoutPath = "trends.csv"});
         return Outcome{run.status, run.err, {LineCount(dir / "trends.csv")}};
     },
     {0,
      "zolmark-report: hist/turn-1.txt: skipped: given twice\n"
      "zolmark-report: ./hist/turn-2.txt: skipped: given twice\n",
      {"3 lines"}}},
    {"CompareWithStandardInputForTheEarlierReport",
     [](const fs::path& dir) {
         const Run run = RunProgram(dir, {"--compare", "-", kSample});
         return Outcome{run.status, run.err.substr(0, run.err.find('\n') + 1), {}};
     },
     {2,
      "zolmark-report: REPORT - (standard input) is not read: the report is read more than once, so it must be a "
      "file (./- names a file called -)\n",
      {}}},
    {"CsvFilesWhenARenameFailsAfterOthers",
     [](const fs::path& dir) {
         // cities.csv is replaced first; national.csv cannot be.
         WriteStickyFolder(dir / "out", {"cities.csv", "networks.csv"}, "national.csv");
         const Run run = RunProgram(dir, {"--csv", "out", kSample}, {.asOrdinaryUser = true});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     // The replaced file is put back: the folder holds the old turn alone.
     {1,
      "zolmark-report: Cannot write the CSV file \"out/national.csv\": Operation not permitted\n",
      {"cities.csv: old", "national.csv: old", "networks.csv: old"}}},
    {"PdfFilesWhenARenameFailsAfterOthers",
     [](const fs::path& dir) {
         WriteStickyFolder(dir / "out", {"partisans-security.pdf"}, "imdl-adl.pdf");
         const Run run = RunProgram(dir, {"--pdf", "out", kSample}, {.asOrdinaryUser = true});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     {1,
      "zolmark-report: Cannot write the PDF file \"out/imdl-adl.pdf\": Operation not permitted\n",
      {"imdl-adl.pdf: old", "partisans-security.pdf: old"}}},
    {"CsvFilesWhenTheFileSizeLimitEndsTheProgram",
     [](const fs::path& dir) {
         fs::create_directory(dir / "out");
         WriteBytes(dir / "out/cities.csv", "old");
         const Run run = RunProgram(dir, {"--csv", "out", kSample}, {.fileSize = 2 << 10, .fileSizeEndsProgram = true});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     // Ended by SIGXFSZ (status -1): the part-way file had no name.
     {-1, "", {"cities.csv: old"}}},
    {"PdfFilesWhenTerminatedWhileWriting",
     [](const fs::path& dir) {
         tools::GeneratorOptions generated;
         generated.cities = 3000;
         generated.networks = 300;
         WriteBytes(dir / "R", tools::GenerateReport(generated));
         fs::create_directory(dir / "out");
         WriteBytes(dir / "out/partisans-security.pdf", "old");
         const Run run = RunProgram(dir, {"--pdf", "out", "R"}, {.whileRunning = TerminateWhileWritingIn(dir / "out")});
         return Outcome{run.status, run.err, ListingWithContents(dir / "out")};
     },
     {-1, "", {"partisans-security.pdf: old"}}},
};

// The rows that need zolmark-report to write PDF files, which a build without
// Qt does not.
class WriteAndMemoryFaults : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zm-faults-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        ::chmod(dir_.c_str(), 0755);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_P(WriteAndMemoryFaults, EndsAsItShould) {
    const FaultCase& fault = GetParam();
    const std::string_view name = fault.name;
    if (kAddressSanitizer &&
        (name == "MemoryRunsShortOutsideThePasses" || name == "TrendsOfLargeReportsInLittleAddressSpace")) {
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    }
    if (::geteuid() != 0 && name.ends_with("WhenARenameFailsAfterOthers")) {
        GTEST_SKIP() << "a file of another user's is made only by the superuser";
    }
    Outcome outcome{};
    try {
        outcome = fault.run(dir_);
    } catch (const NoPdfInThisBuild&) {
        GTEST_SKIP() << "built without Qt: zolmark-report writes no PDF files";
    }
    // The temporary folder's name varies from run to run.
    for (std::string& line : outcome.left) {
        if (const std::size_t at = line.find(dir_.string()); at != std::string::npos) {
            line.replace(at, dir_.string().size(), "DIR");
        }
    }
    EXPECT_EQ(outcome, fault.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteAndMemoryFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace zm
