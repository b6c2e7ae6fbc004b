// The hostile reports' table.
#include "HostileCases.h"

#include "base/UserError.h"
#include "cli/PagesExport.h"
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"
#include "report/ReportFile.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Builds a table of damaged, odd and oversized reports, each row pairing a way to make the input
// with what the load must make of it. Many rows take a fresh Base(), change one part by index and
// turn the parts to text again. Loads(), LoadsAsBase(), Refused() and FailsAt() state the
// outcomes, and LineOf() works out the line numbers in messages from the same base. A fixed list
// comes first, then four loops add a row for each numeric field left blank. The inputs are
// functions, so a report is built when its row runs, not when the table is.
constexpr const char* kRejected = "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ?";

// The base report: money, the security level, four cities (an AIC1 with an AIC2
// and an AIC3 under it, and an AIC0 left over), their stocks, factories and
// resources.
struct BaseReport {
    // Rows reach into these by index, so the layout counts: heading[1] is the marker line and
    // heading[3] the country; cities start at 0; stocks have their title at 0 and Alpha at 1;
    // factories and resources have an empty line, then the title, then Alpha at 2.
    std::vector<std::string> heading, cities, stocks, factories, resources;

    std::vector<std::string> Lines() const {
        std::vector<std::string> all;
        // The order of the parts in the file. LineOf() walks the same order, so a change here must
        // be made there too, or the expected line numbers go wrong.
        for (const auto* part : {&heading, &cities, &stocks, &factories, &resources}) {
            all.insert(all.end(), part->begin(), part->end());
        }
        return all;
    }
    std::string Text() const { return test::Report(Lines()); }
};

// Sets what the rows vary and fixes the rest. Employment 10 and population 12 are what the totals
// rest on: four cities give "40/48", two give "20/24".
CityFields City(std::string name, int aicLevel, std::string link, int partisans, int security) {
    CityFields c;
    c.name = std::move(name);
    c.aicLevel = aicLevel;
    c.aicLink = std::move(link);
    c.imdl = 4;
    c.adl = 5;
    c.employment = 10;
    c.population = 12;
    c.airBase = 1;
    c.partisans = partisans;
    c.security = security;
    return c;
}

// The figures differ from one another, so a value read from the wrong column does not pass for the
// right one.
ResourceFields Resources(std::string name) {
    ResourceFields r;
    r.name = std::move(name);
    r.food = 100;
    r.energy = 50;
    r.hvy = 40;
    r.lgt = 30;
    r.pet = 20;
    return r;
}

BaseReport Base() {
    BaseReport r;
    r.heading = test::HeadingLines("Freedonia", "12", "Summer");
    // "Cities" must stay the last heading line: the city lines follow it at once, and the row with
    // a million empty lines inserts them just before it.
    r.heading.insert(r.heading.end(), {"National treasury", Line().At(1, "MONEY in stock").At(20, "  5,000"), "",
                                       "Beginning of turn", Line().At(1, "MONEY").At(70, "  1,000").At(125, "  1,500"),
                                       "", test::SecurityLevelLine('4'), "", "Cities"});
    // The links form one chain, Gamma to Beta to Alpha, and Delta stands alone. The empty string
    // closes the city table, so a row that adds a city inserts it before the last element.
    r.cities = {CityLine(City("Alpha", 1, "", 2, 5)), CityLine(City("Beta", 2, "Alpha", 0, 3)),
                CityLine(City("Gamma", 3, "Beta", 0, 0)), CityLine(City("Delta", 0, "", 0, 0)), ""};
    r.stocks = {"City stocks"};
    r.factories = {"", "City factories"};
    r.resources = {"", "City resources"};
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) {
        // The tenth figure is the HVY stock. Its 1000 stands out from the small figures around it
        // and gives 4000 for the four cities and 3000 for the three in Alpha's network.
        r.stocks.push_back(test::StockLine(name, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1000, 11, 12, 13, 14}));
        r.factories.push_back(test::FactoryLine(name, {1, 1, 1, 1, 1, 1, 1}));
        r.resources.push_back(test::ResourceLine(Resources(name)));
    }
    r.resources.push_back("End of turn result");
    return r;
}

