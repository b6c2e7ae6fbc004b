// zolmark-report --trace and --pdf on the sample report.
#include "cli/PrintExport.h"
#include "cli/ReportCli.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace zm {
namespace {

using test::CliRun;
using test::Lines;
using test::RunCli;

const std::string kSample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";

// Counts lines equal to the whole text, so a drawn text that merely contains the word "newpage"
// would not count as a page break.
long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST(PrintExport, TraceOfTheSample) {
    const CliRun run = RunCli({"--trace", "partisans", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 12u);
    // The first seven lines are the page's frame and title. Four column headings follow, so the
    // first city starts at index 11 and its fourth column, the build marker, is at index 14.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{"begin", "font Arial 12 regular", "pen 3", "rect 10 120 2100 200",
                                        "font Arial 12 bold",
                                        "text 20 30 \"Zolmark! Manager:  Partisans & Security overview" +
                                            std::string(25, ' ') + "Bravonia, period  7\"",
                                        "font Courier New 12 regular"}));
    EXPECT_EQ(lines[11], "text 20 250 \"xAlisfield       \"");
    EXPECT_EQ(lines[14], "text 1420 250 \"  2  <==\"");
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(Count(lines, "newpage"), 0);
    // Windows-1252 names decoded.
    EXPECT_EQ(Count(lines, "text 20 745 \"xM\xc3\xbcnomore        \""), 1);
}

TEST(PrintExport, TracePagesOfEveryReport) {
    // 60 map lines, 57 IMDL rows and the empty one, six networks two a page.
    const std::pair<const char*, long> reports[] = {
        {"partisans", 0}, {"aicmap", 1}, {"imdladl", 1}, {"national", 0}, {"networks", 2}};
    // A break is traced between pages, so a report has one page more than it has breaks: six
    // networks at two a page make three pages and two breaks. The page counts in
    // PdfFilesOfTheSample follow the same rule.
    for (const auto& [name, newPages] : reports) {
        const CliRun run = RunCli({"--trace", name, kSample});
        ASSERT_EQ(run.status, 0) << name << run.err;
        EXPECT_EQ(Count(Lines(run.out), "newpage"), newPages) << name;
    }
    // A page twice as wide and high doubles the layout.
    const auto doubled = Lines(RunCli({"--trace", "aicmap", "--page", "4672x6778", kSample}).out);
    // The header box is at 10 120 2100 200 on the usual page, and each number is doubled here. As
    // the rows grow with the page, the number of page breaks stays at 1.
    EXPECT_EQ(doubled[3], "rect 20 240 4200 400");
    EXPECT_EQ(Count(doubled, "newpage"), 1);
}

TEST(PrintExport, TraceUsage) {
    // Covers an unknown report, options without their value, and page sizes that are refused: "12"
    // has no height and "0x5" has a width of zero.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--trace", "bogus", kSample},
                                                                  {"--trace"},
                                                                  {"--trace", "aicmap", "--page", "12", kSample},
                                                                  {"--trace", "aicmap", "--page", "0x5", kSample},
                                                                  {"--pdf"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("usage: zolmark-report"), std::string::npos);
    }
}

// The output of a command, or "" when it cannot run.
std::string Output(const std::string& command) {
    std::string output;
    // The pointer calls pclose on each way out of the function, which also waits for the command
    // to end. Its exit status is dropped, so callers judge by the output alone.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    // fread gives 0 at the end of the output, which ends the loop. The last piece is usually
    // shorter than the buffer, so only the n bytes just read are added.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    return output;
}

// The "-" makes pdftotext write to standard output, where Output can read it. The quotes keep a
// path with spaces together as one word.
std::string PdfText(const std::filesystem::path& file) { return Output("pdftotext '" + file.string() + "' -"); }

