// The load every mode of zolmark-report shares.
#include "cli/CliMode.h"

#include "base/LoadError.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <ostream>

namespace zm {
namespace {

// The rule the desktop program would load with: config.zol of the current
// directory, as its start-up reads it (a line 2 that is not a number leaves 0).
Figure ConfiguredAirFactoryProduction(std::ostream& err) {
    const std::string path(kSettingsFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 20;
    try {
        return ReadSettingsFile(path).AirFactoryProduction();
    } catch (const LoadError& e) {
        err << "zolmark-report: " << path << ": " << e.what() << "\n";
        return 0;
    }
}

} // namespace

CliLoader::CliLoader(const CliRequest& request, std::ostream& err) {
    options_.AirFactoryProduction =
        request.airFactoryProduction ? *request.airFactoryProduction : ConfiguredAirFactoryProduction(err);
}

Pages CliLoader::LoadPages(const std::string& path) { return LoadReportFile(path, options_, services_); }

LoadedTurn CliLoader::LoadTurn(const std::string& path) { return LoadTurnFile(path, options_, services_); }

} // namespace zm
