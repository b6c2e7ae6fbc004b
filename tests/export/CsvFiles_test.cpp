// The CSV files of a turn: read back by Python's csv module they give the
// turn facts, a name with a comma or quote survives, and a failed write leaves
// no half file; the JSON export's tables hold the same cells.
#include "export/CsvFiles.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "export/JsonTables.h"
#include "load/ReportLoader.h"
#include "support/ProcessFolder.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Writes a turn's tables to a folder of this process and compares them with the facts they were
// made from. The expected cells are built from TurnFacts by the Expect helpers, while the files
// are read by Python, so that the project's own code does not judge its own quoting. Other tests
// compare raw bytes, which shows column order, line ends and the byte order mark that parsed rows
// no longer have. Checks that need Python are left out when it cannot be run; the rest go on
// without it.
const std::string kSample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";

TurnFacts SampleFacts() {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return LoadTurnFile(kSample, LoadOptions{}, services).facts;
}

// In this process's own folder: other builds run the same tests at the same time.
fs::path FreshFolder(const std::string& name) {
    // Removing a folder that does not exist is no error, so a first run works too. Emptying it
    // matters to the test that lists the folder's files and to the loop that writes to the same
    // folder twice.
    const fs::path folder = test::ProcessFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string Contents(const fs::path& file) {
    // Binary mode keeps CR LF as it is on platforms that would translate it. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A CSV file as Python's csv module reads it: one map of column to text a row.
using Rows = std::vector<std::map<std::string, std::string>>;

// Python prints the rows as JSON, which is parsed here. The encoding utf-8-sig drops a byte order
// mark if there is one, so files with and without it are read by the same command, and newline=""
// keeps line breaks inside quoted fields unchanged. DictReader takes the first line as the column
// names, so the header is not among the rows.
Rows ReadWithPython(const fs::path& file) {
    const std::string command = "python3 -c 'import csv, json, sys; "
                                "print(json.dumps(list(csv.DictReader(open(sys.argv[1], newline=\"\", "
                                "encoding=\"utf-8-sig\")))))' '" +
                                file.string() + "'";
    std::string output;
    // The pointer calls pclose on each way out, also when parsing throws. For a null pipe it calls
    // nothing.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    // No output means that Python failed. The empty result then fails the row counts that the
    // callers compare first.
    if (output.empty()) return {};
    // The conversion accepts text values only. DictReader gives None for a field that a short line
    // lacks, which arrives as null and throws, so a row with too few columns cannot pass
    // unnoticed.
    return nlohmann::json::parse(output).get<Rows>();
}

std::string Number(Figure value) { return std::to_string(value); }

// Compares one group of columns, such as "stock." followed by each name. When the city has no such
// line in the report the cells must be empty rather than 0. A column that is missing altogether
// makes at() throw, which fails the test.
template <std::size_t N>
void ExpectFigures(const std::map<std::string, std::string>& row, const std::string& prefix,
                   const std::array<std::string_view, N>& names, const std::array<Figure, N>& figures, bool present) {
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(row.at(prefix + std::string(names[i])), present ? Number(figures[i]) : "")
            << row.at("name") << " " << prefix << names[i];
    }
}

// Networks are counted from 0 in the facts and from 1 in the files: index 0 is written as "1", and
// a negative index, meaning no network, as an empty cell.
std::string NetworkCell(int network) { return network < 0 ? "" : Number(network + 1); }

void ExpectCities(const Rows& rows, const TurnFacts& facts) {
    // The sizes must agree before both lists are read with the same index. A failed ASSERT leaves
    // this helper only; the calling test goes on.
    ASSERT_EQ(rows.size(), facts.cities.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const CityFacts& city = facts.cities[i];
        // Names and links are held in Windows-1252 and written in UTF-8, so they are converted
        // before comparing. Flags are expected as 1 or 0.
        const std::map<std::string, std::string> expected = {
            {"name", Cp1252ToUtf8(city.name)},
            {"aic", Number(city.aic)},
            {"link", Cp1252ToUtf8(city.link)},
            {"network", NetworkCell(city.network)},
            {"imdl", Number(city.imdl)},
            {"adl", Number(city.adl)},
            {"emp", Number(city.employment)},
            {"pop", Number(city.population)},
            {"air_base", Number(city.airBase)},
            {"naval_base", Number(city.navalBase)},
            {"sub_base", Number(city.subBase)},
            {"partisans", Number(city.partisans)},
            {"security", Number(city.security)},
            {"build", Number(city.build)},
            {"can_raise_imdl", city.canRaiseImdl ? "1" : "0"},
            {"can_raise_adl", city.canRaiseAdl ? "1" : "0"},
            {"occupied", city.occupied ? "1" : "0"},
            {"line", Number(static_cast<Figure>(city.line))},
        };
        for (const auto& [column, value] : expected) EXPECT_EQ(row.at(column), value) << city.name << " " << column;
        ExpectFigures(row, "stock.", kStockNames, city.stock, city.hasStock);
        ExpectFigures(row, "factories.", kCityFactoryNames, city.factories, city.hasFactories);
    }
}

// Looks the resource up by name and calls figure with its index in that list. A resource the list
// does not have gives an empty text, which is what the file must hold where a table has no such
// value.
template <std::size_t N>
std::string FigureOf(std::string_view resource, const std::array<std::string_view, N>& names, auto&& figure) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == resource) return Number(figure(i));
    }
    return "";
}

