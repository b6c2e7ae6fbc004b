// A memory probe that holds every load at its first question until the test
// opens the gate: a load in the background caught in the middle, for the
// windows' Cancel.
#pragma once

#include "report/LoadServices.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace zm::test {

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false, entered = false;

    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    // Whether a load has come to the gate.
    bool Entered() {
        const std::lock_guard lock(mutex);
        return entered;
    }
};

class GatedMemory final : public MemoryProbe {
public:
    explicit GatedMemory(Gate& gate) : gate_(gate) {}
    std::uint64_t AvailableBytes() override {
        std::unique_lock lock(gate_.mutex);
        gate_.entered = true;
        gate_.changed.wait(lock, [&] { return gate_.open; });
        return UINT64_MAX;
    }

private:
    Gate& gate_;
};

} // namespace zm::test
