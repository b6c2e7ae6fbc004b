// The memory check and the system's memory probe.
#include "report/LoadServices.h"

#include "report/Messages.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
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

// The address space the process may still map (its limit less its size now);
// UINT64_MAX without a limit.
std::uint64_t AddressSpaceLeft() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return UINT64_MAX;
    char text[256];
    const ssize_t n = ::read(fd, text, sizeof text);
    ::close(fd);
    std::uint64_t pages = 0;
    if (n <= 0 || std::from_chars(text, text + n, pages).ec != std::errc()) return UINT64_MAX;
    const std::uint64_t size = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return size < limit.rlim_cur ? limit.rlim_cur - size : 0;
}

} // namespace

std::uint64_t SystemMemoryLeft() { return std::min(ReadMemAvailable(), AddressSpaceLeft()); }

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
