// Column-aware builders for report fixtures: put this text at column p, rather
// than hand-counted blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm::test {

// One report line; columns counted from 1, blanks fill the gaps.
class Line {
public:
    Line() = default;
    explicit Line(std::string_view start) : text_(start) {}
    // Writes `text` starting at `column`, overwriting what stands there.
    Line& At(std::size_t column, std::string_view text);
    // Writes the number right-aligned so that it ends at column + width - 1.
    Line& Number(std::size_t column, std::size_t width, std::int64_t value);
    const std::string& str() const { return text_; }
    operator std::string() const { return text_; }

private:
    std::string text_;
};

// A city name field: "x" + name padded with blanks to 17 characters.
std::string CityName(std::string_view name);

struct CityFields {
    std::string name = "Alpha"; // without the "x"
    int aicLevel = 0;
    std::string aicLink; // without the "x"; empty for none
    int imdl = 0, adl = 0, employment = 0, population = 0;
    int airBase = 0, navalBase = 0, subsBase = 0;
    int partisans = 0, security = 0;
};
// A city table line with every numeric field filled.
std::string CityLine(const CityFields& city);

// Stock line: 14 figures in the order AIR, ARM, CP, FUEL, MUN, GEN, SHIP, COAL,
// FOOD, HVY, LGT, PET, AR, IR.
std::string StockLine(std::string_view name, const std::vector<std::int64_t>& stocks);
// Factory line: 7 counts in the order AIR, ARM, GEN, HVY, MUN, OIL, SHIP.
std::string FactoryLine(std::string_view name, const std::vector<std::int64_t>& counts);

struct ResourceFields {
    std::string name = "Alpha"; // as printed at column 1 (no "x")
    int food = 0, altEnergy = 0, energy = 0, hvy = 0, lgt = 0, pet = 0;
};
std::string ResourceLine(const ResourceFields& resource);

// The heading lines: a banner, the "ZOLMARK" line, the Tech line with the turn,
// the country line and the season line.
std::vector<std::string> HeadingLines(std::string_view country = "Freedonia", std::string_view turn = "12",
                                      std::string_view season = "Summer");
// The security training level line.
std::string SecurityLevelLine(char level);

// Joins lines with CR LF.
std::string Report(const std::vector<std::string>& lines);

} // namespace zm::test
