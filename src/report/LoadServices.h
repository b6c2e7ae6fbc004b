// What a load needs from its surroundings, passed in: the progress window, the
// message dialogs and a measure of free memory. The shell, the CLI and the tests
// each provide their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The progress window and the messages a load shows without stopping.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    // The progress window is shown (true) or closed (false).
    virtual void ProgressShown(bool /*shown*/) {}
    virtual void ProgressCaption(std::string_view /*caption*/) {}
    virtual void ProgressGauge(int /*value*/) {}
    // The report file was opened: the print menu is enabled and Configure disabled
    // from here on, whatever the rest of the load does.
    virtual void FileOpened() {}
    // A message shown while the load goes on (the out-of-memory warning).
    virtual void Warning(const std::string& /*message*/) {}
};

// Free memory, for the check made before records are built.
class MemoryProbe {
public:
    virtual ~MemoryProbe() = default;
    virtual std::uint64_t AvailableBytes() = 0;
};

// A probe that never runs short, for tests and tools.
class PlentyOfMemory final : public MemoryProbe {
public:
    std::uint64_t AvailableBytes() override { return UINT64_MAX; }
};

// The available memory of the system (MemAvailable of /proc/meminfo), read
// afresh every so many checks so that a load of many records stays fast.
class SystemMemoryProbe final : public MemoryProbe {
public:
    std::uint64_t AvailableBytes() override;

private:
    std::uint64_t cached_ = 0;
    unsigned callsUntilRefresh_ = 0;
};

// The memory this process may still fill: the system's available memory, or
// what is left of the process's address space when that is limited (ulimit -v)
// and leaves less. For a program that plans how many loads to run at once.
std::uint64_t SystemMemoryLeft();

// Collects the messages a load shows without stopping.
class CollectingObserver final : public LoadObserver {
public:
    void Warning(const std::string& message) override { warnings.push_back(message); }
    std::vector<std::string> warnings;
};

struct LoadServices {
    LoadObserver& observer;
    MemoryProbe& memory;
};

// The memory check: warns when less than `recordSize` bytes are free, then goes on.
void CheckMemory(LoadServices& services, std::size_t recordSize);

} // namespace zm
