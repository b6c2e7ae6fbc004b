// Column-aware builders for report fixtures.
#include "support/ReportText.h"

namespace zm::test {

// Builds report lines by column, for fixtures that must match a fixed layout. At places text at a
// column counted from 1, fills any gap with spaces and overwrites what is already there; Number
// right-aligns a value and goes through At. The line builders chain these calls, and Report joins
// finished lines into one text.
Line& Line::At(std::size_t column, std::string_view text) {
    const std::size_t start = column - 1;
    if (text_.size() < start + text.size()) text_.resize(start + text.size(), ' ');
    text_.replace(start, text.size(), text);
    return *this;
}

Line& Line::Number(std::size_t column, std::size_t width, std::int64_t value) {
    std::string digits = std::to_string(value);
    // Width 5 turns 42 into three spaces and "42". A longer number is not cut: 123 in width 2 runs
    // on into the next column.
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return At(column, digits);
}

std::string CityName(std::string_view name) {
    std::string field = "x" + std::string(name);
    // The "x" and 16 characters of name; a shorter name is padded, a longer one cut.
    field.resize(17, ' ');
    return field;
}

std::string CityLine(const CityFields& c) {
    Line line;
    // Employment, slash and population touch, so 5 and 40 read " 5/40" in columns 59 to 63.
    line.At(1, CityName(c.name))
        .Number(23, 1, c.aicLevel)
        .At(30, c.aicLink.empty() ? std::string(17, ' ') : CityName(c.aicLink))
        .Number(50, 2, c.imdl)
        .Number(55, 2, c.adl)
        .Number(59, 2, c.employment)
        .At(61, "/")
        .Number(62, 2, c.population)
        .Number(68, 2, 0)
        .Number(76, 2, c.airBase)
        .Number(82, 2, c.navalBase)
        .Number(89, 2, c.subsBase)
        .Number(97, 5, 0)
        .At(105, "abc")
        .At(110, "defghi")
        .Number(116, 2, c.partisans)
        .Number(121, 3, c.security)
        .Number(128, 2, 0);
    return line;
}

std::string StockLine(std::string_view name, const std::vector<std::int64_t>& stocks) {
    static constexpr std::size_t kColumns[14] = {18, 27, 35, 44, 52, 59, 67, 77, 84, 91, 98, 105, 115, 126};
    Line line;
    line.At(1, CityName(name));
    // Missing stocks become 0 and values after the fourteenth are ignored. A first stock of 120
    // has its digits in columns 20 to 22.
    for (std::size_t i = 0; i < 14; ++i) line.Number(kColumns[i], 5, i < stocks.size() ? stocks[i] : 0);
    return line;
}

std::string FactoryLine(std::string_view name, const std::vector<std::int64_t>& counts) {
    static constexpr std::size_t kColumns[7] = {24, 33, 43, 51, 59, 67, 75};
    Line line;
    line.At(1, CityName(name));
    for (std::size_t i = 0; i < 7; ++i) line.Number(kColumns[i], 2, i < counts.size() ? counts[i] : 0);
    line.Number(92, 1, 0).Number(102, 2, 0).Number(108, 4, 0).Number(115, 4, 0).Number(121, 4, 0).Number(128, 4, 0);
    return line;
}

std::string ResourceLine(const ResourceFields& r) {
    std::string name(r.name);
    // As wide as a city's name field, but without the leading "x".
    name.resize(17, ' ');
    Line line;
    line.At(1, name)
        .Number(22, 4, r.food)
        .Number(35, 4, r.altEnergy)
        .Number(45, 4, r.energy)
        .Number(52, 4, r.hvy)
        .Number(59, 4, r.lgt)
        .Number(67, 4, r.pet);
    for (std::size_t column : {75, 82, 88, 94, 100}) line.Number(column, 4, 0);
    line.At(109, "abc").At(116, "defghijk").At(125, "lmnopqr");
    return line;
}

std::vector<std::string> HeadingLines(std::string_view country, std::string_view turn, std::string_view season) {
    // "of year 1" is written after the season and starts in column 8: "Autumn" leaves one space
    // before it, while a season of more than seven letters would be overwritten from there.
    return {
        "Zolmark! turn result",
        "              ZOLMARK  play by mail",
        Line().At(1, "Player").At(26, "Tech level").At(38, turn),
        Line().At(1, "Country:").At(9, country),
        Line().At(1, season).At(8, "of year 1"),
    };
}

std::string SecurityLevelLine(char level) { return Line().At(5, "Security.......").At(23, std::string(1, level)); }

std::string Report(const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its CRLF too, so a search for line ends finds every line.
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

} // namespace zm::test
