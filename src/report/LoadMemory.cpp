// The memory policy of the programs.
#include "report/LoadMemory.h"

#include <cstdlib> // names the C library: __GLIBC__ is defined only once one of its headers is in

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zm {

void KeepLoadMemoryBetweenLoads() {
#if defined(__GLIBC__)
    // Blocks below 32 MiB (the largest the library allows here) come from the
    // heap, whose top is handed back only beyond 256 MiB of free space: a
    // second load reuses the first one's pages.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

void ReleaseFreeLoadMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace zm
