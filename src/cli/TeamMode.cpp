// The team mode of zolmark-report: the team's reports loaded with their check,
// and the side-by-side table as text, JSON or a CSV file.
#include "cli/TeamMode.h"

#include "base/AtomicFile.h"
#include "base/Encoding.h"
#include "export/JsonWriter.h"
#include "team/TeamFigures.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

using Row = std::vector<std::string>;

std::string Utf8(const std::string& reportText) { return Cp1252ToUtf8(reportText); }

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Rows with every column as wide as its widest entry, two blanks between
// columns: texts to the left, figures to the right.
void WriteAligned(const std::vector<Row>& rows, const std::vector<bool>& leftAligned, std::ostream& out) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string pad(widths[c] - Width(row[c]), ' ');
            if (c > 0) line += "  ";
            line += c < leftAligned.size() && leftAligned[c] ? row[c] + pad : pad + row[c];
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

std::string ErrorsText(std::size_t errors) { return std::to_string(errors) + (errors == 1 ? " error" : " errors"); }

// A country's column heading: its name, and its errors when the check found any.
std::string ColumnHeading(const TeamCountry& country) {
    const std::string name = Utf8(country.Country());
    return country.errors == 0 ? name : name + " (" + ErrorsText(country.errors) + ")";
}

void WriteFiguresText(const Team& team, std::ostream& out) {
    std::vector<Row> rows;
    Row heading{"figure"};
    for (const TeamCountry& country : team.countries) heading.push_back(ColumnHeading(country));
    heading.emplace_back("Team");
    rows.push_back(std::move(heading));
    std::vector<std::string> notSummed;
    for (const TeamFigure& figure : TeamFiguresOf(team.countries)) {
        Row row{figure.name};
        for (const Figure value : figure.countries) row.push_back(std::to_string(value));
        row.push_back(figure.team ? std::to_string(*figure.team) : "");
        rows.push_back(std::move(row));
        if (!figure.team) notSummed.push_back(figure.name + ": " + std::string(figure.whyNoSum));
    }
    WriteAligned(rows, {true}, out);
    for (const std::string& line : notSummed) out << "Team: no sum of " << line << "\n";
}

// A country's networks: their cities and results, one line a network.
void WriteNetworksText(const TeamCountry& country, std::ostream& out) {
    const std::vector<CountryNetwork> networks = NetworksOf(country.facts);
    out << "\nNetworks of " << Utf8(country.Country()) << ":";
    if (networks.empty()) {
        out << " none\n";
        return;
    }
    out << "\n";
    const std::vector<std::string> names = NetworkFigureNames();
    std::vector<std::size_t> shown;
    for (std::size_t f = 0; f < names.size(); ++f)
        if (names[f] == "cities" || names[f].starts_with("result.")) shown.push_back(f);
    std::vector<Row> rows;
    Row heading{"network"};
    for (const std::size_t f : shown) heading.push_back(names[f]);
    rows.push_back(std::move(heading));
    for (const CountryNetwork& network : networks) {
        Row row{Utf8(network.name)};
        for (const std::size_t f : shown) row.push_back(std::to_string(network.figures[f]));
        rows.push_back(std::move(row));
    }
    WriteAligned(rows, {true}, out);
}

void WriteTeamText(const Team& team, std::ostream& out) {
    out << "Team of turn " << team.turn << "\n";
    for (const std::string& warning : team.warnings) out << "Warning: " << warning << "\n";
    out << "\n";
    std::vector<Row> countries{{"country", "season", "errors", "file"}};
    for (const TeamCountry& country : team.countries) {
        countries.push_back({Utf8(country.Country()), Utf8(country.facts.heading.season),
                             std::to_string(country.errors), country.file});
    }
    WriteAligned(countries, {true, true, false, true}, out);
    for (const TeamCountry& country : team.countries) {
        if (country.errors == 0) continue;
        out << Utf8(ErrorsSummary(country.findings, country.Country() + "'s report")) << " (" << kToolName
            << " --check " << country.file << ")\n";
    }
    out << "\n";
    WriteFiguresText(team, out);
    for (const TeamCountry& country : team.countries) WriteNetworksText(country, out);
    if (!team.skipped.empty()) {
        out << "\nLeft out:\n";
        for (const SkippedFile& skipped : team.skipped) out << "  " << skipped.file << ": " << skipped.reason << "\n";
    }
}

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
        for (std::size_t c = 0; c < team.countries.size(); ++c) {
            json.Key(Utf8(team.countries[c].Country()));
            json.Number(figure.countries[c]);
        }
        json.EndObject();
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

int RunTeamMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    const bool toCsv = request.Has("--csv");
    if (toCsv && request.format != OutputFormat::Default) {
        throw UsageError{std::string(request.format == OutputFormat::Json ? "--json" : "--text") +
                         " and --csv cannot be used together: --csv writes a file"};
    }
    CliLoader loader(request, err);
    SystemMemoryProbe memory;
    HistoryProgress quiet;
    const Team team = LoadTeam(request.inputs, loader.Options(), memory, quiet);
    if (team.countries.empty()) {
        NameSkipped(team, err);
        err << kToolName << ": no report is left for the team\n";
        return 1;
    }
    if (toCsv) {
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
