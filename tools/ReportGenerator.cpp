// The synthetic report generator: draws a country of cities from the seed and
// prints it as the game prints a turn result, table by table.
#include "tools/ReportGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace zm::tools {

namespace {

// splitmix64: a tiny generator whose output is the same on every compiler and
// library, so a seed names the same report everywhere. Every draw is its own
// statement: the order of function arguments is unspecified.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        // The state moves on by a fixed step and the mixing works on a copy, so a seed of 0 is as
        // good as another. Unsigned arithmetic wraps by definition. Touching a constant or a shift
        // changes every report, the stored examples included.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // lo to hi, both included.
    int Between(int lo, int hi) {
        // hi must not be below lo: one less would make span 0 and divide by zero. Between(-1, 2)
        // has span 4 and gives -1, 0, 1 or 2. A range of one value still uses up a draw.
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(Next() % span);
    }

    // 0 never succeeds and 100 always does, since the draw is 0 to 99; either way one draw is used
    // up.
    bool Chance(int percent) { return Between(0, 99) < percent; }

    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        // Walks from the end and swaps each place with one at or before it. std::shuffle may give
        // another order on another library, which would break the tie between seed and report.
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Between(0, static_cast<int>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    // The whole state of the sequence. A copied Random would repeat the same draws, so the
    // functions below take it by reference.
    std::uint64_t state_;
};

// Digits with a comma every three places, as the game prints stocks and MONEY.
std::string Thousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: 1234567 has 7 digits, so
        // commas come before index 1 (6 left) and index 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

// One report line built field by field at fixed columns (counted from 1).
// Writing over a character already written is a layout fault of this file.
class Line {
public:
    // Lengthens the line with blanks when needed, so fields can be written in any order. Blanks
    // count as unwritten: the padding of one field may be written over later, a letter or digit
    // may not.
    Line& At(std::size_t column, std::string_view text) {
        const std::size_t start = column - 1;
        if (text_.size() < start + text.size()) text_.resize(start + text.size(), ' ');
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text_[start + i] != ' ')
                throw std::logic_error("report fields overlap at column " + std::to_string(start + i + 1));
            text_[start + i] = text[i];
        }
        return *this;
    }

    // Right-aligned in the field of `width` columns starting at `column`.
    Line& Right(std::size_t column, std::size_t width, std::string_view text) {
        // A number that was cut would still read as a number, only a wrong one, so too wide a text
        // stops the report.
        if (text.size() > width) throw std::logic_error("'" + std::string(text) + "' is wider than its field");
        return At(column + width - text.size(), text);
    }

    // Column headings: the label's last character stands at `last`.
    Line& EndAt(std::size_t last, std::string_view label) { return At(last + 1 - label.size(), label); }

    Line& Number(std::size_t column, std::size_t width, std::int64_t value) {
        return Right(column, width, std::to_string(value));
    }

    // The commas take up width: five columns hold at most 9,999 and seven 999,999. The caps on
    // stocks and money fit these limits.
    Line& Grouped(std::size_t column, std::size_t width, std::int64_t value) {
        return Right(column, width, Thousands(value));
    }

    // A text field of exactly `width` columns, blank-padded.
    Line& Text(std::size_t column, std::size_t width, std::string_view text) {
        if (text.size() > width) throw std::logic_error("'" + std::string(text) + "' is wider than its field");
        // The padding makes the line reach the end of the field, so all of its columns exist even
        // for a short text.
        std::string padded(text);
        padded.resize(width, ' ');
        return At(column, padded);
    }

    const std::string& Str() const { return text_; }

private:
    std::string text_;
};

// Column of the first character of each field, and its width, in the line
// kinds the loader reads. The gaps between the fields are what keep one kind
// of line from passing the test of another.
struct FieldAt {
    std::size_t column;
    std::size_t width;
};

namespace city_col {
// The name and the level leave column 22 blank, which a stock line needs as a digit; columns 25
// and 92 are blank as well, which rules out resource and factory lines. Terrain runs right up to
// Partisans at 116, but letters there cannot be taken for part of the number.
constexpr FieldAt Name{1, 17}, AicLevel{23, 1}, AicLink{30, 17}, Imdl{50, 2}, Adl{55, 2}, Employment{59, 2},
    Population{62, 2}, Loyalty{68, 2}, AirBase{76, 2}, NavalBase{82, 2}, SubsBase{89, 2}, Income{97, 5},
    Climate{105, 3}, Terrain{110, 6}, Partisans{116, 2}, Security{121, 3}, Fort{128, 2};
constexpr std::size_t Slash = 61;
} // namespace city_col

// Stock columns in the order of the table: AIR ARM CP FUEL MUN GEN SHIP COAL
// FOOD HVY LGT PET AR IR.
constexpr std::array<FieldAt, 14> StockCols{{{18, 5},
                                             {27, 5},
                                             {35, 5},
                                             {44, 5},
                                             {52, 5},
                                             {59, 5},
                                             {67, 5},
                                             {77, 5},
                                             {84, 5},
                                             {91, 5},
                                             {98, 5},
                                             {105, 5},
                                             {115, 5},
                                             {126, 5}}};
// Index i means the same stock here, in StockCols, in City::stock and in the ceilings of
// DrawStock.
constexpr std::array<std::string_view, 14> StockLabels{"AIR",  "ARM",  "CP",  "FUEL", "MUN", "GEN", "SHIP",
                                                       "COAL", "FOOD", "HVY", "LGT",  "PET", "AR",  "IR"};

