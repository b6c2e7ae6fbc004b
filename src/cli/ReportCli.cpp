// zolmark-report's command line: the table of modes, the check that a run asks
// for one mode in one format with the options that mode takes (CLI11 reads the
// words, the tool's rules judge them), and the dispatch to the mode.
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

#include <CLI/CLI.hpp>

#include <map>
#include <memory>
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
        // The string is still empty at the first mode only. Both prefixes are seven characters
        // wide, so the program's name lines up on every line.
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
        // The pages mode has an empty word, and without the first test an empty argument would
        // select it. As it is, such an argument falls through to Input.
        if (!mode.word.empty() && mode.word == word) return &mode;
    }
    return nullptr;
}

// The mode whose own option `word` is, and the option.
std::pair<const CliMode*, const ModeOption*> ModeOptionNamed(std::string_view word) {
    // Returns pointers into the table of Modes(), which outlives the parse. The first match wins,
    // so an option word can belong to one mode only.
    for (const CliMode& mode : Modes()) {
        for (const ModeOption& option : mode.options) {
            if (option.word == word) return {&mode, &option};
        }
    }
    return {nullptr, nullptr};
}

// The words that are options wherever they stand before "--": an option's value
// is never one of them.
bool IsOptionWord(std::string_view word) {
    return word == "--json" || word == "--text" || word == "--air-factory-production" || word == "--help" ||
           word == "-h" || word == "--version" || ModeNamed(word) != nullptr || ModeOptionNamed(word).first != nullptr;
}

std::string VersionLine() { return std::string(kToolName) + " " + std::string(kVersionNumber); }

// --help prints the tool's own text, not CLI11's.
class ToolHelp final : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override { return Help(); }
};

// Standard output is written whole or the run fails: a full disk or a closed
// pipe is an error, never exit status 0.
int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    // Flushing pushes out what is still buffered, and the stream also remembers earlier failed
    // writes, so one test covers the whole run. A failure replaces whatever status the mode
    // returned, the 3 of --check included.
    if (out.flush()) return status;
    err << kToolName << ": cannot write to standard output";
    // A stream over another kind of buffer gives a null pointer here, and the message then goes
    // out without a reason.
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
    const CliMode* mode = nullptr;
};

// The command line against the table of modes. CLI11 reads the words: which
// are options, which value is whose, "--", and the REPORTs or PATHs in between.
// The tool's own rules then go over what it read in the order given, so that
// the first word that breaks one is named, with the word it conflicts with.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& args) : args_(args) {
        app_.formatter(std::make_shared<ToolHelp>());
        version_ = app_.set_version_flag("--version", VersionLine());
        // A word it does not know is named by the tool's own message.
        app_.allow_extras();
        Declare("--json", "");
        Declare("--text", "");
        Declare("--air-factory-production", "N");
        for (const CliMode& mode : Modes()) {
            if (!mode.word.empty()) Declare(mode.word, mode.valueName);
            for (const ModeOption& option : mode.options) Declare(option.word, option.valueName);
        }
        inputs_ = app_.add_option(kInputs)->expected(0, CLI::detail::expected_max_vector_size)->allow_extra_args();
    }

    // Help and the version leave as CLI::Success, for Exit.
    ParsedCommandLine Parse() {
        std::vector<std::string> reversed(args_.rbegin(), args_.rend());
        bool valueMissing = false;
        try {
            app_.parse(reversed);
        } catch (const CLI::ArgumentMismatch&) {
            valueMissing = true; // the last word, an option, has no value after it
        }
        if (valueMissing) {
            // CLI11 stopped before it looked at --help and --version.
            if (app_.get_help_ptr()->count() > 0) throw CLI::CallForHelp();
            if (version_->count() > 0) throw CLI::CallForVersion(VersionLine(), 0);
        }
        FollowRules();
        if (valueMissing) Word(args_.back(), nullptr);
        return Checked();
    }

    // Writes the help or the version; the exit status.
    int Exit(const CLI::Success& success, std::ostream& out, std::ostream& err) const {
        return app_.exit(success, out, err);
    }

