// zolmark-report's command line: the table of modes, the check that a run asks
// for one mode in one format with the options that mode takes, and the
// dispatch to the mode.
#include "cli/ReportCli.h"
#include "cli/DescriptorOutput.h"

#include "base/UserError.h"
#include "base/Version.h"
#include "cli/CheckMode.h"
#include "cli/CliMode.h"
#include "cli/CompareMode.h"
#include "cli/CsvMode.h"
#include "cli/ExplainMode.h"
#include "cli/PagesMode.h"
#include "cli/PrintExport.h"
#include "cli/ProjectMode.h"
#include "cli/TeamMode.h"
#include "cli/TrendsMode.h"
#include "report/Messages.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <set>
#include <utility>

namespace zm {
namespace {

// Every mode, the pages (the default) first. A mode is added here: its word,
// the name of its value, whether it prints (and so takes --json or --text),
// whether it reads several PATHs, its own options, its function, and its lines
// of the usage and of --help.
const std::vector<CliMode>& Modes() {
    static const std::vector<CliMode> modes = {
        {"",
         "",
         true,
         false,
         {},
         RunPagesMode,
         "[--air-factory-production N] [--json | --text] REPORT",
         "  --text                       the five pages as aligned plain text (default)\n"
         "  --json                       the pages as one JSON object (UTF-8)\n"},
        {"--pdf",
         "DIR",
         false,
         false,
         {},
         RunPdfMode,
         "[--air-factory-production N] --pdf DIR REPORT",
         "  --pdf DIR                    the five printed reports as PDF files in DIR (A4):\n"
         "                               partisans-security.pdf, aic-network-map.pdf,\n"
         "                               imdl-adl.pdf, national-summary.pdf and\n"
         "                               network-summary.pdf (every network, in order)\n"},
        {"--trace",
         "NAME",
         false,
         false,
         {{"--page", "WxH"}},
         RunTraceMode,
         "[--air-factory-production N] --trace NAME [--page WxH] REPORT",
         "  --trace NAME                 every drawing operation of one printed report, a line\n"
         "                               each, in device pixels; NAME is partisans, aicmap,\n"
         "                               imdladl, national or networks\n"
         "  --page WxH                   the printable page of --trace in device pixels\n"
         "                               (default 2336x3389)\n"},
        {"--trends",
         "",
         true,
         true,
         {},
         RunTrendsMode,
         "[--air-factory-production N] --trends [--json | --text] PATH...",
         "  --trends PATH...             the figures of one country's reports (files, and\n"
         "                               folders of them) turn by turn, as CSV: a header line\n"
         "                               and a line a turn (with --json an array of objects,\n"
         "                               with --text an aligned table); skipped files are\n"
         "                               named on standard error\n"},
        {"--team",
         "",
         true,
         true,
         {{"--csv", "FILE"}},
         RunTeamMode,
         "[--air-factory-production N] --team [--json | --text | --csv FILE] PATH...",
         "  --team PATH...               allies' reports of one turn side by side (files, and\n"
         "                               folders of them): every figure of the National page,\n"
         "                               a column a country and one of their sum (Team), then\n"
         "                               each country's networks; other turns, second copies\n"
         "                               of a country and files that are no report are left\n"
         "                               out and named with why; --json for one JSON object,\n"
         "                               --csv FILE for a CSV file of one line a figure\n"},
        {"--check",
         "",
         true,
         false,
         {},
         RunCheckMode,
         "[--air-factory-production N] --check [--json | --text] REPORT",
         "  --check                      what the load skipped or could not place, one a line\n"
         "                               (LINE:COLUMN: SEVERITY: MESSAGE [CITY]), or with --json\n"
         "                               as a JSON array; exit status 3 when there is an error\n"
         "                               or a warning\n"},
        {"--csv",
         "DIR",
         false,
         false,
         {{"--csv-bom", ""}},
         RunCsvMode,
         "[--air-factory-production N] --csv DIR [--csv-bom] REPORT",
         "  --csv DIR                    the turn's figures as CSV files in DIR (UTF-8, CR LF):\n"
         "                               cities.csv, national.csv, networks.csv and\n"
         "                               network-members.csv\n"
         "  --csv-bom                    begins each CSV file with a UTF-8 byte order mark\n"},
        {"--compare",
         "EARLIER",
         true,
         false,
         {},
         RunCompareMode,
         "[--air-factory-production N] --compare EARLIER [--json | --text] REPORT",
         "  --compare EARLIER            what changed from the report EARLIER to REPORT: cities\n"
         "                               gained, lost and changed, recommendations not followed,\n"
         "                               national and network changes (text, or --json)\n"},
        {"--explain",
         "WHAT",
         true,
         false,
         {},
         RunExplainMode,
         "[--air-factory-production N] --explain WHAT [--json | --text] REPORT",
         "  --explain WHAT               why figures of the pages are what they are: their\n"
         "                               inputs with their report lines, and the steps.\n"
         "                               WHAT is a city's name (its figures on every page)\n"
         "                               or one figure's name, as --figures lists them, e.g.\n"
         "                               national.consumption.HVY or city.NAME.build\n"},
        {"--figures",
         "",
         true,
         false,
         {},
         RunFiguresMode,
         "[--air-factory-production N] --figures [--json | --text] REPORT",
         "  --figures                    every figure name of the report, one a line: the\n"
         "                               names --explain takes and the CSV files, --trends and\n"
         "                               --compare use (without the scope their rows imply)\n"},
        {"--project",
         "",
         true,
         false,
         {{"--set", "FIGURE=VALUE", true}},
         RunProjectMode,
         "[--air-factory-production N] --project [--set FIGURE=VALUE]... [--json | --text] REPORT",
         "  --project                    the next turn: every national and network stock\n"
         "                               (stock + result), the next season's consumption,\n"
         "                               production and result, and the stocks that run out\n"
         "                               within 40 turns (a projection, not a game result)\n"
         "  --set FIGURE=VALUE           a city input changed for --project, by its name as\n"
         "                               --figures lists it (city.NAME.adl=5); --set\n"
         "                               recommended raises the IMDL or ADL the pages say a\n"
         "                               city can and builds BUILD's security troops\n"},
    };
    return modes;
}

constexpr const char* kIntroduction =
    "Shows the pages of a Zolmark! turn result file as Zolmark! Manager works them out.\n"
    "One mode a run; --json and --text choose the format of a mode that prints.\n"
    "\n";
constexpr const char* kCommonHelp =
    "  --air-factory-production N   points per AIR factory, 10 or 20; otherwise config.zol\n"
    "                               in the current directory is read, and without one 20\n"
    "  --help                       this text\n"
    "  --version                    the program's version\n"
    "\n"
    "REPORT is a file: standard input (-) is not read, because the report is read\n"
    "more than once.\n"
    "\n"
    "Exit status: 0 done, 1 the report was refused or could not be loaded, or a file\n"
    "could not be written (--trends: no report was read; --team: no report is left),\n"
    "2 bad usage, 3 --check found an error or a warning.\n";

std::string Usage() {
    std::string usage;
    for (const CliMode& mode : Modes()) {
        usage += usage.empty() ? "usage: " : "       ";
        usage += std::string(kToolName) + " " + std::string(mode.usage) + "\n";
    }
    return usage;
}

std::string Help() {
    std::string help = Usage() + "\n" + kIntroduction;
    for (const CliMode& mode : Modes()) help += mode.help;
    return help + kCommonHelp;
}

const CliMode* ModeNamed(std::string_view word) {
    for (const CliMode& mode : Modes()) {
        if (!mode.word.empty() && mode.word == word) return &mode;
    }
    return nullptr;
}

// The mode whose own option `word` is, and the option.
std::pair<const CliMode*, const ModeOption*> ModeOptionNamed(std::string_view word) {
    for (const CliMode& mode : Modes()) {
        for (const ModeOption& option : mode.options) {
            if (option.word == word) return {&mode, &option};
        }
    }
    return {nullptr, nullptr};
}

bool IsOptionWord(std::string_view word) {
    return word == "--json" || word == "--text" || word == "--air-factory-production" || ModeNamed(word) != nullptr ||
           ModeOptionNamed(word).first != nullptr;
}

// Standard output is written whole or the run fails: a full disk or a closed
// pipe is an error, never exit status 0.
int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    if (out.flush()) return status;
    err << kToolName << ": cannot write to standard output";
    if (const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf())) {
        if (const std::string reason = descriptor->FailureReason(); !reason.empty()) err << ": " << reason;
    }
    err << "\n";
    return 1;
}