// Factory kinds in alphabetical order: AIR ARM GEN HVY MUN OIL SHIP.
enum Factory { FAir, FArm, FGen, FHvy, FMun, FOil, FShip };
constexpr std::array<FieldAt, 7> FactoryCols{{{24, 2}, {33, 2}, {43, 2}, {51, 2}, {59, 2}, {67, 2}, {75, 2}}};
constexpr std::array<std::string_view, 7> FactoryLabels{"AIR", "ARM", "GEN", "HVY", "MUN", "OIL", "SHIP"};
namespace factory_col {
// The ENERGY column ends at 92: its last digit is half of what marks a factory line.
constexpr FieldAt Energy{88, 5}, Building{102, 2}, HvyUse{108, 4}, LgtUse{115, 4}, PetUse{121, 4}, FoodUse{128, 4};
} // namespace factory_col

namespace resource_col {
// Food, AltEnergy and Energy end at 25, 38 and 48, the three digits by which a resource line is
// known, since it has no marker.
constexpr FieldAt Name{1, 17}, Food{22, 4}, AltEnergy{35, 4}, Energy{45, 4}, Hvy{52, 4}, Lgt{59, 4}, Pet{67, 4},
    Coal{75, 4}, Fuel{82, 4}, Cp{88, 4}, Ar{94, 4}, Ir{100, 4}, Rail{109, 3}, Crop{116, 8}, Harvest{125, 7};
} // namespace resource_col

namespace money_col {
constexpr FieldAt Stock{20, 7}, BalanceStock{40, 7}, Consumption{70, 7}, Production{125, 7};
}

// Population a city needs for its IMDL and ADL levels 0 to 10.
constexpr std::array<int, 11> ImdlNeed{0, 3, 5, 7, 10, 15, 20, 25, 32, 40, 50};
// The index is the level. What the IMDL level takes is subtracted first, and this table is applied
// to the rest.
constexpr std::array<int, 11> AdlNeed{0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8};

// One city with all figures of its four lines. Cities live in one vector and refer to each other
// by index, so inserting or removing one means correcting the parents. The three has-flags decide
// whether a detail line is printed; without one the figures are held but never shown.
struct City {
    std::string name; // without the marker, at most 16 bytes
    bool occupied = false;
    int level = 0;
    int parent = -1; // the city above, for AIC2 and AIC3
    bool coastal = false;
    int population = 0, employment = 0, imdl = 0, adl = 0, loyalty = 0;
    int airBase = 0, navalBase = 0, subsBase = 0, income = 0;
    std::string_view climate{}, terrain{};
    int partisans = 0, security = 0, fort = 0;

    bool hasStock = false;
    std::array<int, 14> stock{};

    bool hasFactories = false;
    std::array<int, 7> factories{};
    int building = 0;

    bool hasResources = false;
    int foodBase = 0, altEnergyBase = 0, energyBase = 0, hvyBase = 0, lgtBase = 0, petBase = 0;
    int coal = 0, fuel = 0, cp = 0, ar = 0, ir = 0;
    std::string_view rail{}, crop{}, harvest{};

    // The 17-character name field of the city, stock and factory lines.
    std::string Field() const {
        std::string field = "x" + name;
        field.resize(17, ' ');
        return field;
    }
};

// ---- names ---------------------------------------------------------------

constexpr std::array<std::string_view, 48> NameStarts{
    "Ab",  "Al",  "Ash", "Bal", "Bar", "Bel", "Bran", "Bri",  "Cal", "Car",    "Cor",    "Dal",
    "Dor", "Dun", "Ed",  "El",  "Fal", "Fen", "Gar",  "Glen", "Hal", "Har",    "Is",     "Kel",
    "Kir", "Lan", "Lin", "Mar", "Mel", "Nor", "Os",   "Pel",  "Pen", "Ros",    "Sal",    "Sel",
    "Tor", "Tre", "Ul",  "Val", "Wes", "Wil", "Zan",  "Hav",  "Ber", "K\xF6r", "M\xFCn", "Gl\xE9"};
constexpr std::array<std::string_view, 12> NameMiddles{"",   "a",  "e",   "i",  "o",  "en",
                                                       "er", "an", "ing", "ow", "is", "um"};
constexpr std::array<std::string_view, 25> NameEnds{
    "ford", "ton",     "burg", "deen",   "ville",  "mouth", "stad", "holm", "wick", "dale", "haven", "port", "field",
    "gate", "minster", "by",   "bridge", "castle", "more",  "ness", "sund", "berg", "heim", "ora",   "\xE5s"};
constexpr std::array<std::string_view, 8> NamePrefixes{"New-",   "Port-", "Saint-", "Upper-",
                                                       "Lower-", "Fort-", "East-",  "West-"};

// A prefix comes in about 15 of 100 names. The parts can add up to more than 16 bytes ("Upper-",
// "Glen", "ing" and "minster" make 20), so the callers test the length.
std::string DrawName(Random& random) {
    std::string name;
    if (random.Chance(15)) name = random.Pick(NamePrefixes);
    name += random.Pick(NameStarts);
    name += random.Pick(NameMiddles);
    name += random.Pick(NameEnds);
    return name;
}

