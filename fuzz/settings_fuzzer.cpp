// libFuzzer entry point: the settings file reader.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zm::fuzz::FuzzSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
