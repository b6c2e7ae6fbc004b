// libFuzzer entry point: the report check.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zm::fuzz::FuzzCheck(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