// `count` different names of at most 16 bytes, sorted as the report lists them.
std::vector<std::string> DrawNames(Random& random, int count, std::unordered_set<std::string>& taken) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    // Draws until enough names are found. The lists allow at most 9 x 48 x 12 x 25 = 129600
    // combinations, far above the limit of 30000 cities; much shorter lists could keep this loop
    // running for ever.
    while (static_cast<int>(names.size()) < count) {
        std::string name = DrawName(random);
        // The length comes first, so a name that is too long is not put into taken. insert copies
        // the name before it is moved away.
        if (name.size() <= 16 && taken.insert(name).second) names.push_back(std::move(name));
    }
    // Byte order, so accented letters follow the plain ones. GainCity finds its place by the same
    // order.
    std::sort(names.begin(), names.end());
    return names;
}

// ---- drawing the country ---------------------------------------------------

void DrawNetworks(Random& random, std::vector<City>& cities, int homeCount, int networks) {
    if (networks == 0) return;
    // AIC1 cities are taken from the home cities first, and the report order
    // (by name) is unrelated to the network order, so children are often
    // listed before their parents.
    std::vector<int> home, occupied;
    for (int i = 0; i < static_cast<int>(cities.size()); ++i) (i < homeCount ? home : occupied).push_back(i);
    random.Shuffle(home);
    random.Shuffle(occupied);
    std::vector<int> order = home;
    order.insert(order.end(), occupied.begin(), occupied.end());

    std::vector<int> aic1, aic2;
    // The position k decides the level. With 10 cities and 3 networks, k 0 to 2 become AIC1, 3 to
    // 5 become one AIC2 for each of them, and 6 to 9 are AIC2 or AIC3 by chance. networks must not
    // exceed the number of cities; when they are equal there are only centres.
    for (std::size_t k = 0; k < order.size(); ++k) {
        City& city = cities[static_cast<std::size_t>(order[k])];
        if (static_cast<int>(k) < networks) {
            city.level = 1;
            aic1.push_back(order[k]);
        } else if (static_cast<int>(k) < 2 * networks) {
            // Every network gets at least one AIC2 city.
            city.level = 2;
            city.parent = aic1[k - static_cast<std::size_t>(networks)];
            aic2.push_back(order[k]);
        } else if (random.Chance(55)) {
            city.level = 2;
            city.parent = aic1[static_cast<std::size_t>(random.Between(0, static_cast<int>(aic1.size()) - 1))];
            aic2.push_back(order[k]);
        } else {
            city.level = 3;
            // aic2 cannot be empty here, because the earlier positions have already given every
            // network one.
            city.parent = aic2[static_cast<std::size_t>(random.Between(0, static_cast<int>(aic2.size()) - 1))];
        }
    }
}

// The highest level whose need fits the population.
int HighestLevel(const std::array<int, 11>& need, int population, int cap) {
    // Population 12 with ImdlNeed: 3, 5, 7 and 10 fit, 15 does not, so the level is 4. cap must be
    // at most 10, or the table would be read past its end.
    int level = 0;
    while (level < cap && need[static_cast<std::size_t>(level + 1)] <= population) ++level;
    return level;
}

// level and occupied must be set before the call, as they steer the ranges. Population is drawn
// first because employment, levels and income follow from it, and the detail functions use
// population and coastal afterwards.
void DrawCityLine(Random& random, City& city) {
    static constexpr std::array<std::string_view, 5> Climates{"Tmp", "Arc", "Trp", "Dry", "Wet"};
    static constexpr std::array<std::string_view, 7> Inland{"Plains", "Hills",  "Forest", "Mount.",
                                                            "Swamp",  "Desert", "Steppe"};

    if (city.level == 1)
        city.population = random.Between(20, 40);
    else if (random.Chance(8))
        city.population = 0;
    else
        city.population = random.Between(1, 30);
    if (city.population > 0) {
        const int idle = random.Between(0, city.population / 4);
        city.employment = city.population - idle;
        city.imdl = random.Between(0, HighestLevel(ImdlNeed, city.population, 10));
        // Population 22 with IMDL 5 leaves 22 - 15 = 7 for ADL. The cap 10 - 5 keeps the two
        // levels together at 10 or below, so ADL is drawn from 0 to 5.
        const int left = city.population - ImdlNeed[static_cast<std::size_t>(city.imdl)];
        city.adl = random.Between(0, HighestLevel(AdlNeed, left, 10 - city.imdl));
    }
    city.loyalty = city.occupied ? random.Between(10, 60) : random.Between(60, 99);
    city.coastal = random.Chance(40);
    city.airBase = random.Chance(50) ? random.Between(1, 5) : 0;
    if (city.coastal) {
        city.navalBase = random.Between(0, 6);
        city.subsBase = random.Between(0, 3);
    }
    city.income = city.population * random.Between(80, 250);
    city.climate = random.Pick(Climates);
    city.terrain = city.coastal ? std::string_view("Coast") : random.Pick(Inland);
    if (random.Chance(city.occupied ? 60 : 8)) city.partisans = random.Between(1, 9);
    // The chance is 75 for an occupied city, 70 for a home city with partisans and 20 for the
    // rest, so partisans have to be drawn first.
    const int guarded = city.occupied ? 75 : city.partisans > 0 ? 70 : 20;
    if (random.Chance(guarded)) city.security = random.Between(5, 60);
    city.fort = random.Between(0, 20);
}

