// Memory that runs out at any one allocation of a run of zolmark-report: for
// n = 1, 2, 3, ... the n-th allocation fails, until a run makes fewer than n.
// Every run either ends as the run without a fault does (the same status,
// output and files) or with "Out of memory." (exit status 1): never a crash, a
// leak (the sanitized build reports those at exit), a wrong message or a
// partial file left behind. What a failed run wrote to standard output before
// it stopped is the beginning of the right output, never anything else.
//
// This program replaces the global operator new and delete, so it is a test
// program of its own: the replacement fails allocations only while a
// FailingAllocation is armed, and nothing else shares it.
#include "cli/ReportCli.h"
#include "report/Messages.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <streambuf>
#include <string>
#include <vector>

namespace zm {
namespace {

// The allocation count of a run and the one allocation of it that fails.
class FailingAllocation {
public:
    // Counts from here on, failing allocation `failAt` (counted from 1; 0
    // fails none).
    void Arm(std::size_t failAt) {
        failAt_ = failAt;
        count_ = 0;
        hit_ = false;
        armed_ = true;
    }
    void Disarm() { armed_ = false; }
    // Whether the allocation now asked for is to fail.
    bool Fails() {
        if (!armed_) return false;
        if (++count_ != failAt_) return false;
        hit_ = true;
        return true;
    }
    std::size_t Count() const { return count_; }
    bool Hit() const { return hit_; }

private:
    bool armed_ = false;
    std::size_t failAt_ = 0;
    std::size_t count_ = 0;
    bool hit_ = false;
};

// The one the replaced operators consult: operator new is global, so this is
// the single place a test can reach it from. Null outside a FailingScope.
FailingAllocation* activeFault = nullptr;

// Installs a FailingAllocation for the replaced operators while it lives.
class FailingScope {
public:
    explicit FailingScope(FailingAllocation& fault) { activeFault = &fault; }
    ~FailingScope() { activeFault = nullptr; }
    FailingScope(const FailingScope&) = delete;
    FailingScope& operator=(const FailingScope&) = delete;
};

bool AllocationFails() { return activeFault != nullptr && activeFault->Fails(); }

void* Allocate(std::size_t size) {
    if (AllocationFails()) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (AllocationFails()) return nullptr;
    void* block = nullptr;
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (::posix_memalign(&block, align, size == 0 ? 1 : size) != 0) return nullptr;
    return block;
}

void* AllocateOrThrow(std::size_t size) {
    void* block = Allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    void* block = AllocateAligned(size, alignment);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

} // namespace
} // namespace zm

// The replaceable allocation functions, every form, over malloc and free (which
// the sanitizers watch for leaks and misuse).
void* operator new(std::size_t size) { return zm::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return zm::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return zm::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return zm::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return zm::AllocateAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return zm::AllocateAlignedOrThrow(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return zm::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return zm::AllocateAligned(size, alignment);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

namespace zm {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";
const std::string kOutOfMemoryLine = "zolmark-report: " + std::string(kMemoryExhausted) + "\n";

// A stream buffer that never allocates while it is written, as standard output
// does not: its room is set aside before the run.
class ReservedBuffer final : public std::streambuf {
public:
    explicit ReservedBuffer(std::size_t room) { text_.reserve(room); }
    const std::string& Text() const { return text_; }
    bool Full() const { return text_.size() == text_.capacity(); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (Full()) return traits_type::eof();
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::size_t room = text_.capacity() - text_.size();
        const std::size_t taken = std::min(room, static_cast<std::size_t>(n));
        text_.append(s, taken);
        return static_cast<std::streamsize>(taken);
    }

private:
    std::string text_;
};

// What a run leaves: its status, its two streams and the files of its folder.
struct Outcome {
    int status = -1;
    std::string out, err;
    std::map<std::string, std::string> files;
    bool streamsFull = false;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ModeCase {
    const char* name;
    // "DIR" stands for the run's output folder, "EARLIER" and "LATER" for two
    // successive turns of 15 cities, small enough for a run per allocation of
    // the comparison (the sample's history makes ten times as many).
    std::vector<std::string> args;
};

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Two turns of one country, a city or two gained or lost between them.
void WriteTwoTurns(const fs::path& earlier, const fs::path& later) {
    tools::GeneratorOptions first;
    first.cities = 15;
    first.networks = 3;
    first.seed = 11;
    const std::vector<std::string> turns = tools::GenerateSeries(first, {.turns = 2, .cityChangePercent = 100});
    WriteBytes(earlier, turns[0]);
    WriteBytes(later, turns[1]);
}

class AllocationFailureLoop : public testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override {
        const std::string name = "zm-allocation-" + std::string(GetParam().name) + "-" + std::to_string(::getpid());
        folder_ = fs::temp_directory_path() / name;
        reports_ = fs::temp_directory_path() / (name + "-reports");
        for (const fs::path& dir : {folder_, reports_}) {
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
        WriteTwoTurns(reports_ / "turn-1.txt", reports_ / "turn-2.txt");
        const std::map<std::string, std::string> placeholders = {{"DIR", folder_.string()},
                                                                 {"EARLIER", (reports_ / "turn-1.txt").string()},
                                                                 {"LATER", (reports_ / "turn-2.txt").string()}};
        args_ = {"--air-factory-production", "20"};
        for (const std::string& arg : GetParam().args) {
            const auto placeholder = placeholders.find(arg);
            args_.push_back(placeholder == placeholders.end() ? arg : placeholder->second);
        }
    }
    void TearDown() override {
        fs::remove_all(folder_);
        fs::remove_all(reports_);
    }

    // One run with allocation `failAt` failing (0: none), in an emptied folder.
    Outcome RunFailingAt(std::size_t failAt, FailingAllocation& fault) {
        for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        Outcome outcome;
        {
            ReservedBuffer outBuffer(8 << 20), errBuffer(1 << 20);
            std::ostream out(&outBuffer), err(&errBuffer);
            const std::vector<std::string> args = args_;
            {
                FailingScope scope(fault);
                fault.Arm(failAt);
                outcome.status = RunReportCli(args, out, err);
                fault.Disarm();
            }
            outcome.out = outBuffer.Text();
            outcome.err = errBuffer.Text();
            outcome.streamsFull = outBuffer.Full() || errBuffer.Full();
        }
        for (const auto& entry : fs::directory_iterator(folder_)) {
            outcome.files[entry.path().filename().string()] = ReadBytes(entry.path());
        }
        return outcome;
    }

    fs::path folder_, reports_;
    std::vector<std::string> args_;
};

// A run that ran out: status 1, the message as the last line of standard
// error after what the whole run says before it, the beginning of the
// output, and only whole files of the whole run's.
void ExpectRanOutCleanly(const Outcome& run, const Outcome& whole, std::size_t n) {
    EXPECT_EQ(run.status, 1) << "allocation " << n << ": " << run.err;
    ASSERT_TRUE(run.err.ends_with(kOutOfMemoryLine)) << "allocation " << n << ": " << run.err;
    const std::string before = run.err.substr(0, run.err.size() - kOutOfMemoryLine.size());
    EXPECT_TRUE(whole.err.starts_with(before)) << "allocation " << n << ": " << run.err;
    EXPECT_TRUE(whole.out.starts_with(run.out)) << "allocation " << n << ": the output is not the whole run's";
    for (const auto& [name, bytes] : run.files) {
        const auto same = whole.files.find(name);
        ASSERT_NE(same, whole.files.end()) << "allocation " << n << " left " << name;
        EXPECT_TRUE(same->second == bytes) << "allocation " << n << " left a partial " << name;
    }
}

TEST_P(AllocationFailureLoop, EveryAllocationThatFailsEndsWithTheMessageOrChangesNothing) {
    FailingAllocation fault;
    // Twice without a fault: the first run sets up what a process does once
    // (the locale's facets, the memory probe), so the count is the same for
    // every later run.
    RunFailingAt(0, fault);
    const Outcome whole = RunFailingAt(0, fault);
    const std::size_t allocations = fault.Count();
    ASSERT_FALSE(whole.streamsFull);
    ASSERT_NE(whole.status, 1) << whole.err;
    ASSERT_GT(allocations, 0u);

    const auto start = std::chrono::steady_clock::now();
    std::size_t ranOut = 0, n = 1;
    for (;; ++n) {
        const Outcome run = RunFailingAt(n, fault);
        if (!fault.Hit()) break;
        // A failure the code has a way around (stable_sort's buffer, asked for
        // without throwing) changes nothing.
        if (run.status == whole.status && run.out == whole.out && run.err == whole.err && run.files == whole.files) {
            continue;
        }
        ++ranOut;
        ExpectRanOutCleanly(run, whole, n);
        if (HasFailure()) break;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(n, allocations + 1) << "the runs did not reach the last allocation of the whole run";
    RecordProperty("allocations", static_cast<int>(allocations));
    std::cout << GetParam().name << ": " << allocations << " allocations, " << (n - 1) << " runs, " << ranOut
              << " ended with the message, " << seconds << " s\n";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AllocationFailureLoop,
    testing::Values(ModeCase{"pages_json", {"--json", kSample}}, ModeCase{"pages_text", {"--text", kSample}},
                    ModeCase{"csv", {"--csv", "DIR", kSample}}, ModeCase{"check_json", {"--check", "--json", kSample}},
                    ModeCase{"check_text", {"--check", kSample}},
                    ModeCase{"compare_json", {"--compare", "EARLIER", "--json", "LATER"}},
                    ModeCase{"compare_text", {"--compare", "EARLIER", "--text", "LATER"}},
                    ModeCase{"explain_city_json", {"--explain", "xAbingfield", "--json", kSample}},
                    ModeCase{"explain_figure_json", {"--explain", "national.consumption.HVY", "--json", kSample}}),
    [](const testing::TestParamInfo<ModeCase>& mode) { return std::string(mode.param.name); });

} // namespace
} // namespace zm
