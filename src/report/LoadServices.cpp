// The memory check and the system's memory probe.
#include "report/LoadServices.h"

#include "report/Messages.h"

#include <fstream>
#include <string>

namespace zm {

std::uint64_t SystemMemoryProbe::AvailableBytes() {
    if (callsUntilRefresh_ == 0) {
        callsUntilRefresh_ = 4096;
        cached_ = UINT64_MAX; // No figure at all: never warn.
        std::ifstream meminfo("/proc/meminfo");
        std::string key;
        std::uint64_t kib = 0;
        while (meminfo >> key >> kib) {
            if (key == "MemAvailable:") {
                cached_ = kib * 1024;
                break;
            }
            meminfo.ignore(1 << 10, '\n');
        }
    }
    --callsUntilRefresh_;
    return cached_;
}

void CheckMemory(LoadServices& services, std::size_t recordSize) {
    if (services.memory.AvailableBytes() < recordSize) services.observer.Warning(std::string(kOutOfMemory));
}

} // namespace zm