void DrawStock(Random& random, City& city, int missingPercent) {
    static constexpr std::array<int, 14> Most{400,  300,  2500, 6000, 3000, 250, 25,
                                              9000, 9999, 7000, 5000, 4000, 600, 2500};
    city.hasStock = !random.Chance(missingPercent);
    if (!city.hasStock) return;
    for (std::size_t i = 0; i < Most.size(); ++i) {
        if (random.Chance(25)) continue;
        // A ceiling of 400 with 10 people gives 400 * 15 / 45 = 133. The added 5 leaves something
        // to an empty city: 400 * 5 / 45 = 44. Multiplying first keeps the fraction from being
        // lost.
        const int most = std::max(1, Most[i] * (city.population + 5) / 45);
        city.stock[i] = random.Between(0, std::min(most, 9999));
    }
}

void DrawFactories(Random& random, City& city, int missingPercent) {
    static constexpr std::array<int, 7> Most{10, 8, 6, 12, 8, 6, 4};
    city.hasFactories = !random.Chance(missingPercent);
    // An empty city may still have a factory line, filled with zeros, since the flag is set
    // before.
    if (!city.hasFactories || city.population == 0) return;
    for (std::size_t i = 0; i < Most.size(); ++i) {
        if (i == FShip && !city.coastal) continue;
        // The centres of the networks carry the heavy industry.
        const int most = (i == FHvy && city.level == 1) ? 20 : Most[i];
        if (random.Chance(45)) city.factories[i] = random.Between(1, most);
    }
    city.building = random.Chance(20) ? random.Between(1, 3) : 0;
}

void DrawResources(Random& random, City& city, int missingPercent) {
    static constexpr std::array<std::string_view, 2> Rails{"Yes", "No"};
    static constexpr std::array<std::string_view, 7> Crops{"Wheat", "Rye",  "Barley",  "Cattle",
                                                           "Fish",  "Rice", "Potatoes"};
    static constexpr std::array<std::string_view, 5> Harvests{"Normal", "Drought", "Flood", "Frost", "Good"};
    city.hasResources = !random.Chance(missingPercent);
    if (!city.hasResources) return;
    const int pop = city.population;
    city.foodBase = random.Between(pop * 5, pop * 12 + 20);
    city.altEnergyBase = random.Chance(30) ? random.Between(10, 200) : 0;
    city.energyBase = random.Between(0, 40 + pop * 10);
    city.hvyBase = random.Between(0, 30 + pop * 8);
    city.lgtBase = random.Between(0, 30 + pop * 6);
    city.petBase = random.Chance(35) ? random.Between(10, 40 + pop * 8) : 0;
    city.coal = random.Between(0, 20 + pop * 5);
    city.fuel = random.Between(0, 10 + pop * 3);
    city.cp = random.Between(0, pop * 4);
    city.ar = random.Between(0, 15);
    city.ir = random.Between(0, 10 + pop * 2);
    city.rail = random.Pick(Rails);
    city.crop = city.coastal && random.Chance(50) ? std::string_view("Fish") : random.Pick(Crops);
    city.harvest = random.Pick(Harvests);
}

// ---- printing --------------------------------------------------------------

class Report {
public:
    // A guess that spares reallocations: a city has up to four lines of about 133 bytes, which is
    // 532. A wrong guess costs only time or memory.
    explicit Report(std::size_t cities) { text_.reserve(2000 + cities * 560); }

