// The modes of zolmark-report: what a run was asked (one mode, its format,
// its inputs and options), and the load every mode shares. A mode is a
// function over a parsed request and the streams, so tests run it in-process;
// ReportCli.cpp lists the modes and checks the command line against them.
#pragma once

#include "base/Figure.h"
#include "load/ReportLoader.h"
#include "report/LoadServices.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The tool's name, as its messages begin.
inline constexpr const char* kToolName = "zolmark-report";

// --json or --text, for the modes that print; Default when neither was given.
enum class OutputFormat { Default, Text, Json };

// A command line the tool cannot run: exit status 2, the message and the usage
// lines. A mode may throw it before it writes anything.
struct UsageError {
    std::string message;
};

struct CliRequest {
    std::string mode;  // the mode's word ("" for the pages, the default)
    std::string value; // the word's value (DIR, NAME, ...); "" for a mode that takes none
    OutputFormat format = OutputFormat::Default;
    std::vector<std::string> inputs; // the REPORT, or every PATH of a mode that takes several
    std::optional<Figure> airFactoryProduction;
    std::map<std::string, std::string, std::less<>> options; // the mode's own options given, with their values
    // The values of an option given more than once (--set), in the order given.
    std::map<std::string, std::vector<std::string>, std::less<>> repeated;

    const std::string& Report() const { return inputs.front(); }
    bool Has(std::string_view option) const { return options.find(option) != options.end(); }
    const std::vector<std::string>& Values(std::string_view option) const {
        static const std::vector<std::string> none;
        const auto at = repeated.find(option);
        return at == repeated.end() ? none : at->second;
    }
};

using ModeRun = std::function<int(const CliRequest&, std::ostream& out, std::ostream& err)>;

// An option only one mode takes (--page of --trace): its word, the name of
// its value ("" for a switch) and whether it may be given more than once.
struct ModeOption {
    std::string_view word;
    std::string_view valueName;
    bool repeats = false; // may be given again, each value kept
};

struct CliMode {
    std::string_view word;      // "--pdf"; "" for the pages
    std::string_view valueName; // "DIR"; "" when the word takes no value
    bool prints;                // writes to standard output and takes --json or --text
    bool severalInputs;         // PATH... in place of one REPORT
    std::vector<ModeOption> options;
    ModeRun run;
    std::string_view usage; // its usage line, after the tool's name
    std::string_view help;  // its lines of --help
};

// The load every mode runs: the AIR production of the command line, or the one
// config.zol of the current directory gives (read once a run), the system's
// memory, and the warnings collected.
class CliLoader {
public:
    CliLoader(const CliRequest& request, std::ostream& err);

    Pages LoadPages(const std::string& path);
    LoadedTurn LoadTurn(const std::string& path);
    const std::vector<std::string>& Warnings() const { return observer_.warnings; }
    const LoadOptions& Options() const { return options_; }

private:
    LoadOptions options_;
    CollectingObserver observer_;
    SystemMemoryProbe memory_;
    LoadServices services_{observer_, memory_};
};

// Makes the folder a mode writes its files into when it is missing; the
// message of why `what` ("the PDF files") cannot be written into it, or ""
// when they can.
std::string OutputFolderProblem(const std::string& directory, std::string_view what);

} // namespace zm