void ExpectNational(const Rows& rows, const NationalFacts& national) {
    // There is one row more than there are stock names, since the rows also cover a resource that
    // has no stock. Its stock cell must be empty.
    ASSERT_EQ(rows.size(), kNationalStockNames.size() + 1);
    for (const auto& row : rows) {
        const std::string& resource = row.at("resource");
        EXPECT_EQ(row.at("stock"), FigureOf(resource, kNationalStockNames, [&](auto i) { return national.stock[i]; }));
        const auto& balance = national.balance;
        EXPECT_EQ(row.at("consumption"),
                  FigureOf(resource, kNationalBalanceNames, [&](auto i) { return balance[i].consumption; }));
        EXPECT_EQ(row.at("production"),
                  FigureOf(resource, kNationalBalanceNames, [&](auto i) { return balance[i].production; }));
        EXPECT_EQ(row.at("result"),
                  FigureOf(resource, kNationalBalanceNames, [&](auto i) { return balance[i].result; }));
    }
}

// The rows come in blocks, one block a network and one row a resource, so network n starts at row
// n x resources. With 10 resources, row 23 would be the fourth row of the third network. The
// members are a separate table with one row for each city of each network.
void ExpectNetworks(const Rows& rows, const Rows& members, const TurnFacts& facts) {
    const std::size_t resources = kNetworkStockNames.size() + 1;
    ASSERT_EQ(rows.size(), facts.networks.size() * resources);
    // Runs on across the networks without being reset, so the members must stand in network order
    // and, within a network, in the order of its list.
    std::size_t member = 0;
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        const NetworkFacts& network = facts.networks[n];
        for (std::size_t r = 0; r < resources; ++r) {
            const auto& row = rows[n * resources + r];
            const std::string& resource = row.at("resource");
            EXPECT_EQ(row.at("network"), Number(static_cast<Figure>(n + 1)));
            EXPECT_EQ(row.at("network_name"), Cp1252ToUtf8(network.name));
            EXPECT_EQ(row.at("stock"),
                      FigureOf(resource, kNetworkStockNames, [&](auto i) { return network.stock[i]; }));
            EXPECT_EQ(row.at("result"),
                      FigureOf(resource, kNetworkBalanceNames, [&](auto i) { return network.balance[i].result; }));
            EXPECT_EQ(row.at("needed"),
                      FigureOf(resource, kNetworkBalanceNames, [&](auto i) { return network.needed[i]; }));
        }
        for (std::size_t city : network.members) {
            ASSERT_LT(member, members.size());
            EXPECT_EQ(members[member].at("network"), Number(static_cast<Figure>(n + 1)));
            EXPECT_EQ(members[member].at("city"), Cp1252ToUtf8(facts.cities[city].name));
            EXPECT_EQ(members[member].at("aic"), Number(facts.cities[city].aic));
            EXPECT_EQ(members[member].at("link"), Cp1252ToUtf8(facts.cities[city].link));
            ++member;
        }
    }
    // Catches rows left over after the last network's members.
    EXPECT_EQ(member, members.size());
}

// Exit status 0 means that python3 was found and could import csv. What it prints is thrown away.
bool HavePython() { return std::system("python3 -c 'import csv' >/dev/null 2>&1") == 0; }