    void Emit(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
    }
    void Emit(const Line& line) { Emit(line.Str()); }

    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

// The treasury figures of the heading: the stock and the balance's MONEY row.
struct Treasury {
    int stock = 0, consumption = 0, production = 0;
};

Treasury DrawTreasury(Random& random) {
    Treasury money;
    money.stock = random.Between(5000, 999999);
    money.consumption = random.Between(20000, 600000);
    // Between 80 and 130 percent of consumption: 100000 gives 80000 to 130000. Consumption must
    // therefore be drawn first.
    money.production = random.Between(money.consumption * 8 / 10, std::min(999999, money.consumption * 13 / 10));
    return money;
}

// Several values are read by their distance from a marker line: country and season are the first
// and second line after the Tech line, and the MONEY rows follow "National" and "Beginning"
// directly. A line put in between would make the loader pick up the wrong one.
void EmitHeading(Report& report, const GeneratorOptions& options, const Treasury& money) {
    report.Emit("Turn result \x96 game 17, printed by the game master's office");
    report.Emit("ZOLMARK! play-by-mail wargame \x96 results of your orders");
    report.Emit("");
    // "Tech" at column 26 and the turn in columns 38-39 mark the heading line.
    report.Emit(Line()
                    .At(1, "Player no. 0417")
                    .At(26, "Tech")
                    .Number(31, 1, options.techLevel)
                    .At(33, "turn")
                    .Number(38, 2, options.turn));
    report.Emit(Line().At(1, "Country").Text(9, 16, options.country).At(27, "Government: Republic"));
    // Four turns make a year: turns 1 to 4 print 1920, turn 5 prints 1921. The season is taken
    // from the options and not derived from the turn.
    report.Emit(Line().At(1, SeasonWord(options.season)).At(8, "of year").Number(16, 4, 1920 + (options.turn - 1) / 4));
    report.Emit("");

    report.Emit("National treasury");
    report.Emit(Line().At(1, "MONEY in stock").Grouped(money_col::Stock.column, money_col::Stock.width, money.stock));
    report.Emit("");
    report.Emit(Line().At(1, "Beginning of turn").EndAt(46, "Stock").EndAt(76, "Consumed").EndAt(131, "Produced"));
    report.Emit(Line()
                    .At(1, "MONEY")
                    .Grouped(money_col::BalanceStock.column, money_col::BalanceStock.width, money.stock)
                    .Grouped(money_col::Consumption.column, money_col::Consumption.width, money.consumption)
                    .Grouped(money_col::Production.column, money_col::Production.width, money.production));
    report.Emit("");
    report.Emit("Military");
    // The training level stands 18 columns after the "S".
    report.Emit(Line()
                    .At(3, "Security.........")
                    .Number(3 + 18, 1, options.securityLevel)
                    .At(24, "training level of the security troops"));
    report.Emit("");
}

void EmitCityTable(Report& report, const std::vector<City>& cities, int homeCount, std::string_view occupiedFrom) {
    using namespace city_col;
    report.Emit("Cities");
    // "/POP" puts a slash at column 61, but the line starts with "City" and not with "x", so it is
    // not taken for a city.
    report.Emit(Line()
                    .At(1, "City")
                    .EndAt(23, "AIC")
                    .At(AicLink.column, "Link")
                    .EndAt(51, "IMDL")
                    .EndAt(56, "ADL")
                    .EndAt(60, "EMP")
                    .At(Slash, "/POP")
                    .EndAt(69, "LOY")
                    .EndAt(77, "AIR")
                    .EndAt(83, "NAV")
                    .EndAt(90, "SUB")
                    .EndAt(101, "INCOME")
                    .At(Climate.column, "CLI")
                    .At(Terrain.column, "TERR")
                    .EndAt(117, "PAR")
                    .EndAt(123, "SEC")
                    .EndAt(129, "FORT"));

    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        // homeCount is the index of the first occupied city. Without occupied cities it equals the
        // size and is never reached; with 0 the heading stands before the first city.
        if (static_cast<int>(i) == homeCount) report.Emit(Line().At(1, "Occupied territory of").At(23, occupiedFrom));
        Line line;
        line.At(Name.column, city.Field()).Number(AicLevel.column, AicLevel.width, city.level);
        // The parent's field is copied with its marker and padding, so link and name match byte
        // for byte. Without a parent the columns stay blank.
        if (city.parent >= 0) line.At(AicLink.column, cities[static_cast<std::size_t>(city.parent)].Field());
        line.Number(Imdl.column, Imdl.width, city.imdl)
            .Number(Adl.column, Adl.width, city.adl)
            .Number(Employment.column, Employment.width, city.employment)
            .At(Slash, "/")
            .Number(Population.column, Population.width, city.population)
            .Number(Loyalty.column, Loyalty.width, city.loyalty)
            .Number(AirBase.column, AirBase.width, city.airBase)
            .Number(NavalBase.column, NavalBase.width, city.navalBase)
            .Number(SubsBase.column, SubsBase.width, city.subsBase)
            .Number(Income.column, Income.width, city.income)
            .Text(Climate.column, Climate.width, city.climate)
            .Text(Terrain.column, Terrain.width, city.terrain)
            .Number(Partisans.column, Partisans.width, city.partisans)
            .Number(Security.column, Security.width, city.security)
            .Number(Fort.column, Fort.width, city.fort);
        report.Emit(line);
    }
    // The loader's city scan stops at the first line that is no city line.
    report.Emit("");
}

void EmitStockTable(Report& report, const std::vector<City>& cities) {
    report.Emit("City stocks");
    Line heading;
    heading.At(1, "City");
    for (std::size_t i = 0; i < StockCols.size(); ++i)
        heading.EndAt(StockCols[i].column + StockCols[i].width - 1, StockLabels[i]);
    report.Emit(heading);
    for (const City& city : cities) {
        if (!city.hasStock) continue;
        Line line;
        line.At(1, city.Field());
        for (std::size_t i = 0; i < StockCols.size(); ++i)
            line.Grouped(StockCols[i].column, StockCols[i].width, city.stock[i]);
        report.Emit(line);
    }
    report.Emit("");
}

void EmitFactoryTable(Report& report, const std::vector<City>& cities) {
    using namespace factory_col;
    report.Emit(Line().At(1, "City factories").At(HvyUse.column, "--- needed each turn ---"));
    Line heading;
    heading.At(1, "City");
    for (std::size_t i = 0; i < FactoryCols.size(); ++i)
        heading.EndAt(FactoryCols[i].column + FactoryCols[i].width - 1, FactoryLabels[i]);
    heading.EndAt(92, "ENERGY")
        .EndAt(103, "BLD")
        .EndAt(111, "HVY")
        .EndAt(118, "LGT")
        .EndAt(124, "PET")
        .EndAt(131, "FOOD");
    report.Emit(heading);
    for (const City& city : cities) {
        if (!city.hasFactories) continue;
        const auto& f = city.factories;
        // Weights for one factory of each kind. With 2 AIR and 1 SHIP: energy 2 + 16 = 18, hvy 2 +
        // 64 = 66, lgt 6 + 16 = 22. OIL has no part in hvy and lgt, but is the one user of PET.
        const int energy =
            f[FAir] + 10 * f[FArm] + 2 * f[FGen] + 2 * f[FHvy] + 2 * f[FMun] + 2 * f[FOil] + 16 * f[FShip];
        const int hvy = f[FAir] + 30 * f[FArm] + 2 * f[FGen] + 7 * f[FHvy] + 5 * f[FMun] + 64 * f[FShip];
        const int lgt = 3 * f[FAir] + 20 * f[FArm] + 5 * f[FGen] + 3 * f[FHvy] + 5 * f[FMun] + 16 * f[FShip];
        Line line;
        line.At(1, city.Field());
        for (std::size_t i = 0; i < FactoryCols.size(); ++i)
            line.Number(FactoryCols[i].column, FactoryCols[i].width, f[i]);
        line.Number(Energy.column, Energy.width, energy)
            .Number(Building.column, Building.width, city.building)
            .Number(HvyUse.column, HvyUse.width, hvy)
            .Number(LgtUse.column, LgtUse.width, lgt)
            .Number(PetUse.column, PetUse.width, 10 * f[FOil])
            .Number(FoodUse.column, FoodUse.width, 5 * city.population + 3 * f[FGen]);
        report.Emit(line);
    }
    report.Emit("");
}