private:
    static constexpr const char* kInputs = "REPORT";

    // Every word once, whoever takes it: --csv is a mode and an option of --team.
    // An option given again is kept each time, for the rules to judge. (The
    // words are looked up here, not through CLI11's lookup, which may not fail
    // when memory runs short.)
    void Declare(std::string_view word, std::string_view valueName) {
        if (options_.contains(word)) return;
        const std::string name(word);
        CLI::Option* option = valueName.empty() ? app_.add_flag(name) : app_.add_option(name)->expected(1);
        options_.emplace(name, option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
    }

    void FollowRules() {
        for (const std::string& word : app_.remaining()) {
            if (word != "--") throw UsageError{"unknown option " + word};
        }
        std::map<const CLI::Option*, std::size_t> taken;
        for (const CLI::Option* option : app_.parse_order()) {
            const std::string& value = option->results()[taken[option]++];
            if (option == inputs_) {
                Input(value);
            } else {
                Word(option->get_name(), &value);
            }
        }
    }

    // One option with its value (a switch's is "true"; nullptr: none was left).
    void Word(const std::string& word, const std::string* value) {
        const auto declared = options_.find(word);
        if (declared == options_.end()) throw UsageError{"unknown option " + word};
        const CLI::Option* option = declared->second;
        // A switch written with a value (--json=yes) is no word of the tool's.
        if (option->get_expected_max() == 0 && value != nullptr && *value != "true")
            throw UsageError{"unknown option " + word + "=" + *value};
        if (word == "--json" || word == "--text") {
            Format(word);
        } else if (word == "--air-factory-production") {
            AirFactoryProduction(Value(word, "N", value));
        } else if (const auto [owner, own] = OwnOptionNamed(word); owner != nullptr) {
            OwnOption(*owner, *own, value);
        } else if (const CliMode* mode = ModeNamed(word)) {
            Mode(*mode, value);
        }
    }

    // The option of a mode named by `word`. A mode's word that is also another
    // mode's own option (--csv FILE of --team) is that option when the other
    // mode is on the command line.
    std::pair<const CliMode*, const ModeOption*> OwnOptionNamed(const std::string& word) const {
        const auto named = ModeOptionNamed(word);
        if (named.first == nullptr || ModeNamed(word) == nullptr) return named;
        if (options_.at(std::string(named.first->word))->count() > 0) return named;
        return {nullptr, nullptr};
    }

    static const std::string& Value(const std::string& word, std::string_view name, const std::string* value) {
        if (value == nullptr || IsOptionWord(*value)) throw UsageError{word + " needs " + std::string(name)};
        return *value;
    }

    // Serves the formats and the other options. A repeated mode does not come here; Mode finds it
    // by comparing pointers.
    void Once(const std::string& word) {
        if (seen_.contains(word)) throw UsageError{word + " is given twice"};
        seen_.insert(word);
    }

    void Format(const std::string& word) {
        // Runs before the conflict test, so "--json --json" is reported as given twice, and only
        // two different words as a conflict.
        Once(word);
        if (!formatWord_.empty()) throw UsageError{formatWord_ + " and " + word + " cannot be used together"};
        formatWord_ = word;
        request_.format = word == "--json" ? OutputFormat::Json : OutputFormat::Text;
    }

    void AirFactoryProduction(const std::string& value) {
        Once("--air-factory-production");
        // Compared as text, so 010 or +20 is refused although its number would fit.
        if (value != "10" && value != "20") {
            throw UsageError{"--air-factory-production takes 10 or 20, not " + value};
        }
        request_.airFactoryProduction = value == "10" ? 10 : 20;
    }

    void Mode(const CliMode& mode, const std::string* value) {
        const std::string word(mode.word);
        if (mode_ != nullptr) {
            if (mode_ == &mode) throw UsageError{word + " is given twice"};
            throw UsageError{std::string(mode_->word) + " and " + word + " cannot be used together: one mode a run"};
        }
        mode_ = &mode;
        request_.mode = word;
        if (!mode.valueName.empty()) request_.value = Value(word, mode.valueName, value);
        // The earlier report is read more than once too.
        if (mode.valueName == "EARLIER" && request_.value == "-") throw UsageError{kStandardInput};
    }

    void OwnOption(const CliMode& owner, const ModeOption& option, const std::string* value) {
        const std::string word(option.word);
        if (option.repeats) {
            owners_.emplace_back(word, &owner);
            request_.repeated[word].push_back(Value(word, option.valueName, value));
            return;
        }
        Once(word);
        owners_.emplace_back(word, &owner);
        request_.options[word] = option.valueName.empty() ? "" : Value(word, option.valueName, value);
    }

    void Input(const std::string& arg) {
        if (arg == "-") throw UsageError{kStandardInput};
        request_.inputs.push_back(arg);
    }

    ParsedCommandLine Checked() {
        // Without a mode word the pages are meant. They own no options, so --page or --csv-bom on
        // its own fails in the loop below.
        const CliMode& mode = mode_ != nullptr ? *mode_ : Modes().front();
        const std::string word = mode.word.empty() ? "the pages" : std::string(mode.word);
        if (!formatWord_.empty() && !mode.prints) {
            throw UsageError{formatWord_ + " and " + word + " cannot be used together: " + word + " writes files"};
        }
        for (const auto& [option, owner] : owners_) {
            // Compares addresses in the table of Modes(). With --csv chosen, --page is refused as
            // "--page is only for --trace".
            if (owner != &mode) throw UsageError{option + " is only for " + std::string(owner->word)};
        }
        // After this a mode that reads several paths has at least one input, and any other mode
        // has exactly one.
        if (mode.severalInputs) {
            if (request_.inputs.empty()) throw UsageError{"a PATH is needed"};
        } else if (request_.inputs.size() != 1) {
            throw UsageError{request_.inputs.empty() ? "a REPORT is needed" : "exactly one REPORT is needed"};
        }
        return {request_, &mode};
    }

    const std::vector<std::string>& args_;
    CLI::App app_{"", kToolName};
    std::map<std::string, CLI::Option*, std::less<>> options_;
    CLI::Option* inputs_ = nullptr;
    CLI::Option* version_ = nullptr;
    CliRequest request_;
    // Null until a mode word is met; Mode uses that to tell a first mode from a second.
    const CliMode* mode_ = nullptr;
    // Empty while no format was asked for; the request then keeps its default format.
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
    int status = 0;
    try {
        CommandLine commandLine(args);
        ParsedCommandLine parsed;
        try {
            parsed = commandLine.Parse();
        } catch (const CLI::Success& helpOrVersion) {
            return FinishOutput(out, err, commandLine.Exit(helpOrVersion, out, err));
        }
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