int PdfPages(const std::filesystem::path& file) {
    const std::string info = Output("pdfinfo '" + file.string() + "'");
    const std::size_t at = info.find("Pages:");
    // Skips the six characters of "Pages:", and stoi passes over the spaces before the number.
    // Without that line the result is -1, which matches no expected count, so the test fails with
    // a plain comparison instead of an exception.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

TEST(PrintExport, PdfFilesOfTheSample) {
    if (!PdfExportBuiltIn()) GTEST_SKIP() << "built without Qt";
    const auto directory = test::ProcessFolder() / "zm-print-export";
    // Removes what an earlier run left, so that old files cannot pass for new ones. It also means
    // that the tool has to make the folder itself.
    std::filesystem::remove_all(directory);
    const CliRun run = RunCli({"--pdf", directory.string(), kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    struct Expected {
        const char* file;
        int pages;
        std::vector<std::string> texts;
    };
    const Expected expected[] = {
        {"partisans-security.pdf", 1, {"Partisans & Security overview", "xAlisfield", "xM\xc3\xbcnomore", "<=="}},
        {"aic-network-map.pdf", 2, {"AIC network map", "AIC1", "xGl\xc3\xa9umsund", "xWest-Garisora"}},
        {"imdl-adl.pdf", 2, {"IMDL & ADL overview", "xAbingfield", "Population", "IMDL"}},
        {"national-summary.pdf", 1, {"National Summary", "557897", "138087", "901", "88%"}},
        {"network-summary.pdf", 3, {"Network Summary", ">> Network:", "Doraora", "Treerheim", "-20480"}},
    };
    for (const auto& e : expected) {
        const auto file = directory / e.file;
        // Stops the test at a missing file, since the page count and the text could tell nothing
        // more about it.
        ASSERT_TRUE(std::filesystem::exists(file)) << e.file;
        EXPECT_EQ(PdfPages(file), e.pages) << e.file;
        const std::string text = PdfText(file);
        EXPECT_NE(text.find("Zolmark! Manager:"), std::string::npos) << e.file;
        EXPECT_NE(text.find("Bravonia, period"), std::string::npos) << e.file;
        for (const auto& t : e.texts) EXPECT_NE(text.find(t), std::string::npos) << e.file << ": " << t;
    }
}

// A --pdf path that cannot take the files gives one line saying why, and none
// of Qt's own.
TEST(PrintExport, PdfPathsThatCannotBeWritten) {
    if (!PdfExportBuiltIn()) GTEST_SKIP() << "built without Qt";
    const auto base = test::ProcessFolder() / "zm-print-export-paths";
    std::filesystem::remove_all(base);
    // A folder with the name of one of the PDF files: the path given to --pdf is fine, but that
    // one file cannot be written. This call also makes the base folder, which the next line needs.
    std::filesystem::create_directories(base / "taken" / "imdl-adl.pdf");
    std::ofstream(base / "file") << "x";
    // Two cases fail while making the folder, one because the path is a plain file, and one only
    // when a PDF file is written. Each has its own message.
    const struct {
        std::filesystem::path path;
        std::string message;
    } cases[] = {
        {"/proc/zm-no-such-directory",
         "cannot make the folder \"/proc/zm-no-such-directory\": No such file or directory"},
        {base / "file", "cannot write the PDF files into \"" + (base / "file").string() + "\": it is not a folder"},
        {base / "file" / "sub", "cannot make the folder \"" + (base / "file" / "sub").string() + "\": Not a directory"},
        {base / "taken",
         "Cannot write the PDF file \"" + (base / "taken" / "imdl-adl.pdf").string() + "\": Is a directory"},
    };
    for (const auto& c : cases) {
        // Each path is tried twice: here inside the test process, and below as a separate process,
        // where anything Qt prints by itself would show up too.
        const CliRun run = RunCli({"--pdf", c.path.string(), kSample});
        EXPECT_EQ(run.status, 1) << c.path;
        EXPECT_EQ(run.err, "zolmark-report: " + c.message + "\n");
        // The tool itself, without a runtime folder for Qt to complain about.
        EXPECT_EQ(Output("env -u XDG_RUNTIME_DIR " ZM_REPORT_TOOL " --pdf '" + c.path.string() + "' '" + kSample +
                         "' 2>&1 >/dev/null"),
                  "zolmark-report: " + c.message + "\n");
    }
}

} // namespace
} // namespace zm