void EmitResourceLines(Report& report, const std::vector<City>& cities) {
    using namespace resource_col;
    report.Emit("City resources (before IMDL, ADL, season and partisans)");
    report.Emit(Line()
                    .At(1, "City")
                    .EndAt(25, "FOOD")
                    .EndAt(38, "ALT.EN")
                    .EndAt(48, "ENERGY")
                    .EndAt(55, "HVY")
                    .EndAt(62, "LGT")
                    .EndAt(70, "PET")
                    .EndAt(78, "COAL")
                    .EndAt(85, "FUEL")
                    .EndAt(91, "CP")
                    .EndAt(97, "AR")
                    .EndAt(103, "IR")
                    .At(Rail.column - 1, "RAIL")
                    .At(Crop.column, "CROP")
                    .At(Harvest.column, "HARVEST"));
    for (const City& city : cities) {
        if (!city.hasResources) continue;
        // The resource lines name the city without the marker.
        report.Emit(Line()
                        .Text(Name.column, Name.width, city.name)
                        .Number(Food.column, Food.width, city.foodBase)
                        .Number(AltEnergy.column, AltEnergy.width, city.altEnergyBase)
                        .Number(Energy.column, Energy.width, city.energyBase)
                        .Number(Hvy.column, Hvy.width, city.hvyBase)
                        .Number(Lgt.column, Lgt.width, city.lgtBase)
                        .Number(Pet.column, Pet.width, city.petBase)
                        .Number(Coal.column, Coal.width, city.coal)
                        .Number(Fuel.column, Fuel.width, city.fuel)
                        .Number(Cp.column, Cp.width, city.cp)
                        .Number(Ar.column, Ar.width, city.ar)
                        .Number(Ir.column, Ir.width, city.ir)
                        .Text(Rail.column, Rail.width, city.rail)
                        .Text(Crop.column, Crop.width, city.crop)
                        .Text(Harvest.column, Harvest.width, city.harvest));
    }
    report.Emit("");
}

// invalid_argument is itself a logic_error, the type Line throws for layout faults, so a caller
// that wants to tell the two apart must catch this one first.
void Check(bool ok, const char* what) {
    if (!ok) throw std::invalid_argument(what);
}

void CheckOptions(const GeneratorOptions& options) {
    Check(options.cities >= 0 && options.cities <= MaxCities, "cities must be 0 to 30000");
    Check(options.networks >= 0, "networks must not be negative");
    Check(options.turn >= 1 && options.turn <= 99, "turn must be 1 to 99");
    Check(options.country.size() <= 16, "the country name has at most 16 bytes");
    Check(std::none_of(options.country.begin(), options.country.end(),
                       [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; }),
          "the country name must not hold line ends");
    Check(options.techLevel >= 0 && options.techLevel <= 9, "tech level must be 0 to 9");
    Check(options.securityLevel >= 0 && options.securityLevel <= 9, "security level must be 0 to 9");
    Check(options.occupiedPercent >= 0 && options.occupiedPercent <= 100, "occupied percent must be 0 to 100");
    Check(options.missingDetailPercent >= 0 && options.missingDetailPercent <= 100,
          "missing detail percent must be 0 to 100");
}

// A country as the generator draws it: the home cities, then the occupied
// ones (each part sorted by name, as the report lists them), and the treasury.
struct Country {
    std::vector<City> cities;
    // Cities below this index are home cities, the rest occupied. Gaining or losing a home city
    // has to move it.
    int homeCount = 0;
    std::string_view occupiedFrom;
    Treasury money;
    std::unordered_set<std::string> taken; // every name drawn, so that a city gained is a new one
};

// The order of the draws is part of the result: an added, removed or moved draw changes what comes
// after it, for every seed. It also follows what depends on what: names first, then networks, then
// the figures of each city.
Country DrawCountry(const GeneratorOptions& options, Random& random) {
    Country country;
    const int total = options.cities;
    int occupiedCount = 0;
    // 10 cities at 25 percent give 2 occupied ones; 3 cities at 10 percent would give 0 and are
    // raised to 1. At 100 percent no home city is left.
    if (options.occupied && total > 0) occupiedCount = std::clamp(total * options.occupiedPercent / 100, 1, total);
    country.homeCount = total - occupiedCount;

    static constexpr std::array<std::string_view, 5> FormerOwners{"Vostrania", "Kaldoria", "Mereth", "Orlenia",
                                                                  "Tesk\xE5ra"};
    country.occupiedFrom = random.Pick(FormerOwners);

    std::vector<City>& cities = country.cities;
    cities.reserve(static_cast<std::size_t>(total));
    // Home cities come first, so they take the indices below homeCount. Both calls share taken,
    // which keeps a name from appearing in both parts.
    for (std::string& name : DrawNames(random, country.homeCount, country.taken))
        cities.push_back(City{.name = std::move(name)});
    for (std::string& name : DrawNames(random, occupiedCount, country.taken))
        cities.push_back(City{.name = std::move(name), .occupied = true});

    // Levels must stand before the loop below, which draws larger populations and more heavy
    // industry for AIC1 cities.
    DrawNetworks(random, cities, country.homeCount, std::min(options.networks, total));
    for (City& city : cities) {
        DrawCityLine(random, city);
        DrawStock(random, city, options.missingDetailPercent);
        DrawFactories(random, city, options.missingDetailPercent);
        DrawResources(random, city, options.missingDetailPercent);
    }
    country.money = DrawTreasury(random);
    return country;
}

