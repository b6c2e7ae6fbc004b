// libFuzzer entry point: the comparison of two reports.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zm::fuzz::FuzzCompare(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
