// The folder graph is the link graph: every #include "folder/..." under src/
// names a folder that the including folder's layer may use, and the core
// folders include no Qt header. A new folder goes into the table below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself. The core is everything that
// is not cli, qtcanvas, shell or app.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"base", {}},
    {"report", {"base"}},
    {"facts", {"base"}},
    {"findings", {"base"}},
    {"repair", {"base", "findings"}},
    {"pages", {"base", "report"}},
    {"printing", {"base", "report", "pages"}},
    {"defence", {"base", "facts", "report", "pages", "printing"}},
    {"cities", {"base", "facts", "findings", "report", "pages", "printing", "defence"}},
    {"national", {"base", "facts", "findings", "report", "pages", "printing", "defence", "cities"}},
    {"networks", {"base", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national"}},
    {"aicmap",
     {"base", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national", "networks"}},
    {"load",
     {"base", "repair", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national", "networks",
      "aicmap"}},
    {"history",
     {"base", "repair", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national", "networks",
      "aicmap", "load"}},
    {"team",
     {"base", "repair", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national", "networks",
      "aicmap", "load", "history"}},
    {"compare", {"base", "facts", "printing"}},
    {"projection",
     {"base", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national", "networks", "aicmap",
      "load", "explain"}},
    {"explain", {"base", "facts", "findings", "report", "pages", "printing", "defence", "cities", "national"}},
    {"settings", {"base", "report"}},
    {"export", {"base", "facts", "report", "settings"}},
    {"qtcanvas", {"base", "report", "pages", "printing"}},
    {"cli", {"base",    "repair",  "report",   "facts",      "findings", "pages",  "printing",
             "defence", "cities",  "national", "networks",   "aicmap",   "load",   "history",
             "team",    "compare", "explain",  "projection", "settings", "export", "qtcanvas"}},
    // The desktop program's sub-folders: each may use the core and the
    // shell sub-folders below it; the main window composes them all.
    {"shell/common", {"base",    "repair",  "report",   "facts",      "findings", "pages",  "printing",
                      "defence", "cities",  "national", "networks",   "aicmap",   "load",   "history",
                      "team",    "compare", "explain",  "projection", "settings", "export", "qtcanvas"}},
    {"shell/pages", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                     "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                     "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    {"shell/print", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                     "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                     "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    {"shell/changes", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                       "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                       "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    {"shell/dialogs", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                       "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                       "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    {"shell/nextturn", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                        "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                        "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    {"shell/trends", {"base",    "repair",     "report",   "facts",  "findings", "pages",       "printing", "defence",
                      "cities",  "national",   "networks", "aicmap", "load",     "history",     "team",     "compare",
                      "explain", "projection", "settings", "export", "qtcanvas", "shell/common"}},
    // The Team window prints through the printing side's seam.
    {"shell/team", {"base",    "repair",     "report",   "facts",  "findings", "pages",        "printing",   "defence",
                    "cities",  "national",   "networks", "aicmap", "load",     "history",      "team",       "compare",
                    "explain", "projection", "settings", "export", "qtcanvas", "shell/common", "shell/print"}},
    {"shell/check", {"base",    "report",   "facts",    "findings", "pages",    "printing",     "defence",
                     "cities",  "national", "networks", "aicmap",   "load",     "history",      "team",
                     "compare", "explain",  "settings", "export",   "qtcanvas", "shell/common", "shell/pages"}},
    {"shell/explain",
     {"base",     "report",   "facts",    "findings",     "pages",       "printing",   "defence", "cities",
      "national", "networks", "aicmap",   "load",         "history",     "team",       "compare", "explain",
      "settings", "export",   "qtcanvas", "shell/common", "shell/pages", "shell/check"}},
    {"shell/window", {"base",         "report",       "facts",       "findings",      "pages",          "printing",
                      "defence",      "cities",       "national",    "networks",      "aicmap",         "load",
                      "history",      "team",         "compare",     "explain",       "settings",       "export",
                      "qtcanvas",     "shell/common", "shell/pages", "shell/print",   "shell/changes",  "shell/dialogs",
                      "shell/trends", "shell/team",   "shell/check", "shell/explain", "shell/nextturn", "projection"}},
    {"app",
     {"base", "repair", "report", "facts", "findings", "load", "settings", "shell/common", "shell/print",
      "shell/dialogs", "shell/window"}},
};

// Qt is for the canvas on QPainter, the CLI's PDF export and the desktop program.
const std::set<std::string> kQtFolders = {"qtcanvas", "cli", "app"};

// The slash in the prefix matters: "shell/pages" passes, while a bare "shell", the layer of a file
// standing directly in src/shell, does not. The qtcanvas, cli and app folders are matched by their
// whole names.
bool MayIncludeQt(const std::string& folder) { return kQtFolders.contains(folder) || folder.starts_with("shell/"); }

// The layer of a path under src/ ("shell/pages/PageBuilders.h" or
// "report/TextRules.h"): its folder, and for the desktop program its sub-folder.
std::string LayerOf(const fs::path& path) {
    // Iterating a path yields its components, so "shell/pages/PageBuilders.h" gives "shell",
    // "pages" and "PageBuilders.h". The path must not be empty, since the first component is read
    // unconditionally.
    auto part = path.begin();
    std::string layer = part->string();
    // The sub-folder is added only when something stands behind it. "shell/pages/PageBuilders.h"
    // has a third component and becomes "shell/pages", while "shell/X.h" stays "shell", which has
    // no row in the table and so fails the test. The first end check must come before the second,
    // which would otherwise step past the end.
    if (layer == "shell" && std::next(part) != path.end() && std::next(part, 2) != path.end())
        layer += "/" + std::next(part)->string();
    return layer;
}

// One include line that the layer rules judge. The two kinds share the target field: a folder
// consists of lower-case letters and slashes, so a leading "<" can mean nothing but a Qt header.
struct Include {
    std::string file;
    // Counted from 1, so that a failure prints as file:line the way an editor numbers it.
    int line;
    std::string target; // the folder of a quoted include, or "<Q...>" for a Qt header
};

// Scans the text line by line without preprocessing, so an include inside an #if branch counts
// whether or not that branch is compiled. One behind "//" does not count, because the # must be
// the first thing on its line. Lines that match neither pattern, such as <vector> or a quoted name
// without a folder, leave no entry.
std::vector<Include> IncludesOf(const fs::path& file) {
    // The re delimiter is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string. Capture 1 is the whole path from the folder on,
    // which LayerOf then shortens.
    static const std::regex quoted(R"re(^\s*#\s*include\s+"([a-z]+/[^"]*)")re");
    // Capture 1 is the leading name and not the whole header: <QString> gives "QString", and
    // <QtCore/QFile> gives "QtCore". The second alternative takes lower-case folders that begin
    // with qt.
    static const std::regex qt(R"(^\s*#\s*include\s+<(Q[A-Za-z]*|qt[a-z]*/)[^>]*>)");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        // A line cannot match both patterns, as one wants a quote and the other an angle bracket
        // after the include. The match points into text, so the captures are copied out before the
        // next getline overwrites it.
        if (std::regex_search(text, m, quoted))
            includes.push_back({file.string(), line, LayerOf(fs::path(m[1].str()))});
        else if (std::regex_search(text, m, qt))
            includes.push_back({file.string(), line, "<" + m[1].str() + ">"});
    }
    return includes;
}

// Checks direct includes against the row of the including folder; permission does not pass through
// another row. For example, compare may use printing, and printing may use pages, yet compare may
// not include pages. Forbidden includes are EXPECT failures, so one run lists them together, while
// a folder without a row ends the run at once.
TEST(Layers, EveryIncludeFollowsTheLayers) {
    const fs::path src = fs::path(ZM_SOURCE_DIR) / "src";
    int files = 0;
    // The walk goes into sub-folders at any depth, and throws if src cannot be opened. Its order
    // is unspecified, so failures may be listed in a different order on another machine.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        // The extension includes its dot. Files with other endings are neither checked nor
        // counted.
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        // The path is made relative to src first, so that its first component is the folder. A
        // source file directly in src would give its own file name as the layer and be refused as
        // unknown.
        const std::string folder = LayerOf(fs::relative(entry.path(), src));
        const auto allowed = kMayInclude.find(folder);
        // This has to be an ASSERT: the loop below reads allowed->second, which must not happen on
        // the end iterator.
        ASSERT_NE(allowed, kMayInclude.end()) << "src/" << folder << " is not in the layer table";
        for (const Include& include : IncludesOf(entry.path())) {
            // Qt headers are settled by MayIncludeQt and project folders by the table, so a Qt
            // name never has to appear in a row.
            if (include.target.starts_with("<")) {
                EXPECT_TRUE(MayIncludeQt(folder))
                    << include.file << ":" << include.line << ": the core includes Qt header " << include.target;
            } else if (include.target != folder) {
                // Reached only for a folder other than the file's own, which is why the rows do
                // not list themselves. The row for base is empty, so any include of another folder
                // from there fails.
                EXPECT_TRUE(allowed->second.contains(include.target))
                    << include.file << ":" << include.line << ": src/" << folder << " may not include src/"
                    << include.target;
            }
        }
    }
    // Without this check a src directory with no sources in it would pass, because the loop would
    // find nothing to object to. At least 51 files must have been scanned.
    EXPECT_GT(files, 50) << "the sources were not found under " << src;
}

} // namespace