const std::string kStandardInput =
    "REPORT - (standard input) is not read: the report is read more than once, so it must be a file "
    "(./- names a file called -)";

struct ParsedCommandLine {
    CliRequest request;
    const CliMode* mode;
};

// Walks the command line once, keeping the words that chose the mode and the
// format so that a conflict names both.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& args) : args_(args) {}

    ParsedCommandLine Parse() {
        for (i_ = 0; i_ < args_.size(); ++i_) {
            const std::string& arg = args_[i_];
            if (arg == "--") {
                for (++i_; i_ < args_.size(); ++i_) Input(args_[i_]);
            } else if (arg == "--json" || arg == "--text") {
                Format(arg);
            } else if (arg == "--air-factory-production") {
                AirFactoryProduction(Value(arg, "N"));
            } else if (const auto [owner, option] = OwnOptionNamed(arg); owner != nullptr) {
                OwnOption(*owner, *option);
            } else if (const CliMode* mode = ModeNamed(arg)) {
                Mode(*mode);
            } else if (arg.size() > 1 && arg[0] == '-') {
                throw UsageError{"unknown option " + arg};
            } else {
                Input(arg);
            }
        }
        return Checked();
    }

private:
    // The option of a mode named by `word`. A mode's word that is also another
    // mode's own option (--csv FILE of --team) is that option when the other
    // mode is on the command line.
    std::pair<const CliMode*, const ModeOption*> OwnOptionNamed(const std::string& word) const {
        const auto named = ModeOptionNamed(word);
        if (named.first == nullptr || ModeNamed(word) == nullptr) return named;
        const auto end = std::find(args_.begin(), args_.end(), "--");
        if (std::find(args_.begin(), end, std::string(named.first->word)) != end) return named;
        return {nullptr, nullptr};
    }

    const std::string& Value(const std::string& word, std::string_view name) {
        if (i_ + 1 >= args_.size() || IsOptionWord(args_[i_ + 1])) {
            throw UsageError{word + " needs " + std::string(name)};
        }
        return args_[++i_];
    }

    void Once(const std::string& word) {
        if (seen_.contains(word)) throw UsageError{word + " is given twice"};
        seen_.insert(word);
    }

    void Format(const std::string& word) {
        Once(word);
        if (!formatWord_.empty()) throw UsageError{formatWord_ + " and " + word + " cannot be used together"};
        formatWord_ = word;
        request_.format = word == "--json" ? OutputFormat::Json : OutputFormat::Text;
    }

    void AirFactoryProduction(const std::string& value) {
        Once("--air-factory-production");
        if (value != "10" && value != "20") {
            throw UsageError{"--air-factory-production takes 10 or 20, not " + value};
        }
        request_.airFactoryProduction = value == "10" ? 10 : 20;
    }

    void Mode(const CliMode& mode) {
        const std::string word(mode.word);
        if (mode_ != nullptr) {
            if (mode_ == &mode) throw UsageError{word + " is given twice"};
            throw UsageError{std::string(mode_->word) + " and " + word + " cannot be used together: one mode a run"};
        }
        mode_ = &mode;
        request_.mode = word;
        if (!mode.valueName.empty()) request_.value = Value(word, mode.valueName);
        // The earlier report is read more than once too.
        if (mode.valueName == "EARLIER" && request_.value == "-") throw UsageError{kStandardInput};
    }

    void OwnOption(const CliMode& owner, const ModeOption& option) {
        const std::string word(option.word);
        if (option.repeats) {
            owners_.emplace_back(word, &owner);
            request_.repeated[word].push_back(Value(word, option.valueName));
            return;
        }
        Once(word);
        owners_.emplace_back(word, &owner);
        request_.options[word] = option.valueName.empty() ? "" : Value(word, option.valueName);
    }

    void Input(const std::string& arg) {
        if (arg == "-") throw UsageError{kStandardInput};
        request_.inputs.push_back(arg);
    }

    ParsedCommandLine Checked() {
        const CliMode& mode = mode_ != nullptr ? *mode_ : Modes().front();
        const std::string word = mode.word.empty() ? "the pages" : std::string(mode.word);
        if (!formatWord_.empty() && !mode.prints) {
            throw UsageError{formatWord_ + " and " + word + " cannot be used together: " + word + " writes files"};
        }
        for (const auto& [option, owner] : owners_) {
            if (owner != &mode) throw UsageError{option + " is only for " + std::string(owner->word)};
        }
        if (mode.severalInputs) {
            if (request_.inputs.empty()) throw UsageError{"a PATH is needed"};
        } else if (request_.inputs.size() != 1) {
            throw UsageError{request_.inputs.empty() ? "a REPORT is needed" : "exactly one REPORT is needed"};
        }
        return {request_, &mode};
    }

    const std::vector<std::string>& args_;
    std::size_t i_ = 0;
    CliRequest request_;
    const CliMode* mode_ = nullptr;
    std::string formatWord_;
    std::set<std::string> seen_;
    std::vector<std::pair<std::string, const CliMode*>> owners_;
};

int UsageFailure(const UsageError& e, std::ostream& err) {
    err << kToolName << ": " << e.message << "\n" << Usage();
    return 2;
}

} // namespace

int RunReportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << Help();
            return FinishOutput(out, err, 0);
        }
        if (arg == "--version") {
            out << kToolName << " " << kVersionNumber << "\n";
            return FinishOutput(out, err, 0);
        }
    }
    int status = 0;
    try {
        const ParsedCommandLine parsed = CommandLine(args).Parse();
        status = parsed.mode->run(parsed.request, out, err);
    } catch (const UsageError& e) {
        return UsageFailure(e, err);
    } catch (const UserError& e) {
        err << kToolName << ": " << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << kToolName << ": " << kMemoryExhausted << "\n";
        return 1;
    }
    return FinishOutput(out, err, status);
}

} // namespace zm