// Draws nothing, so printing the same country twice gives the same text. The city table has to
// come before the stock and factory tables, whose lines also start with "x" and would end the
// loader's city scan.
std::string PrintCountry(const GeneratorOptions& options, const Country& country) {
    Report report(country.cities.size());
    EmitHeading(report, options, country.money);
    EmitCityTable(report, country.cities, country.homeCount, country.occupiedFrom);
    EmitStockTable(report, country.cities);
    EmitFactoryTable(report, country.cities);
    EmitResourceLines(report, country.cities);
    report.Emit("End of turn result");
    std::string text = report.Take();
    if (options.endWithCtrlZ) text += '\x1A';
    return text;
}

// ---- a turn later ----------------------------------------------------------

// The figure moved by up to `percent` of itself (at least one) either way, kept within lo..hi.
int Drift(Random& random, int value, int percent, int lo, int hi) {
    // 250 at 8 percent has a step of 20 and moves to 230 to 270; 5 at 8 percent rounds to 0 and
    // gets a step of 1, so small figures can move too.
    const int step = std::max(1, value * percent / 100);
    const int moved = value + random.Between(-step, step);
    return std::clamp(moved, lo, hi);
}

// Name, level, parent, terrain and bases are left alone, so a city keeps its place in the
// networks. An empty city stays empty and a populated one never drops below 1.
void EvolveCityLine(Random& random, City& city) {
    if (city.population > 0 && random.Chance(30)) {
        const int before = city.population;
        // Taken before the population changes. It divides evenly, as income is kept as population
        // times rate.
        const int rate = city.income / before;
        city.population = std::clamp(before + random.Between(-1, 2), 1, 45);
        city.employment = std::clamp(city.employment + city.population - before, 0, city.population);
        // Levels only fall here, never rise. From 10 to 9 people IMDL 4 drops to 3, since 10 no
        // longer fits but 7 does; that leaves 2 for ADL. IMDL has to be settled first, or left
        // could become negative.
        city.imdl = std::min(city.imdl, HighestLevel(ImdlNeed, city.population, 10));
        const int left = city.population - ImdlNeed[static_cast<std::size_t>(city.imdl)];
        city.adl = std::min(city.adl, HighestLevel(AdlNeed, left, 10 - city.imdl));
        city.income = city.population * rate;
    }
    if (random.Chance(10)) city.partisans = std::clamp(city.partisans + random.Between(-1, 1), 0, 9);
    if (city.security > 0)
        city.security = Drift(random, city.security, 10, 0, 999);
    else if (city.partisans > 0 && random.Chance(20))
        city.security = random.Between(5, 30);
}

void EvolveDetails(Random& random, City& city) {
    // A stock of 0 usually stays so; in 5 of 100 cases it drifts by one step, to 0 or 1. That
    // chance is drawn only for empty stocks.
    for (int& stock : city.stock)
        if (stock > 0 || random.Chance(5)) stock = Drift(random, stock, 8, 0, 9999);
    if (city.hasFactories && city.population > 0) {
        for (std::size_t i = 0; i < city.factories.size(); ++i) {
            if (i == FShip && !city.coastal) continue;
            if (random.Chance(5)) city.factories[i] = std::clamp(city.factories[i] + random.Between(-1, 1), 0, 99);
        }
        if (random.Chance(20)) city.building = random.Chance(20) ? random.Between(1, 3) : 0;
    }
    if (city.hasResources) {
        // altEnergyBase and ar are not in the list and keep their first value. petBase is handled
        // apart with a lower limit of 1, so a city neither loses nor gains this source.
        for (int* figure : {&city.foodBase, &city.energyBase, &city.hvyBase, &city.lgtBase, &city.coal, &city.fuel,
                            &city.cp, &city.ir})
            *figure = Drift(random, *figure, 5, 0, 9999);
        if (city.petBase > 0) city.petBase = Drift(random, city.petBase, 5, 1, 9999);
    }
}

void EvolveTreasury(Random& random, Treasury& money) {
    // Must come first: the stock changes by what the last report showed as produced and consumed.
    // 100000 + 50000 - 60000 gives 90000.
    money.stock = std::clamp(money.stock + money.production - money.consumption, 0, 999999);
    money.consumption = Drift(random, money.consumption, 5, 20000, 999999);
    money.production = Drift(random, money.production, 6, 0, 999999);
}

