// What editors and mail programs do to a report's lines: blanks turned into
// tabs, long lines cut at a width.
#include "repair/RepairSteps.h"

#include <algorithm>

namespace zm::repair {
namespace {

// The "/" between EMP and POP stands at column 61 of every city line.
constexpr std::size_t kCitySlash = 60; // as an index

// A line as the city table's lines begin, that a city line is.
bool LooksLikeCityLine(std::string_view line) { return !line.empty() && line[0] == 'x'; }

// A city line whose "/" is not where the table has it: blanks went missing.
bool SlashOutOfPlace(std::string_view line) {
    if (!LooksLikeCityLine(line)) return false;
    const std::size_t slash = line.find('/');
    return slash != std::string_view::npos && slash != kCitySlash;
}

// A city line's last field ends at column 129: one joined shorter lost a blank
// at a cut, as a wrap at a blank does.
constexpr std::size_t kCityLineEnd = 129;
bool CityLineShort(std::string_view line) {
    return LooksLikeCityLine(line) && line.size() > kCitySlash && line[kCitySlash] == '/' && line.size() < kCityLineEnd;
}

std::string Expanded(std::string_view line) {
    constexpr std::size_t kTabStop = 8;
    std::string text;
    text.reserve(line.size() + kTabStop);
    for (char c : line) {
        if (c == '\t') {
            text.append(kTabStop - text.size() % kTabStop, ' ');
        } else {
            text.push_back(c);
        }
    }
    return text;
}

// A mail program cuts long lines; the first look finds a city line cut short
// with the rest of it on the next line. A city line as the game writes it is
// over 100 characters long.
constexpr std::size_t kLongestWrap = 80;
constexpr std::size_t kShortestCut = 40;

bool CutAt(const TextLine& line, const TextLine& next) {
    return LooksLikeCityLine(line.text) && line.text.size() >= kShortestCut && line.text.size() <= kLongestWrap &&
           !next.text.empty() && !LooksLikeCityLine(next.text);
}
bool CutAt(const std::vector<TextLine>& lines, std::size_t i) {
    return i + 1 < lines.size() && CutAt(lines[i], lines[i + 1]);
}

} // namespace

std::optional<Repaired> ExpandTabs(std::string_view bytes, std::size_t& firstTabLine, std::size_t& tabLines) {
    Repaired step;
    step.text.reserve(bytes.size() + bytes.size() / 8);
    bool inPlace = true;
    std::size_t number = 0;
    for (const TextLine& line : SplitLines(bytes)) {
        ++number;
        if (line.text.find('\t') == std::string_view::npos) {
            step.text.append(line.text).append(line.end);
            continue;
        }
        if (tabLines++ == 0) firstTabLine = number;
        const std::string text = Expanded(line.text);
        if (SlashOutOfPlace(text)) inPlace = false;
        step.text.append(text).append(line.end);
    }
    if (!inPlace) return std::nullopt;
    return step;
}

FirstLook LookAtFirstLines(std::string_view bytes) {
    const std::string_view first = bytes.substr(0, kFirstLook);
    FirstLook look;
    TextLine before;
    for (std::size_t at = 0, lines = 0; at < first.size(); ++lines) {
        const TextLine line = NextLine(first, at);
        look.longest = std::max(look.longest, line.text.size());
        if (look.longest > kLongestWrap) break;
        if (!line.end.empty() && !line.text.empty() && line.text.back() == '=') look.softBreak = true;
        look.cut = look.cut || (lines > 0 && CutAt(before, line));
        before = line;
    }
    return look;
}

bool LooksWrapped(const FirstLook& look) { return look.longest <= kLongestWrap && look.cut; }

std::optional<Repaired> Unwrapped(std::string_view bytes, std::size_t& firstCutLine, std::size_t& cutColumn) {
    const std::vector<TextLine> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size() && firstCutLine == 0; ++i) {
        if (CutAt(lines, i)) {
            firstCutLine = i + 1;
            cutColumn = lines[i].text.size();
        }
    }
    std::size_t width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.text.size());
    // Every line as long as the longest was cut there, and goes on on the next
    // line; a row of its own there would make the cut a guess.
    Repaired step;
    step.figure = width;
    step.text.reserve(bytes.size());
    bool longer = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        step.fromLine.push_back(static_cast<std::uint32_t>(i + 1));
        std::string text(lines[i].text);
        while (lines[i].text.size() == width && i + 1 < lines.size()) {
            ++i;
            if (LooksLikeCityLine(lines[i].text)) return std::nullopt;
            text.append(lines[i].text);
        }
        if (SlashOutOfPlace(text) || CityLineShort(text)) return std::nullopt;
        longer = longer || text.size() > kLongestWrap;
        step.text.append(text).append(lines[i].end);
    }
    if (!longer) return std::nullopt;
    return step;
}

} // namespace zm::repair
