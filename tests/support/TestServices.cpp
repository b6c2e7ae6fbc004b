// Load services for tests.
#include "support/TestServices.h"

#include "base/UserError.h"

namespace zm::test {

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

} // namespace zm::test
