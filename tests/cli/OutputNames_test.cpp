// One vocabulary: every figure the CSV files, the JSON export's data, the
// trends and the comparison print is found by --explain under the name that
// output gives it (with the city, network or nation its row implies put back),
// and --explain's value is exactly what the output printed.
#include "support/CliRun.h"
#include "support/CsvRecords.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::Record;
using test::RunCli;
using Json = nlohmann::ordered_json;

// A table as an output printed it: its column names and its rows of texts
// ("" for no value).
struct Table {
    Record columns;
    std::vector<Record> rows;

    std::size_t Column(std::string_view name) const {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    }
};

Table TableOf(const std::string& csv) {
    const std::vector<Record> records = test::ParseCsv(csv);
    return {records.front(), {records.begin() + 1, records.end()}};
}

std::string Text(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// A table of the JSON export's data: one object a row.
Table FromJson(const Json& rows) {
    Table table;
    if (rows.empty()) return table;
    for (const auto& [key, value] : rows.front().items()) table.columns.push_back(key);
    for (const Json& row : rows) {
        Record record;
        for (const auto& [key, value] : row.items()) record.push_back(Text(value));
        table.rows.push_back(std::move(record));
    }
    return table;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Names that several rows share take "#2", "#3", ... in row order.
std::vector<std::string> Numbered(const std::vector<std::string>& names) {
    std::map<std::string, int> seen;
    std::vector<std::string> labels;
    for (const std::string& name : names) {
        const int n = ++seen[name];
        labels.push_back(n == 1 ? name : name + "#" + std::to_string(n));
    }
    return labels;
}

// One figure an output printed: its name with the scope put back, the report
// it is of, and the text printed.
struct Printed {
    std::string name, report, text, output;
};

class Collector {
public:
    void Add(std::string name, std::string report, std::string text, std::string output) {
        if (text.empty()) return; // no value: the page shows none either
        printed_.push_back({std::move(name), std::move(report), std::move(text), std::move(output)});
    }
    const std::vector<Printed>& All() const { return printed_; }

private:
    std::vector<Printed> printed_;
};

// The four tables, from cities.csv and the others or from --json's data.
void CollectTables(const std::map<std::string, Table>& tables, const std::string& report, const std::string& output,
                   Collector& out) {
    const Table& cities = tables.at("cities");
    std::vector<std::string> names;
    for (const Record& row : cities.rows) names.push_back(row[cities.Column("name")]);
    const std::vector<std::string> cityLabels = Numbered(names);
    for (std::size_t r = 0; r < cities.rows.size(); ++r) {
        for (std::size_t c = 0; c < cities.columns.size(); ++c) {
            const std::string& column = cities.columns[c];
            if (column == "name" || column == "line") continue;
            out.Add("city." + cityLabels[r] + "." + column, report, cities.rows[r][c], output + " cities");
        }
    }
    const Table& national = tables.at("national");
    for (const Record& row : national.rows) {
        for (std::size_t c = 1; c < national.columns.size(); ++c)
            out.Add("national." + national.columns[c] + "." + row[0], report, row[c], output + " national");
    }
    // The networks in list order, by their number, named as the catalogue names namesakes.
    const Table& networks = tables.at("networks");
    std::map<std::string, std::string> networkNames; // number -> name
    for (const Record& row : networks.rows) networkNames[row[0]] = row[1];
    std::vector<std::string> byNumber;
    for (std::size_t n = 1; networkNames.contains(std::to_string(n)); ++n)
        byNumber.push_back(networkNames[std::to_string(n)]);
    const std::vector<std::string> networkLabels = Numbered(byNumber);
    for (const Record& row : networks.rows) {
        const std::string& label = networkLabels.at(std::stoul(row[0]) - 1);
        for (std::size_t c = 3; c < networks.columns.size(); ++c)
            out.Add("network." + label + "." + networks.columns[c] + "." + row[2], report, row[c],
                    output + " networks");
    }
    // A member's row names its city; a name several cities share is left out.
    const Table& members = tables.at("network-members");
    for (const Record& row : members.rows) {
        const std::string& city = row[members.Column("city")];
        if (std::count(names.begin(), names.end(), city) != 1) continue;
        for (const char* column : {"aic", "link"})
            out.Add("city." + city + "." + column, report, row[members.Column(column)], output + " network-members");
    }
}

void CollectCsv(const std::string& report, Collector& out) {
    const fs::path dir = test::ProcessFolder() / ("csv-" + fs::path(report).stem().string());
    const CliRun run = RunCli({"--csv", dir.string(), report});
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, Table> tables;
    for (const char* name : {"cities", "national", "networks", "network-members"})
        tables[name] = TableOf(Read(dir / (std::string(name) + ".csv")));
    CollectTables(tables, report, "--csv", out);
}

void CollectJsonData(const std::string& report, Collector& out) {
    const CliRun run = RunCli({"--json", report});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json data = Json::parse(run.out)["data"];
    std::map<std::string, Table> tables;
    for (const char* name : {"cities", "national", "networks", "network-members"}) tables[name] = FromJson(data[name]);
    CollectTables(tables, report, "--json data", out);
}

// A column of the trends without a network is the nation's.
void CollectTrends(const std::vector<std::string>& reports, Collector& out) {
    std::vector<std::string> args = {"--trends"};
    args.insert(args.end(), reports.begin(), reports.end());
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Table trends = TableOf(run.out);
    ASSERT_EQ(trends.rows.size(), reports.size());
    for (std::size_t r = 0; r < trends.rows.size(); ++r) {
        // The turn, country, season and the errors of its report come first.
        for (std::size_t c = 4; c < trends.columns.size(); ++c) {
            const std::string& column = trends.columns[c];
            const std::string name = column.starts_with("network.") ? column : "national." + column;
            out.Add(name, reports[r], trends.rows[r][c], "--trends");
        }
    }
}

// A comparison's entry is its city's, network's or the nation's; its "to" is
// the later report's figure and its "from" the earlier's.
void CollectCompare(const std::string& earlier, const std::string& later, Collector& out) {
    const CliRun run = RunCli({"--compare", earlier, "--json", later});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    const auto fields = [&](const std::string& subject, const Json& changes) {
        for (const auto& [field, change] : changes.items()) {
            out.Add(subject + "." + field, later, Text(change["to"]), "--compare to");
            out.Add(subject + "." + field, earlier, Text(change["from"]), "--compare from");
        }
    };
    for (const Json& city : json["cities"]["changed"])
        fields("city." + city["name"].get<std::string>(), city["fields"]);
    fields("national", json["national"]);
    for (const Json& network : json["networks"]["changed"])
        fields("network." + network["name"].get<std::string>(), network["fields"]);
}

// The reports: the sample against itself moved a turn, and a generated
// history of two turns with a city name of Windows-1252's upper half.
std::vector<std::string> Reports() {
    tools::GeneratorOptions options;
    options.cities = 40;
    options.networks = 4;
    options.seed = 11;
    std::vector<std::string> reports;
    const std::vector<std::string> series = tools::GenerateSeries(options, {.turns = 2, .cityChangePercent = 50});
    for (std::size_t t = 0; t < series.size(); ++t) {
        std::string text = series[t];
        // The first city's name ends in "\xE5" (a-ring) wherever the report writes it.
        const std::size_t at = text.find("\nx") + 1;
        const std::string name = text.substr(at, text.find(' ', at) - at);
        const std::string renamed = name.substr(0, name.size() - 1) + "\xE5";
        for (std::size_t k = text.find(name); k != std::string::npos; k = text.find(name, k + 1))
            text.replace(k, name.size(), renamed);
        reports.push_back(test::WriteReport("names-turn-" + std::to_string(t) + ".txt", text));
    }
    return reports;
}

TEST(OutputNames, ExplainFindsEveryPrintedFigureUnderItsName) {
    const std::string sample = (fs::path(ZM_TEST_DATA_DIR) / "golden" / "sample" / "report.txt").string();
    const std::vector<std::string> generated = Reports();
    Collector collector;
    for (const std::string& report : {sample, generated[0], generated[1]}) {
        CollectCsv(report, collector);
        CollectJsonData(report, collector);
    }
    CollectTrends(generated, collector);
    CollectCompare(generated[0], generated[1], collector);

    std::map<std::string, std::size_t> checked;
    for (const Printed& p : collector.All()) {
        const CliRun run = RunCli({"--explain", p.name, "--json", p.report});
        ASSERT_EQ(run.status, 0) << p.output << ": " << p.name << "\n" << run.err;
        const Json e = Json::parse(run.out);
        EXPECT_EQ(e["figure"], p.name) << p.output;
        EXPECT_EQ(Text(e["value"]), p.text) << p.output << ": " << p.name << " in " << p.report;
        ++checked[p.output];
    }
    // Every output had figures checked.
    for (const char* output : {"--csv cities", "--csv national", "--csv networks", "--csv network-members",
                               "--json data cities", "--json data national", "--json data networks",
                               "--json data network-members", "--trends", "--compare to", "--compare from"})
        EXPECT_GT(checked[output], 0u) << output;
}

} // namespace
} // namespace zm