TEST(CsvFiles, ReadBackTheyAreTheTurnFacts) {
    if (!HavePython()) GTEST_SKIP() << "no python3";
    const TurnFacts facts = SampleFacts();
    // With no networks the network checks would compare nothing and still pass.
    ASSERT_FALSE(facts.networks.empty());
    for (const bool bom : {false, true}) {
        const fs::path folder = FreshFolder("zm-csv-facts");
        WriteCsvFiles(facts, folder.string(), bom);
        ExpectCities(ReadWithPython(folder / "cities.csv"), facts);
        ExpectNational(ReadWithPython(folder / "national.csv"), facts.national);
        ExpectNetworks(ReadWithPython(folder / "networks.csv"), ReadWithPython(folder / "network-members.csv"), facts);
        // The mark has to be looked for in the raw bytes, because Python has removed it from the
        // rows compared above.
        EXPECT_EQ(Contents(folder / "national.csv").starts_with(kUtf8ByteOrderMark), bom);
    }
}

// The JSON export's "data" holds every cell of the CSV files, columns in the
// header's order: a figure as a number, a text as a text, no value as null.
TEST(CsvFiles, JsonTablesHoldTheSameCells) {
    if (!HavePython()) GTEST_SKIP() << "no python3";
    const TurnFacts facts = SampleFacts();
    const fs::path folder = FreshFolder("zm-csv-json");
    WriteCsvFiles(facts, folder.string(), false);
    std::ostringstream out;
    JsonWriter json(out);
    WriteJsonTables(facts, json);
    // The ordered variant keeps the keys as they were written. The plain json type sorts them, and
    // the comparison with the CSV header below would fail.
    const auto data = nlohmann::ordered_json::parse(out.str());
    ASSERT_EQ(data.size(), std::size(kTurnTables));
    for (const TurnTable& table : kTurnTables) {
        const fs::path file = folder / (std::string(table.name) + ".csv");
        const Rows rows = ReadWithPython(file);
        const auto& objects = data.at(std::string(table.name));
        ASSERT_EQ(objects.size(), rows.size()) << table.name;
        // The header is taken from the first object, so there must be at least one.
        ASSERT_FALSE(rows.empty()) << table.name;
        std::string header;
        for (const auto& [column, value] : objects[0].items()) header += (header.empty() ? "" : ",") + column;
        // Including the line end shows that the CSV header has no further column after those in
        // the JSON.
        EXPECT_TRUE(Contents(file).starts_with(header + "\r\n")) << table.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(objects[i].size(), rows[i].size()) << table.name << " row " << i;
            for (const auto& [column, text] : rows[i]) {
                const auto& value = objects[i].at(column);
                // The type found in the JSON decides how the cell is compared. A null must match
                // an empty cell, so a 0 in the file would fail.
                if (value.is_null()) {
                    EXPECT_EQ(text, "") << table.name << " " << column;
                } else if (value.is_string()) {
                    EXPECT_EQ(value.get<std::string>(), text) << table.name << " " << column;
                } else {
                    // A figure must be a whole number in the JSON: 5.0 would fail even though its
                    // value is equal.
                    ASSERT_TRUE(value.is_number_integer()) << table.name << " " << column;
                    EXPECT_EQ(Number(value.get<Figure>()), text) << table.name << " " << column;
                }
            }
        }
    }
    // The loop above takes the type from the JSON itself, so a figure exported as text would get
    // through it. These two lines pin the type of one figure and one name.
    EXPECT_TRUE(data["cities"][0]["pop"].is_number_integer());
    EXPECT_TRUE(data["networks"][0]["network_name"].is_string());
}