std::size_t LineOf(std::vector<std::string> BaseReport::*part, std::size_t index) {
    const BaseReport r = Base();
    std::size_t line = 1;
    for (auto each : {&BaseReport::heading, &BaseReport::cities, &BaseReport::stocks, &BaseReport::factories,
                      &BaseReport::resources}) {
        if (each == part) return line + index;
        line += (r.*each).size();
    }
    return 0;
}

// Gives line i the end at i modulo the number of ends, the last line included. The list of ends
// must not be empty, as the modulo would then divide by zero.
std::string JoinWith(const std::vector<std::string>& lines, const std::vector<std::string>& ends) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
    return text;
}

// The standard fixes the output of mt19937 for a given seed, so a row gets the same bytes on every
// run and its expected outcome can be exact.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// The base report with line `index` of one part replaced.
BaseReport WithLine(std::vector<std::string> BaseReport::*part, std::size_t index, std::string line) {
    // Starts from a new base on each call, so no row sees another's change. The index must name an
    // existing line, since the access below is not checked.
    BaseReport r = Base();
    (r.*part)[index] = std::move(line);
    return r;
}

// The text cut at `column` of the first line starting with `inLine` after `section`.
std::string Cut(const std::string& text, const std::string& section, const std::string& inLine, std::size_t column) {
    // The search finds the line break before the wanted line, so the cut keeps column - 1
    // characters of that line: 12 on the country line keeps 11, the label and "Fre" from columns 9
    // to 11. The section and the line must both occur in the text; otherwise npos plus the column
    // wraps round to a short prefix of the file.
    return text.substr(0, text.find("\n" + inLine, text.find(section)) + column);
}

// A field of a line blanked (spaces over its whole width).
std::string Blanked(const std::string& line, std::size_t column, std::size_t width) {
    return Line(line).At(column, std::string(width, ' '));
}

// The empty message is itself an expectation: the test compares it with the message of the load,
// so a report that is refused fails the row before its pages matter.
Outcome Loads(std::function<void(const Pages&)> check) { return {"", std::move(check)}; }
// The check stays empty, and the tests look for that before they call it.
Outcome Fails(std::string message) { return {std::move(message), {}}; }
// The refusal of a file that is no result file, with why.
Outcome Refused(const std::string& why) { return Fails(std::string(kRejected) + " (" + why + ")"); }
constexpr const char* kNoMarker = "line 2 has no \"ZOLMARK\"";
// A refusal at a line and a column of the base report.
Outcome FailsAt(std::size_t line, std::size_t column, const std::string& message) {
    // Line and column both count from 1, and the text must match the loader's message to the
    // letter.
    return Fails("Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message);
}
// The report line of line `index` of one part of the base report.
std::size_t LineOf(std::vector<std::string> BaseReport::*part, std::size_t index);
// Loads to exactly the pages of the base report.
Outcome LoadsAsBase();

// Pins a few cells to literal values worked out from Base(), including the padding, since the
// cells are compared as text.
void ExpectBasePages(const Pages& pages) {
    EXPECT_EQ(pages.Caption, "Zolmark! Manager - Freedonia, turn 12");
    // Cell takes the column first and then the row: Alpha is in row 1 and Beta in row 2.
    EXPECT_EQ(pages.StringGrid1.Cell(0, 1), "xAlpha           ");
    EXPECT_EQ(pages.StringGrid1.Cell(1, 1), "     2");
    EXPECT_EQ(pages.StringGrid1.Cell(0, 2), "xBeta            ");
    EXPECT_EQ(pages.StringGrid4.Cell(1, 1), "    5000");
    EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "    4000"); // HVY: four cities of 1000
    EXPECT_EQ(pages.StringGrid5.Cell(3, 1), "       500");
    // Employment over population: 4 times 10 over 4 times 12.
    EXPECT_EQ(pages.Label8, "40/48");
    EXPECT_EQ(pages.Label14, "4");
    EXPECT_EQ(pages.ComboBox1, std::vector<std::string>{"Alpha"});
    // The network is drawn as a tree, 14 spaces deeper for each AIC level. Delta has level 0, so
    // it comes after the empty line, under the title for cities outside the networks.
    EXPECT_EQ(pages.Memo3, (std::vector<std::string>{"xAlpha           ", std::string(14, ' ') + "xBeta            ",
                                                     std::string(28, ' ') + "xGamma           ", "",
                                                     "Cities outside the AIC networks:", "xDelta           "}));
    EXPECT_EQ(pages.StringGrid6.Cell(1, 1), "     3000"); // the network's HVY: Alpha, Beta, Gamma
}