// A city no other city links to and that is no network's centre leaves the
// country; the links of the others keep pointing at the same cities.
void LoseCity(Random& random, Country& country) {
    std::vector<City>& cities = country.cities;
    std::vector<bool> linkedTo(cities.size(), false);
    for (const City& city : cities)
        if (city.parent >= 0) linkedTo[static_cast<std::size_t>(city.parent)] = true;
    std::vector<int> leaves;
    for (std::size_t i = 0; i < cities.size(); ++i)
        if (cities[i].level != 1 && !linkedTo[i]) leaves.push_back(static_cast<int>(i));
    if (leaves.empty()) return;
    const int lost = leaves[static_cast<std::size_t>(random.Between(0, static_cast<int>(leaves.size()) - 1))];
    cities.erase(cities.begin() + lost);
    // Cities behind the lost one moved up one place: with lost = 5 a parent of 7 becomes 6 and 3
    // stays. No parent equals lost, since only cities without links to them were candidates.
    for (City& city : cities)
        if (city.parent > lost) --city.parent;
    // Only a lost home city moves the border to the occupied ones. The name stays in taken, so no
    // later city gets it again.
    if (lost < country.homeCount) --country.homeCount;
}

// A new home city, linked to a network's centre when there are networks, in
// its place by name among the home cities.
void GainCity(Random& random, Country& country, int missingPercent) {
    City city;
    do city.name = DrawName(random);
    while (city.name.size() > 16 || !country.taken.insert(city.name).second);
    std::vector<City>& cities = country.cities;
    std::vector<int> centres;
    for (std::size_t i = 0; i < cities.size(); ++i)
        if (cities[i].level == 1) centres.push_back(static_cast<int>(i));
    // Kept apart from city.parent until the insertion point is known, because that can shift the
    // centre's index.
    int parent = -1;
    if (!centres.empty()) {
        city.level = 2;
        parent = centres[static_cast<std::size_t>(random.Between(0, static_cast<int>(centres.size()) - 1))];
    }
    DrawCityLine(random, city);
    DrawStock(random, city, missingPercent);
    DrawFactories(random, city, missingPercent);
    DrawResources(random, city, missingPercent);

    // The search needs the home part sorted by name. DrawNames sorts it and inserting at the lower
    // bound keeps it so. The occupied part, sorted on its own, is left out.
    const auto home = cities.begin() + country.homeCount;
    const int at = static_cast<int>(
        std::lower_bound(cities.begin(), home, city, [](const City& a, const City& b) { return a.name < b.name; }) -
        cities.begin());
    // Everything from at on is about to move down one place: with at = 3 a parent of 3 becomes 4
    // and 2 stays. The new city is not in the vector yet, so its own parent gets the same
    // correction afterwards.
    for (City& other : cities)
        if (other.parent >= at) ++other.parent;
    city.parent = parent >= at ? parent + 1 : parent;
    cities.insert(cities.begin() + at, std::move(city));
    ++country.homeCount;
}

void EvolveCountry(Random& random, Country& country, const GeneratorOptions& options, int cityChangePercent) {
    // The figures change before a city is gained, so a new city's first report shows it as drawn.
    for (City& city : country.cities) {
        EvolveCityLine(random, city);
        EvolveDetails(random, city);
    }
    EvolveTreasury(random, country.money);
    if (random.Chance(cityChangePercent)) {
        if (random.Chance(50))
            GainCity(random, country, options.missingDetailPercent);
        else
            LoseCity(random, country);
    }
}

Season NextSeason(Season season) {
    switch (season) {
    case Season::Spring: return Season::Summer;
    case Season::Summer: return Season::Autumn;
    case Season::Autumn: return Season::Winter;
    case Season::Winter: return Season::Spring;
    }
    return Season::Spring;
}

} // namespace

std::string_view SeasonWord(Season season) {
    switch (season) {
    case Season::Spring: return "Spring";
    case Season::Summer: return "Summer";
    case Season::Autumn: return "Autumn";
    case Season::Winter: return "Winter";
    }
    return "Spring";
}

std::optional<Season> SeasonFromWord(std::string_view word) {
    // Compares with the words SeasonWord gives, so the two stay inverse. The match is exact:
    // "spring" finds nothing.
    for (Season season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter})
        if (SeasonWord(season) == word) return season;
    return std::nullopt;
}

std::string GenerateReport(const GeneratorOptions& options) {
    CheckOptions(options);
    Random random(options.seed);
    return PrintCountry(options, DrawCountry(options, random));
}

// One country and one random sequence run through all turns. A longer series therefore starts with
// the same reports as a shorter one with the same options.
std::vector<std::string> GenerateSeries(const GeneratorOptions& first, const SeriesOptions& series) {
    CheckOptions(first);
    Check(series.turns >= 1 && first.turn + series.turns - 1 <= 99, "the series must end by turn 99");
    Check(series.cityChangePercent >= 0 && series.cityChangePercent <= 100, "city change percent must be 0 to 100");
    Random random(first.seed);
    Country country = DrawCountry(first, random);
    GeneratorOptions turn = first;
    std::vector<std::string> reports;
    reports.reserve(static_cast<std::size_t>(series.turns));
    for (int k = 0; k < series.turns; ++k) {
        // The first turn is printed as drawn, which makes it equal to GenerateReport(first).
        // Afterwards the country is changed a step before each report.
        if (k > 0) {
            EvolveCountry(random, country, turn, series.cityChangePercent);
            ++turn.turn;
            turn.season = NextSeason(turn.season);
        }
        reports.push_back(PrintCountry(turn, country));
    }
    return reports;
}

} // namespace zm::tools
