// libFuzzer entry point: the exports of a loaded report.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zm::fuzz::FuzzExport(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
