// The memory check and the system's memory probe.
#include "report/LoadServices.h"

#include "report/Messages.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zm {

namespace {

// MemAvailable of /proc/meminfo in bytes; UINT64_MAX without the figure, so
// that a system that does not tell never gets the warning.
std::uint64_t ReadMemAvailable() {
    const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return UINT64_MAX;
    char text[8192];
    std::size_t size = 0;
    for (ssize_t n; size < sizeof text - 1 && (n = ::read(fd, text + size, sizeof text - 1 - size)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const std::string_view meminfo(text, size);
    constexpr std::string_view kKey = "\nMemAvailable:";
    const std::size_t at = meminfo.find(kKey);
    if (at == std::string_view::npos) return UINT64_MAX;
    std::size_t i = at + kKey.size();
    while (i < size && meminfo[i] == ' ') ++i;
    std::uint64_t kib = 0;
    const auto [end, error] = std::from_chars(text + i, text + size, kib);
    if (error != std::errc() || end == text + i) return UINT64_MAX;
    return kib * 1024;
}

} // namespace

std::uint64_t SystemMemoryProbe::AvailableBytes() {
    if (callsUntilRefresh_ == 0) {
        callsUntilRefresh_ = 16384; // a few megabytes of records between two readings
        cached_ = ReadMemAvailable();
    }
    --callsUntilRefresh_;
    return cached_;
}

void CheckMemory(LoadServices& services, std::size_t recordSize) {
    if (services.memory.AvailableBytes() < recordSize) services.observer.Warning(std::string(kOutOfMemory));
}

} // namespace zm
