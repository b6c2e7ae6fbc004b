// A seeded generator of synthetic Zolmark! turn result files: the whole report
// text in fixed columns, CRLF line ends, Windows-1252 bytes. Used for sample
// files, tests and benchmarks of the loader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm::tools {

enum class Season { Spring, Summer, Autumn, Winter };

// The season word as the report prints it ("Spring", ...).
std::string_view SeasonWord(Season season);
// The season for its word; empty for anything else (case matters).
std::optional<Season> SeasonFromWord(std::string_view word);

struct GeneratorOptions {
    // Number of city lines, 0 to MaxCities.
    int cities = 60;
    // Everything drawn at random follows from the seed alone.
    std::uint64_t seed = 1;
    // AIC networks, one AIC1 city each; more networks than cities gives one per
    // city. With 0, every city has AIC level 0 and no link.
    int networks = 6;
    Season season = Season::Spring;
    // 1 to 99, printed in two columns (" 7").
    int turn = 7;
    // At most 16 bytes, printed as they are (Windows-1252).
    std::string country = "Bravonia";
    // 0 to 9.
    int techLevel = 3;
    // The security training level, 0 to 9.
    int securityLevel = 4;
    // An "Occupied" line and the occupied cities at the end of the city table.
    bool occupied = true;
    // Share of the cities (at least one) that are occupied, 0 to 100.
    int occupiedPercent = 15;
    // Chance, in percent, that a city is left out of the stock table; the same
    // chance applies on its own to the factory table and to the resource lines.
    int missingDetailPercent = 4;
    // End the file with a Ctrl-Z, as files from old mail readers do.
    bool endWithCtrlZ = false;
};

inline constexpr int MaxCities = 30000;

// The whole report. Throws std::invalid_argument when an option is out of range.
std::string GenerateReport(const GeneratorOptions& options);

// A history of one country, turn after turn.
struct SeriesOptions {
    // Number of turns, from the first options' turn on (the last at most 99).
    int turns = 5;
    // Chance, in percent, that the country gains or loses a city in a turn.
    int cityChangePercent = 30;
};

// The reports of successive turns of one country: the first is the report of
// `first`; each later one has the next turn and season, the same cities with
// their figures moved a little (population, partisans, stocks, factories,
// resources, the treasury), and now and then a city gained or lost. Throws
// std::invalid_argument when an option is out of range.
std::vector<std::string> GenerateSeries(const GeneratorOptions& first, const SeriesOptions& series);

} // namespace zm::tools
