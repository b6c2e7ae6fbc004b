// The team mode of zolmark-report: the team's reports loaded with their check,
// and the side-by-side table as text, JSON or a CSV file.
#include "cli/TeamMode.h"

#include "base/AtomicFile.h"
#include "base/Encoding.h"
#include "export/JsonWriter.h"
#include "team/TeamFigures.h"
#include "team/TeamText.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

// Loads the team's reports once and writes them out in one of three forms. RunTeamMode settles the
// options first, has the Team loaded, and hands it to a single writer: the CSV file, the JSON or
// the text table. The writers read the Team without changing it, so the order of countries it was
// loaded with runs through the whole output. Names taken from inside a report pass through Utf8 on
// their way out, while file names, reasons and warnings are written as they stand. Text and JSON
// carry the left-out files and warnings themselves; a CSV run names them on `err`.
std::string Utf8(const std::string& reportText) { return Cp1252ToUtf8(reportText); }

void WriteLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const std::string& line : lines) out << line << "\n";
}

// A country's networks: their cities and results, one line a network.
void WriteNetworksText(const TeamCountry& country, std::ostream& out) {
    // An empty list finishes the heading line with "none" and returns, so a heading row never
    // stands without networks below it.
    const std::vector<CountryNetwork> networks = NetworksOf(country.facts);
    out << "\nNetworks of " << Utf8(country.Country()) << ":";
    if (networks.empty()) {
        out << " none\n";
        return;
    }
    out << "\n";
    const std::vector<std::string> names = NetworkFigureNames();
    // Positions are kept rather than names, because a network's figures are looked up by the same
    // index as the names. If "cities" were at 0 and one "result." name at 7, `shown` would be {0,
    // 7} and pick figures[0] and figures[7].
    std::vector<std::size_t> shown;
    for (std::size_t f = 0; f < names.size(); ++f)
        if (names[f] == "cities" || names[f].starts_with("result.")) shown.push_back(f);
    std::vector<TextRow> rows;
    // The heading and the network rows are both built by walking `shown`, which gives each of them
    // 1 + shown.size() cells in the same column order.
    TextRow heading{"network"};
    for (const std::size_t f : shown) heading.push_back(names[f]);
    rows.push_back(std::move(heading));
    for (const CountryNetwork& network : networks) {
        TextRow row{Utf8(network.name)};
        for (const std::size_t f : shown) row.push_back(std::to_string(network.figures[f]));
        rows.push_back(std::move(row));
    }
    WriteLines(AlignedLines(rows, {true}), out);
}

void WriteTeamText(const Team& team, std::ostream& out) {
    out << "Team of turn " << team.turn << "\n";
    for (const std::string& warning : team.warnings) out << "Warning: " << warning << "\n";
    out << "\n";
    WriteLines(AlignedLines(TeamCountryRows(team), kCountryColumnsLeft), out);
    for (const TeamCountry& country : team.countries) {
        // A country without errors gets no line. The others end with the command that checks that
        // one file, ready to be typed.
        if (country.errors > 0)
            out << TeamErrorLine(country) << " (" << kToolName << " --check " << country.file << ")\n";
    }
    out << "\n";
    const TeamTable table = TeamTableOf(team);
    WriteLines(AlignedLines(table.rows, {true}), out);
    WriteLines(table.notSummed, out);
    for (const TeamCountry& country : team.countries) WriteNetworksText(country, out);
    if (!team.skipped.empty()) {
        out << "\nLeft out:\n";
        WriteLines(LeftOutLines(team), out);
    }
}