// Checks twice on purpose. The comparison with a fresh load alone would pass if both loads were
// wrong in the same way, and for the plain base row it compares a load with its equal; the literal
// cells catch that.
Outcome LoadsAsBase() {
    return Loads([](const Pages& pages) {
        ExpectBasePages(pages);
        EXPECT_TRUE(SamePages(pages, test::LoadText(Base().Text()))) << "differs from the base report's pages";
    });
}

// A report of `count` cities, all AIC1, each with a full stock line: the sums
// pass 32 bits.
std::string ManyAic1Cities(int count) {
    // Cities and stocks are gathered in separate lists because the stock table has to follow the
    // whole city table. The names C0, C1 and so on are all different, so each stock line belongs
    // to one city.
    std::vector<std::string> lines = test::HeadingLines();
    std::vector<std::string> stocks{"City stocks"};
    for (int i = 0; i < count; ++i) {
        const std::string name = "C" + std::to_string(i);
        lines.push_back(CityLine(City(name, 1, "", 0, 0)));
        stocks.push_back(test::StockLine(name, std::vector<std::int64_t>(14, 99999)));
    }
    lines.insert(lines.end(), stocks.begin(), stocks.end());
    return test::Report(lines);
}

// The base report followed by NUL bytes up to one byte beyond the size a report
// is kept in memory (a sparse file: nothing of it is written).
std::string BeyondTheKeepLimit(const fs::path& scratch) {
    const fs::path path = scratch / "large-report";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // file is resized.
    std::ofstream(path, std::ios::binary) << Base().Text();
    // Growing a file this way fills it with zero bytes. The base text has to be shorter than the
    // limit, or this would cut it instead.
    fs::resize_file(path, ReportFile::kKeepInMemoryLimit + 1);
    return path.string();
}

std::string PagesJson(const Pages& pages) {
    std::ostringstream json;
    WritePagesJson(pages, {}, json);
    return json.str();
}

} // namespace

