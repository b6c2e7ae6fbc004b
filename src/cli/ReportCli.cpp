// zolmark-report's argument handling and output.
#include "cli/ReportCli.h"

#include "cli/PagesExport.h"
#include "report/LoadError.h"
#include "report/ReportLoader.h"
#include "report/TextRules.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace zm {
namespace {

constexpr const char* kToolName = "zolmark-report";
constexpr const char* kVersion = "1.05";
constexpr const char* kUsage =
    "usage: zolmark-report [--air-factory-production N] [--json | --text] REPORT\n";
constexpr const char* kHelp =
    "Shows the pages of a Zolmark! turn result file as Zolmark! Manager works them out.\n"
    "\n"
    "  --text                       the five pages as aligned plain text (default)\n"
    "  --json                       the pages as one JSON object (UTF-8)\n"
    "  --air-factory-production N   points per AIR factory; otherwise config.zol in the\n"
    "                               current directory is read, and without one 20\n"
    "  --help                       this text\n"
    "  --version                    the program's version\n"
    "\n"
    "Exit status: 0 done, 1 the report was refused or could not be loaded, 2 bad usage.\n";

enum class Format { Text, Json };

struct Options {
    Format format = Format::Text;
    std::optional<Figure> airFactoryProduction;
    std::string report;
};

struct UsageError {
    std::string message;
};

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    bool haveReport = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.format = Format::Json;
        } else if (arg == "--text") {
            options.format = Format::Text;
        } else if (arg == "--air-factory-production") {
            Figure value = 0;
            if (i + 1 >= args.size() || !TryToInteger(args[i + 1], value)) {
                throw UsageError{"--air-factory-production needs a whole number"};
            }
            options.airFactoryProduction = value;
            ++i;
        } else if (arg == "--") {
            if (i + 2 != args.size() || haveReport) throw UsageError{"exactly one REPORT is needed"};
            options.report = args[i + 1];
            haveReport = true;
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            if (haveReport) throw UsageError{"exactly one REPORT is needed"};
            options.report = arg;
            haveReport = true;
        }
    }
    if (!haveReport) throw UsageError{"a REPORT is needed"};
    return options;
}

// The rule the desktop program would load with: config.zol of the current
// directory, as its start-up reads it (a line 2 that is not a number leaves 0).
Figure ConfiguredAirFactoryProduction(std::ostream& err) {
    const std::string path(kSettingsFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 20;
    try {
        return ReadSettingsFile(path).AirFactoryProduction();
    } catch (const LoadError& e) {
        err << kToolName << ": " << path << ": " << e.what() << "\n";
        return 0;
    }
}

// Collects the messages a load shows without stopping.
class CollectingObserver final : public LoadObserver {
public:
    void Warning(const std::string& message) override { warnings.push_back(message); }
    std::vector<std::string> warnings;
};

} // namespace

int RunReportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage << "\n" << kHelp;
            return 0;
        }
        if (arg == "--version") {
            out << kToolName << " " << kVersion << "\n";
            return 0;
        }
    }
    Options options;
    try {
        options = ParseArguments(args);
    } catch (const UsageError& e) {
        err << kToolName << ": " << e.message << "\n" << kUsage;
        return 2;
    }

    LoadOptions loadOptions;
    loadOptions.AirFactoryProduction =
        options.airFactoryProduction ? *options.airFactoryProduction : ConfiguredAirFactoryProduction(err);
    CollectingObserver observer;
    SystemMemoryProbe memory;
    LoadServices services{observer, memory};
    try {
        const Pages pages = LoadReportFile(options.report, loadOptions, services);
        if (options.format == Format::Json) {
            out << PagesToJson(pages, observer.warnings).dump(2) << "\n";
        } else {
            out << PagesToText(pages, observer.warnings);
        }
    } catch (const LoadError& e) {
        err << kToolName << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace zm