// Appends one object to the array the caller has open. `networkFigures` must be in the order of
// each network's figures, since one index reads both; it is passed in so that the names are made
// once for all countries.
void WriteCountryJson(JsonWriter& json, const TeamCountry& country, const std::vector<std::string>& networkFigures) {
    json.BeginObject();
    json.Key("country");
    json.String(Utf8(country.Country()));
    json.Key("file");
    json.String(country.file);
    json.Key("season");
    json.String(Utf8(country.facts.heading.season));
    json.Key("errors");
    json.Number(static_cast<Figure>(country.errors));
    // The country's own networks: none is joined with another country's.
    json.Key("networks");
    json.BeginArray();
    for (const CountryNetwork& network : NetworksOf(country.facts)) {
        json.BeginObject();
        json.Key("network");
        json.String(Utf8(network.name));
        json.Key("figures");
        json.BeginObject();
        for (std::size_t f = 0; f < networkFigures.size(); ++f) {
            json.Key(networkFigures[f]);
            json.Number(network.figures[f]);
        }
        json.EndObject();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteTeamJson(const Team& team, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("turn");
    json.Number(team.turn);
    json.Key("countries");
    json.BeginArray();
    const std::vector<std::string> networkFigures = NetworkFigureNames();
    for (const TeamCountry& country : team.countries) WriteCountryJson(json, country, networkFigures);
    json.EndArray();
    json.Key("skipped");
    json.BeginArray();
    for (const SkippedFile& skipped : team.skipped) {
        json.BeginObject();
        json.Key("file");
        json.String(skipped.file);
        json.Key("reason");
        json.String(skipped.reason);
        json.EndObject();
    }
    json.EndArray();
    json.Key("figures");
    json.BeginArray();
    for (const TeamFigure& figure : TeamFiguresOf(team.countries)) {
        json.BeginObject();
        json.Key("figure");
        json.String(figure.name);
        json.Key("countries");
        json.BeginObject();
        // figure.countries runs parallel to team.countries: entry c belongs to country c, so
        // neither may be sorted or filtered alone.
        for (std::size_t c = 0; c < team.countries.size(); ++c) {
            json.Key(Utf8(team.countries[c].Country()));
            json.Number(figure.countries[c]);
        }
        json.EndObject();
        // A figure without a team value has no "team" key at all, rather than a null. A team value
        // of 0 is still written, as the test asks whether there is a value, not how large it is.
        if (figure.team) {
            json.Key("team");
            json.Number(*figure.team);
        }
        json.EndObject();
    }
    json.EndArray();
    json.Key("warnings");
    json.BeginArray();
    for (const std::string& warning : team.warnings) json.String(warning);
    json.EndArray();
    json.EndObject();
    out << "\n";
}

// What is left out, a line each, for a run whose output holds no such list.
void NameSkipped(const Team& team, std::ostream& err) {
    for (const SkippedFile& skipped : team.skipped)
        err << kToolName << ": " << skipped.file << ": skipped: " << skipped.reason << "\n";
}

} // namespace

// Exceptions are not caught here: a usage error or a failed write goes on to the caller, and the
// return value tells only whether a country was loaded.
int RunTeamMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    const bool toCsv = request.Has("--csv");
    // Refused before any report is loaded. An unset format is fine with --csv; only an explicit
    // --json or --text clashes, and the message names the one that was given.
    if (toCsv && request.format != OutputFormat::Default) {
        throw UsageError{std::string(request.format == OutputFormat::Json ? "--json" : "--text") +
                         " and --csv cannot be used together: --csv writes a file"};
    }
    CliLoader loader(request, err);
    SystemMemoryProbe memory;
    HistoryProgress quiet;
    const Team team = LoadTeam(request.inputs, loader.Options(), memory, quiet);
    // Tested before a writer is chosen, so an empty team creates no CSV file and leaves `out`
    // untouched. The reasons for each file come before the closing line.
    if (team.countries.empty()) {
        NameSkipped(team, err);
        err << kToolName << ": no report is left for the team\n";
        return 1;
    }
    if (toCsv) {
        // Named before the file is written, so they are seen even when the write then fails.
        NameSkipped(team, err);
        for (const std::string& warning : team.warnings) err << kToolName << ": " << warning << "\n";
        WriteFileAtomically(request.options.find("--csv")->second,
                            [&](std::ostream& file) { WriteTeamCsv(team.countries, file); });
    } else if (request.format == OutputFormat::Json) {
        WriteTeamJson(team, out);
    } else {
        WriteTeamText(team, out);
    }
    return 0;
}

} // namespace zm
