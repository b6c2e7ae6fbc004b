// zolmark-report's argument handling and output.
#include "cli/ReportCli.h"

#include "base/LoadError.h"
#include "cli/PagesExport.h"
#include "cli/PrintExport.h"
#include "load/ReportLoader.h"
#include "report/TextRules.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace zm {
namespace {

constexpr const char* kToolName = "zolmark-report";
constexpr const char* kVersion = "1.05";
constexpr const char* kUsage = "usage: zolmark-report [--air-factory-production N] [--json | --text] REPORT\n"
                               "       zolmark-report [--air-factory-production N] --pdf DIR REPORT\n"
                               "       zolmark-report [--air-factory-production N] --trace NAME [--page WxH] REPORT\n";
constexpr const char* kHelp = "Shows the pages of a Zolmark! turn result file as Zolmark! Manager works them out.\n"
                              "\n"
                              "  --text                       the five pages as aligned plain text (default)\n"
                              "  --json                       the pages as one JSON object (UTF-8)\n"
                              "  --pdf DIR                    the five printed reports as PDF files in DIR (A4):\n"
                              "                               partisans-security.pdf, aic-network-map.pdf,\n"
                              "                               imdl-adl.pdf, national-summary.pdf and\n"
                              "                               network-summary.pdf (every network, in order)\n"
                              "  --trace NAME                 every drawing operation of one printed report, a line\n"
                              "                               each, in device pixels; NAME is partisans, aicmap,\n"
                              "                               imdladl, national or networks\n"
                              "  --page WxH                   the printable page of --trace in device pixels\n"
                              "                               (default 2336x3389)\n"
                              "  --air-factory-production N   points per AIR factory; otherwise config.zol in the\n"
                              "                               current directory is read, and without one 20\n"
                              "  --help                       this text\n"
                              "  --version                    the program's version\n"
                              "\n"
                              "Exit status: 0 done, 1 the report was refused or could not be loaded, 2 bad usage.\n";

enum class Format { Text, Json, Pdf, Trace };

struct Options {
    Format format = Format::Text;
    std::optional<Figure> airFactoryProduction;
    std::string report;
    std::string pdfDirectory;
    ReportId traceReport = ReportId::PartisansSecurity;
    int pageWidth = 2336;
    int pageHeight = 3389;
};

// "WxH", both whole numbers above 0.
bool ParsePageSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    Figure w = 0, h = 0;
    if (!TryToInteger(text.substr(0, x), w) || !TryToInteger(text.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0 || w > 1000000 || h > 1000000) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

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
        } else if (arg == "--pdf") {
            if (i + 1 >= args.size()) throw UsageError{"--pdf needs a directory"};
            options.format = Format::Pdf;
            options.pdfDirectory = args[++i];
        } else if (arg == "--trace") {
            const auto report = i + 1 < args.size() ? ReportNamed(args[i + 1]) : std::nullopt;
            if (!report) throw UsageError{"--trace needs partisans, aicmap, imdladl, national or networks"};
            options.format = Format::Trace;
            options.traceReport = *report;
            ++i;
        } else if (arg == "--page") {
            if (i + 1 >= args.size() || !ParsePageSize(args[i + 1], options.pageWidth, options.pageHeight)) {
                throw UsageError{"--page needs WIDTHxHEIGHT in device pixels"};
            }
            ++i;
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
        Pages pages = LoadReportFile(options.report, loadOptions, services);
        switch (options.format) {
        case Format::Json: out << PagesToJson(pages, observer.warnings).dump(2) << "\n"; break;
        case Format::Text: out << PagesToText(pages, observer.warnings); break;
        case Format::Pdf: return ExportPdf(pages, options.pdfDirectory, err);
        case Format::Trace:
            return TraceReport(options.traceReport, options.pageWidth, options.pageHeight, pages, out, err);
        }
    } catch (const LoadError& e) {
        err << kToolName << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace zm
