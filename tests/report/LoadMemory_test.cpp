// The memory policy takes effect: a block of tens of megabytes, which the C
// library would otherwise map apart and hand back when it is freed, comes from
// the heap that the next load reuses.
#include "report/LoadMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zm {
namespace {

#if defined(__GLIBC__)
TEST(LoadMemory, LargeBlocksComeFromTheHeap) {
    KeepLoadMemoryBetweenLoads();
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(std::size_t{24} << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
    std::free(block);
}
#endif

} // namespace
} // namespace zm