// Everything the pages show (the JSON export holds every grid, label, memo line
// and network page) and the heading values the printed titles use.
bool SamePages(const Pages& a, const Pages& b) {
    return PagesJson(a) == PagesJson(b) && a.CountryName == b.CountryName && a.TurnText == b.TurnText;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print a row, so it must stay
// in the namespace of HostileCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const HostileCase& row, std::ostream* os) { *os << row.name; }

// The row names become GoogleTest parameter names, so each must be unique and made of letters,
// digits and underscores. The loops at the end keep to this by adding the column to a fixed
// prefix.
std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases = {
        {"BaseReport", [] { return Base().Text(); }, LoadsAsBase()},
        {"Empty", [] { return std::string(); }, Refused("the file is empty")},
        {"RandomBytes", [] { return RandomBytes(1 << 20, 7); }, Refused(kNoMarker)},
        {"RandomBytesAfterTheMarker", [] { return "banner\r\nZOLMARK\r\n" + RandomBytes(1 << 20, 11); },
         Loads([](const Pages& pages) {
             // Not one city, stock or resource line among them.
             EXPECT_EQ(pages.StringGrid1.RowCount(), 1);
             EXPECT_TRUE(pages.Memo3.empty());
         })},
        {"NulBytesOnly", [] { return std::string(1 << 20, '\0'); }, Refused("line 1 does not end within 4096 bytes")},
        {"NulBytesInACityName",
         [] {
             BaseReport r = Base();
             // Columns 3 to 5 hold the "elt" of "xDelta". The name must keep its zero bytes and
             // its width of 17, which is why the expected string is built with an explicit length:
             // a plain literal would end at the first zero.
             r.cities[3] = Line(r.cities[3]).At(3, std::string(3, '\0'));
             return r.Text();
         },
         Loads([](const Pages& pages) { EXPECT_EQ(pages.Memo3.back(), std::string("xD\0\0\0a           ", 17)); })},
        {"LineOfNulBytesInTheCityTable",
         [] {
             BaseReport r = Base();
             // The line goes between Alpha and Beta, and it must not end the city table: Beta,
             // Gamma and Delta still have to be read.
             r.cities.insert(r.cities.begin() + 1, std::string(300, '\0'));
             return r.Text();
         },
         LoadsAsBase()},
        {"TenMegabyteLine",
         [] {
             BaseReport r = Base();
             // 10,485,760 letters without a line break, put among the heading lines. The line must
             // be passed over as one line, with the lines after it still recognised.
             r.heading.insert(r.heading.begin() + 5, std::string(10 << 20, 'A'));
             return r.Text();
         },
         LoadsAsBase()},
        {"TenMegabyteMarkerLine",
         [] {
             BaseReport r = Base();
             r.heading[1] += std::string(10 << 20, ' ');
             return r.Text();
         },
         LoadsAsBase()},
        {"MarkerBeyondColumn255",
         [] {
             BaseReport r = Base();
             // 255 spaces put the first letter of the marker at column 256, one past the last
             // column where it could start within 255.
             r.heading[1] = std::string(255, ' ') + "ZOLMARK";
             return r.Text();
         },
         Refused(kNoMarker)},
        {"MillionEmptyLinesBeforeTheCities",
         [] {
             BaseReport r = Base();
             // Inserts before the last heading line, so "Cities" still stands directly above the
             // city lines.
             r.heading.insert(r.heading.end() - 1, 1000000, "");
             return r.Text();
         },
         LoadsAsBase()},
        {"MillionEmptyLinesOnly", [] { return "banner\r\nZOLMARK\r\n" + std::string(2000000, '\r'); },
         Loads([](const Pages& pages) {
             // No country or turn was found, so the caption lacks the " - Freedonia, turn 12" of
             // the base report.
             EXPECT_EQ(pages.Caption, "Zolmark! Manager");
             // One row is left although there are no cities; cities start at row 1.
             EXPECT_EQ(pages.StringGrid1.RowCount(), 1);
             EXPECT_TRUE(pages.Memo3.empty());
             EXPECT_TRUE(pages.ComboBox1.empty());
             // There is no city to count, yet the percentage must come out as a plain zero.
             EXPECT_EQ(pages.Label10, "(0%)");
         })},
        {"CarriageReturnsOnly", [] { return JoinWith(Base().Lines(), {"\r"}); }, LoadsAsBase()},
        {"LineFeedsOnly", [] { return JoinWith(Base().Lines(), {"\n"}); }, LoadsAsBase()},
        {"MixedLineEnds",
         [] {
             // Six ends used in turn. Where an empty line ended by "\n" follows a line ended by
             // "\r", the two bytes stand side by side like a single "\r\n", and the pages must
             // still be those of the base.
             return JoinWith(Base().Lines(), {"\r\n", "\n", "\r", "\n", "\r\n", "\r"});
         },
         LoadsAsBase()},
        {"CtrlZAtByteZero", [] { return "\x1a" + Base().Text(); }, Refused("the file is empty")},
        {"CtrlZAtTheEnd", [] { return Base().Text() + "\x1a" + RandomBytes(4096, 3); }, LoadsAsBase()},
        {"CtrlZInTheCityTable",
         [] {
             const std::string text = Base().Text();
             // The first "xGamma" in the text is the one in the city table, as the cities come
             // before the stocks. The Ctrl-Z goes right before it, so Alpha and Beta are left.
             return text.substr(0, text.find("xGamma")) + "\x1a" + text.substr(text.find("xGamma"));
         },
         Loads([](const Pages& pages) {
             // The file ends before Gamma: no stock table, so the AIC1 city starts no network.
             EXPECT_EQ(pages.Memo3,
                       (std::vector<std::string>{"xAlpha           ", std::string(14, ' ') + "xBeta            "}));
             EXPECT_TRUE(pages.ComboBox1.empty());
             EXPECT_EQ(pages.Label8, "20/24");
             EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "       0");
         })},
        {"CutInTheHeading", [] { return Cut(Base().Text(), "Zolmark!", "Country:", 12); },
         Loads([](const Pages& pages) {
             // The cut at column 12 leaves three letters of "Freedonia", and a partial name is
             // shown as it stands.
             EXPECT_EQ(pages.Label18, "Fre");
             EXPECT_EQ(pages.Label19, "Turn 12");
             EXPECT_EQ(pages.StringGrid4.Cell(1, 1), ""); // the money lines are never reached
             EXPECT_TRUE(pages.Memo3.empty());
         })},
        {"CutInTheCityTable", [] { return Cut(Base().Text(), "Cities", "xGamma", 40); }, Loads([](const Pages& pages) {
             // A city line without its "/" ends the city table.
             EXPECT_EQ(pages.Memo3.size(), 2u);
             EXPECT_EQ(pages.Label8, "20/24");
         })},
        {"CutInTheStockTable", [] { return Cut(Base().Text(), "City stocks", "xGamma", 50); },
         FailsAt(LineOf(&BaseReport::stocks, 3), 52,
                 "'' is not a valid integer value (the file ends in the line, at column 49: it looks cut short)")},
        {"CutInTheFactoryTable", [] { return Cut(Base().Text(), "City factories", "xGamma", 80); },
         Loads([](const Pages& pages) {
             // The cut line is no factory line any more; Gamma and Delta have no factories.
             EXPECT_EQ(pages.StringGrid3.Cell(1, 1), "        2");
             // The stock table comes before the cut, so the 1000 of each of the four cities still
             // counts.
             EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "    4000");
             EXPECT_EQ(pages.StringGrid5.Cell(2, 2), "          0"); // no resource lines
         })},
        {"CutInTheResourceTable", [] { return Cut(Base().Text(), "City resources", "Gamma", 50); },
         FailsAt(LineOf(&BaseReport::resources, 4), 52,
                 "'' is not a valid integer value (the file ends in the line, at column 49: it looks cut short)")},
        {"NegativeFigures",
         [] {
             BaseReport r = Base();
             r.cities[0] = CityLine(City("Alpha", 1, "", -5, 3));
             // Alpha's tenth figure drops to -9999. All cities then give 3 times 1000 - 9999 =
             // -6999, and the network without Delta gives 2 times 1000 - 9999 = -7999.
             r.stocks[1] = test::StockLine("Alpha", {0, 0, 0, 0, 0, 0, 0, 0, 0, -9999});
             ResourceFields res = Resources("Alpha");
             res.hvy = -400;
             r.resources[2] = test::ResourceLine(res);
             return r.Text();
         },
         Loads([](const Pages& pages) {
             EXPECT_EQ(pages.StringGrid1.Cell(1, 1), "    -5");
             EXPECT_EQ(pages.StringGrid1.Cell(3, 1), "    -3"); // limited to -3
             EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "   -6999");
             EXPECT_EQ(pages.StringGrid6.Cell(1, 1), "    -7999");
         })},
        // No field is wide enough to pass 32 bits on its own; five digits pass 16.
        {"FiguresBeyond16Bits",
         [] {
             BaseReport r = Base();
             for (std::size_t i = 1; i < r.stocks.size(); ++i) {
                 // Takes the 16 name characters after the leading "x" from the old line and builds
                 // a new line for the same city with every figure at 99,999.
                 r.stocks[i] =
                     test::StockLine(std::string(r.stocks[i].substr(1, 16)), std::vector<std::int64_t>(14, 99999));
             }
             r.cities[0] = Line(r.cities[0]).At(97, "99999");
             return r.Text();
         },
         Loads([](const Pages& pages) {
             // 4 times 99,999 for all cities; the network below has three of them, 299,997. Either
             // is far above 65,535, the most that 16 bits hold.
             EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "  399996");
             EXPECT_EQ(pages.StringGrid6.Cell(1, 1), "   299997");
         })},
        {"ThirtyThousandAic1Cities", [] { return ManyAic1Cities(30000); }, Loads([](const Pages& pages) {
             // An assertion that stops the check, because the next line reads element 29999.
             ASSERT_EQ(pages.ComboBox1.size(), 30000u);
             EXPECT_EQ(pages.ComboBox1[29999], "C29999");
             EXPECT_EQ(pages.Memo3.size(), 30000u);
             // 30,000 times 99,999 passes 32 bits; the true sum is shown.
             EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "2999970000");
             // The last network holds one city, so it shows that city's 99,999 and nothing of the
             // other 29,999.
             EXPECT_EQ(NetworkPageGrids(pages, 29999).StringGrid6.Cell(1, 1), "    99999");
         })},
        {"AicLinkCyclesAndSelfLinks",
         [] {
             BaseReport r = Base();
             // Alpha and Beta point at each other, as do Eps and Zeta, and Gamma and Delta point
             // at themselves. Only Delta is an AIC1, so it alone starts a network; the others
             // cannot be reached from it and must each be listed once, outside, without the walk
             // going round for ever.
             r.cities = {CityLine(City("Alpha", 2, "Beta", 0, 0)),
                         CityLine(City("Beta", 2, "Alpha", 0, 0)),
                         CityLine(City("Gamma", 3, "Gamma", 0, 0)),
                         CityLine(City("Delta", 1, "Delta", 0, 0)),
                         CityLine(City("Eps", 3, "Zeta", 0, 0)),
                         CityLine(City("Zeta", 3, "Eps", 0, 0)),
                         ""};
             return r.Text();
         },
         Loads([](const Pages& pages) {
             EXPECT_EQ(pages.Memo3, (std::vector<std::string>{"xDelta           ", "",
                                                              "Cities outside the AIC networks:", "xAlpha           ",
                                                              "xBeta            ", "xGamma           ",
                                                              "xEps             ", "xZeta            "}));
             EXPECT_EQ(pages.ComboBox1, std::vector<std::string>{"Delta"});
         })},
        {"EveryCityAtLevelZero",
         [] {
             BaseReport r = Base();
             // Beta still names Alpha as its link, but at level 0 the link must not place it under
             // Alpha.
             r.cities = {CityLine(City("Alpha", 0, "", 2, 5)), CityLine(City("Beta", 0, "Alpha", 0, 3)), ""};
             return r.Text();
         },
         Loads([](const Pages& pages) {
             EXPECT_EQ(pages.Memo3, (std::vector<std::string>{"", "Cities outside the AIC networks:",
                                                              "xAlpha           ", "xBeta            "}));
             EXPECT_TRUE(pages.ComboBox1.empty());
             // Without a network the grid must be just as PreparedPages() gives it, with no
             // figures filled in.
             EXPECT_EQ(pages.StringGrid6, PreparedPages().StringGrid6);
         })},
        {"DuplicateNames",
         [] {
             BaseReport r = Base();
             r.cities = {CityLine(City("Alpha", 1, "", 0, 0)), CityLine(City("Alpha", 1, "", 0, 0)), ""};
             // The stocks 1 and 20 differ so that a mix-up shows. The first stock line must go to
             // the first Alpha and the second to the second; both given to one city would make 21.
             r.stocks = {"City stocks", test::StockLine("Alpha", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
                         test::StockLine("Alpha", {0, 0, 0, 0, 0, 0, 0, 0, 0, 20})};
             return r.Text();
         },
         Loads([](const Pages& pages) {
             EXPECT_EQ(pages.ComboBox1, (std::vector<std::string>{"Alpha", "Alpha"}));
             ASSERT_EQ(pages.Networks.size(), 2u);
             EXPECT_EQ(NetworkPageGrids(pages, 0).StringGrid6.Cell(1, 1), "        1");
             EXPECT_EQ(NetworkPageGrids(pages, 1).StringGrid6.Cell(1, 1), "       20");
         })},
        {"NamesOf16And17Characters",
         [] {
             BaseReport r = Base();
             // The first name fills the field exactly. The second is one letter too long, so its
             // last "s" is missing from the expected page.
             r.cities = {CityLine(City("Sixteenletterscc", 1, "", 0, 0)),
                         CityLine(City("Seventeenletterss", 2, "Sixteenletterscc", 0, 0)), ""};
             r.stocks = {"City stocks", test::StockLine("Sixteenletterscc", {0, 0, 0, 0, 0, 0, 0, 0, 0, 7})};
             r.resources = {"City resources", test::ResourceLine(Resources("Sixteenletterscc"))};
             return r.Text();
         },
         Loads([](const Pages& pages) {
             // The name field holds "x" and 16 characters; a 17th runs into the next column.
             EXPECT_EQ(pages.Memo3,
                       (std::vector<std::string>{"xSixteenletterscc", std::string(14, ' ') + "xSeventeenletters"}));
             EXPECT_EQ(pages.ComboBox1, std::vector<std::string>{"Sixteenletterscc"});
             EXPECT_EQ(pages.StringGrid6.Cell(1, 1), "        7");
         })},
        {"Windows1252Letters",
         [] {
             BaseReport r = Base();
             r.heading[3] = Line().At(1, "Country:").At(9, "Gr\xfcnland");
             r.cities[3] = CityLine(City("K\xf6ln", 0, "", 0, 0));
             // Goes in before the closing empty line, so the new AIC1 city is still part of the
             // city table.
             r.cities.insert(r.cities.end() - 1, CityLine(City("Caf\xe9", 1, "", 0, 0)));
             r.stocks[4] = test::StockLine("K\xf6ln", {});
             r.stocks.push_back(test::StockLine("Caf\xe9", {}));
             return r.Text();
         },
         Loads([](const Pages& pages) {
             // Each accented letter is one byte here, not a UTF-8 pair, and the fixed columns
             // after it depend on that.
             EXPECT_EQ(pages.Label18, "Gr\xfcnland"); // kept as the report's bytes
             EXPECT_EQ(pages.Memo3.back(), "xK\xf6ln            ");
             // Trimming stops at letters of ASCII only: the accented one goes.
             EXPECT_EQ(pages.ComboBox1, (std::vector<std::string>{"Alpha", "Caf"}));
         })},
        {"ADirectory",
         {},
         Fails("Cannot open file \"%p\": it is a directory"),
         [](const fs::path& scratch) { return scratch.string(); }},
        {"AMissingFile",
         {},
         Fails("Cannot open file \"%p\": No such file or directory"),
         [](const fs::path& scratch) { return (scratch / "gone").string(); }},
        {"ADevice",
         {},
         Fails("Cannot open file \"%p\": it is not a regular file"),
         [](const fs::path&) { return std::string("/dev/zero"); }},
        {"ANamedPipeWithoutWriter",
         {},
         Fails("Cannot open file \"%p\": it is not a regular file"),
         [](const fs::path& scratch) {
             const fs::path fifo = scratch / "pipe";
             // EXPECT rather than ASSERT, since ASSERT returns without a value and this function
             // has to return the path. Opening a pipe for reading normally waits for a writer, so
             // the load must refuse it without waiting.
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             return fifo.string();
         }},
        // A regular file whose bytes cannot be read: the user is told of the
        // read error, not that the file is no result file.
        {"UnreadableBytes",
         {},
         Fails("Read error in file \"%p\": Input/output error"),
         [](const fs::path&) { return std::string("/proc/self/mem"); }},
        // Beyond the size the reader keeps in memory, every pass reads the file
        // afresh: a file that changes between passes shows each pass what it then holds.
        {"BeyondTheKeepLimit", {}, LoadsAsBase(), BeyondTheKeepLimit},
        {"BeyondTheKeepLimitVanishesBetweenPasses",
         {},
         LoadsAsBase(),
         BeyondTheKeepLimit,
         FileFault{15, [](const std::string& path) { fs::remove(path); }}},
        {"BeyondTheKeepLimitShrinksBetweenPasses",
         {},
         Loads([](const Pages& pages) {
             // One factory for each of the four cities, against 2 in the row cut inside the
             // factory table.
             EXPECT_EQ(pages.StringGrid3.Cell(1, 1), "        4");   // the factories were read
             EXPECT_EQ(pages.StringGrid5.Cell(2, 2), "          0"); // the resources were gone
             EXPECT_EQ(pages.StringGrid6.Cell(1, 1), "     3000");
         }),
         BeyondTheKeepLimit,
         FileFault{40,
                   [](const std::string& path) {
                       const std::string text = Base().Text();
                       // The zero bytes were added behind the text, so an offset in the base text
                       // is the same offset in the file. The cut keeps everything up to the
                       // resource title and drops the padding too.
                       fs::resize_file(path, text.find("City resources"));
                   }}},
        {"VanishesAfterTheHeaderScan",
         [] { return Base().Text(); },
         LoadsAsBase(),
         {},
         FileFault{15, [](const std::string& path) { fs::remove(path); }}},
        {"ShrinksAfterTheHeaderScan",
         [] { return Base().Text(); },
         LoadsAsBase(),
         {},
         FileFault{25, [](const std::string& path) { fs::resize_file(path, 300); }}},
        // A report kept in memory is read whole once opened, for the repair
        // step: what it held then is loaded.
        {"ShrinksToNothingOnceOpened",
         [] { return Base().Text(); },
         LoadsAsBase(),
         {},
         FileFault{-1, [](const std::string& path) { fs::resize_file(path, 0); }}},
    };

    // Every numeric field of a city line, blank in turn: the conversion shows the field.
    const std::pair<std::size_t, std::size_t> cityFields[] = {{23, 1},  {50, 2},  {55, 2}, {59, 2}, {62, 2},
                                                              {68, 2},  {76, 2},  {82, 2}, {89, 2}, {97, 5},
                                                              {116, 2}, {121, 3}, {128, 2}};
    for (const auto& field : cityFields) {
        // Copied into locals and captured by value, because the functions run long after this loop
        // and the array are gone.
        const std::size_t column = field.first, width = field.second;
        cases.push_back({"BlankCityField" + std::to_string(column),
                         [column, width] {
                             // Index 1 is Beta. City fields are not cleaned before conversion, so
                             // the message quotes the blanks: two for a field of width 2, five for
                             // the one at column 97.
                             return WithLine(&BaseReport::cities, 1, Blanked(Base().cities[1], column, width)).Text();
                         },
                         FailsAt(LineOf(&BaseReport::cities, 1), column,
                                 "'" + std::string(width, ' ') + "' is not a valid integer value")});
    }
    // Stock and factory fields are cleaned first: a blank one is empty.
    // Blank at column 22 or 31, the line is no stock line any more: Beta has no stocks.
    for (std::size_t column : {18, 27, 35, 44, 52, 59, 67, 77, 84, 91, 98, 105, 115, 126}) {
        // Each blank is five wide, so starting at 18 it ends at column 22 and starting at 27 at
        // column 31, the two columns named above. Beta then drops out without an error, and the
        // HVY total falls from 4000 to 3000.
        const bool stillAStockLine = column != 18 && column != 27;
        cases.push_back(
            {"BlankStockField" + std::to_string(column),
             [column] { return WithLine(&BaseReport::stocks, 2, Blanked(Base().stocks[2], column, 5)).Text(); },
             stillAStockLine ? FailsAt(LineOf(&BaseReport::stocks, 2), column, "'' is not a valid integer value")
                             : Loads([](const Pages& pages) { EXPECT_EQ(pages.StringGrid4.Cell(1, 2), "    3000"); })});
    }
    for (std::size_t column : {24, 33, 43, 51, 59, 67, 102, 108, 115, 121, 128}) {
        cases.push_back(
            {"BlankFactoryField" + std::to_string(column),
             [column] {
                 // The fields from column 108 on are blanked four wide and the earlier ones two
                 // wide. Index 2 is Alpha here, as the table starts with an empty line and its
                 // title.
                 const std::size_t width = column >= 108 ? 4 : 2;
                 return WithLine(&BaseReport::factories, 2, Blanked(Base().factories[2], column, width)).Text();
             },
             FailsAt(LineOf(&BaseReport::factories, 2), column, "'' is not a valid integer value")});
    }
    for (std::size_t column : {52, 59, 67, 75, 82, 88, 94, 100}) {
        cases.push_back(
            {"BlankResourceField" + std::to_string(column),
             [column] { return WithLine(&BaseReport::resources, 3, Blanked(Base().resources[3], column, 4)).Text(); },
             FailsAt(LineOf(&BaseReport::resources, 3), column, "'    ' is not a valid integer value")});
    }
    return cases;
}

} // namespace zm::test