TEST(CsvFiles, SampleCitiesAsWritten) {
    const fs::path folder = FreshFolder("zm-csv-sample");
    WriteCsvFiles(SampleFacts(), folder.string(), false);
    const std::string cities = Contents(folder / "cities.csv");
    // Every line ends in CR LF; the header, then the report's cities in order.
    EXPECT_EQ(cities.find('\n'), cities.find("\r\n") + 1);
    EXPECT_TRUE(cities.starts_with(
        "name,aic,link,network,imdl,adl,emp,pop,air_base,naval_base,sub_base,partisans,security,build,"
        "can_raise_imdl,can_raise_adl,stock.AIR,stock.ARM,stock.CP,stock.FUEL,stock.MUN,stock.GEN,stock.SHIP,"
        "stock.COAL,stock.FOOD,stock.HVY,stock.LGT,stock.PET,stock.AR,stock.IR,factories.AIR,factories.ARM,"
        "factories.GEN,factories.HVY,factories.MUN,factories.OIL,factories.SHIP,occupied,line\r\n"
        "xAbingfield,3,xBaringholm,5,4,5,14,15,4,0,0,0,0,0,0,1,2,22,488,2154,0,5,0,0,3177,2341,224,506,109,1031,"
        "0,4,2,0,5,1,0,0,19\r\n"));
    // The Partisans page's row of xAlisfield: 3 partisans, 31 security, BUILD 2.
    EXPECT_NE(cities.find("\r\nxAlisfield,2,xMarenburg,3,3,0,7,9,4,4,3,3,31,2,0,1,"), std::string::npos);
    // The result is production less consumption: 135306 - 138087 = -2781.
    EXPECT_TRUE(
        Contents(folder / "national.csv")
            .starts_with("resource,stock,consumption,production,result\r\nMONEY,557897,138087,135306,-2781\r\n"));
}

TEST(CsvFiles, FieldsQuotedWhereNeeded) {
    // A comma, a quote, a line feed or a carriage return puts the field in quotes, and quotes
    // inside it are doubled. Spaces alone do not, and an empty text stays empty without quotes.
    const std::pair<std::string, std::string> cases[] = {
        {"Alpha", "Alpha"},
        {"", ""},
        {"St. John, Upper", "\"St. John, Upper\""},
        {"The \"Rock\"", "\"The \"\"Rock\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field);

    // Returns rather than skips, because the checks above have already run and should count as a
    // pass.
    if (!HavePython()) return;
    TurnFacts facts;
    CityFacts city;
    // The byte F6 is ö in Windows-1252, so this name tests the conversion to UTF-8 together with
    // the comma and the quotes.
    city.name = "xSt. John, \"Upper\" K\xf6ln";
    city.link = "x\"Rock\"";
    facts.cities.push_back(city);
    facts.networks.push_back({.name = "A, \"B\"", .members = {0}});
    // The link between city and network is held on both sides, so the city's index has to agree
    // with the member list given above.
    facts.cities[0].network = 0;
    const fs::path folder = FreshFolder("zm-csv-quotes");
    WriteCsvFiles(facts, folder.string(), false);
    ExpectCities(ReadWithPython(folder / "cities.csv"), facts);
    ExpectNetworks(ReadWithPython(folder / "networks.csv"), ReadWithPython(folder / "network-members.csv"), facts);
}

// A file that cannot be replaced stops the export with its name before any
// file is renamed: the old files stay as they were (the one before it too) and
// no temporary file is left. Then, the folder set right, all four are written.
TEST(CsvFiles, AFailedWriteLeavesTheOldFiles) {
    const fs::path folder = FreshFolder("zm-csv-fail");
    // The temporary stream is closed at the end of the statement, so the old text is on disk
    // before the export starts.
    std::ofstream(folder / "cities.csv") << "old";
    // A folder in the file's place makes the write fail on national.csv, whatever rights the user
    // running the test has.
    fs::create_directories(folder / "national.csv");
    const TurnFacts facts = SampleFacts();
    try {
        WriteCsvFiles(facts, folder.string(), false);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot write the CSV file \"" + (folder / "national.csv").string() + "\": Is a directory");
    }
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"cities.csv", "national.csv"}));
    // The old text shows that cities.csv was not replaced, although its own path could be written.
    EXPECT_EQ(Contents(folder / "cities.csv"), "old");

    // Removes the folder standing in the way, which works because it is empty.
    fs::remove(folder / "national.csv");
    WriteCsvFiles(facts, folder.string(), false);
    EXPECT_EQ(names(), (std::vector<std::string>{"cities.csv", "national.csv", "network-members.csv", "networks.csv"}));
    std::ostringstream whole;
    WriteCsvTable(facts, kTurnTables[0], whole, false);
    // The table written to a stream must match the file byte for byte, so the retry has replaced
    // the old text completely.
    EXPECT_EQ(Contents(folder / "cities.csv"), whole.str());
}

} // namespace
} // namespace zm
