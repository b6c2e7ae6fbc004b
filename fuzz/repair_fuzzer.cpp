// libFuzzer entry point: the repair step before the passes.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zm::fuzz::FuzzRepair(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
