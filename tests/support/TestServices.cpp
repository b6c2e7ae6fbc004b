// Load services for tests.
#include "support/TestServices.h"

#include "base/UserError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm::test {

// The observer lives only for this call, so a test that wants its events or warnings has to set up
// its own. A UserError from the load passes through to the caller, which LoadFailure relies on.
Pages LoadText(const std::string& text, Figure airFactoryProduction) {
    RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    LoadOptions options;
    options.AirFactoryProduction = airFactoryProduction;
    return LoadReportBytes(text, "test-report", options, services);
}

TurnFacts LoadFacts(const std::string& text) {
    RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return LoadTurnBytes(text, "test-report", LoadOptions{}, services).facts;
}

std::string LoadFailure(const std::string& text) {
    try {
        LoadText(text);
    } catch (const UserError& e) {
        return e.what();
    }
    return "";
}

std::string GoldenReport(const std::string& name) {
    // A fixture that cannot be opened gives an empty text here, not an exception.
    std::ifstream in(std::filesystem::path(ZM_TEST_DATA_DIR) / "golden" / name / "report.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zm::test
