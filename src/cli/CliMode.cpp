// The load every mode of zolmark-report shares.
#include "cli/CliMode.h"

#include "base/UserError.h"
#include "settings/SettingsFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    } catch (const UserError& e) {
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

std::string OutputFolderProblem(const std::string& directory, std::string_view what) {
    namespace fs = std::filesystem;
    const std::string quoted = "\"" + directory + "\"";
    const std::string cannotWrite = "cannot write " + std::string(what) + " into " + quoted + ": ";
    std::error_code ec;
    const fs::file_status status = fs::status(directory, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return cannotWrite + "it is not a folder";
    if (!fs::exists(status) && !fs::create_directories(directory, ec) && ec) {
        return "cannot make the folder " + quoted + ": " + ec.message();
    }
    if (access(directory.c_str(), W_OK | X_OK) != 0) return cannotWrite + std::strerror(errno);
    return "";
}

} // namespace zm
