// The IMDL and ADL rows.
#include "defence/ImdlAdlRows.h"

#include "report/TextRules.h"

#include <array>

namespace zm {
namespace {

// Population each level needs; the step to the next level is the difference of
// two neighbours (0 at level 10 and for any level outside 0..10).
constexpr std::array<Figure, 11> kImdlRequirement = {0, 3, 5, 7, 10, 15, 20, 25, 32, 40, 50};
// Some steps cost nothing: levels 3 and 4 both need 3, and levels 5 and 6 both need 4, so the next
// step from 3 or from 5 is 0 and any spare population, even none, is enough.
constexpr std::array<Figure, 11> kAdlRequirement = {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8};

Figure Requirement(const std::array<Figure, 11>& table, Figure level) {
    return level >= 0 && level <= 10 ? table[static_cast<std::size_t>(level)] : 0;
}

// Stops at level 9 because the step reads the entry after the level's own, and the table ends at
// 10.
Figure NextStep(const std::array<Figure, 11>& table, Figure level) {
    return level >= 0 && level < 10
               ? table[static_cast<std::size_t>(level) + 1] - table[static_cast<std::size_t>(level)]
               : 0;
}

} // namespace

Figure ImdlRequirement(Figure level) { return Requirement(kImdlRequirement, level); }
Figure AdlRequirement(Figure level) { return Requirement(kAdlRequirement, level); }
Figure ImdlNextStep(Figure level) { return NextStep(kImdlRequirement, level); }
Figure AdlNextStep(Figure level) { return NextStep(kAdlRequirement, level); }

Figure RequiredPopulation(Figure imdl, Figure adl) { return ImdlRequirement(imdl) + AdlRequirement(adl); }

DefenceIncrease PossibleIncrease(Figure imdl, Figure adl, Figure population) {
    const Figure required = RequiredPopulation(imdl, adl);
    // For levels of 0 or more, a sum below the limit keeps both under 10, so the 0 that NextStep
    // gives at the table's end is not taken for a free raise.
    if (required > population || imdl + adl >= kDefenceLevelLimit) return DefenceIncrease::None;
    // With IMDL 4, ADL 3 and population 16, 10 + 3 = 13 are required and 3 are spare: too few for
    // the IMDL step of 5, enough for the ADL step of 0, so the answer is ADL.
    const Figure spare = population - required;
    if (spare >= ImdlNextStep(imdl)) return DefenceIncrease::Imdl;
    if (spare >= AdlNextStep(adl)) return DefenceIncrease::Adl;
    return DefenceIncrease::None;
}

std::string_view IncreaseText(DefenceIncrease increase) {
    switch (increase) {
    case DefenceIncrease::Imdl: return "    IMDL";
    case DefenceIncrease::Adl: return "     ADL";
    case DefenceIncrease::None: break;
    }
    return "";
}

int AddImdlAdlRow(const DefenceFields& city, OccupiedHeading& occupied, Grid& StringGrid2) {
    // Returns before the heading is touched, so a pending heading waits for the next populated
    // city.
    if (city.Population <= 0) return -1;
    const DefenceIncrease increase = PossibleIncrease(city.Imdl, city.Adl, city.Population);
    if (occupied.OccupiedPending) {
        StringGrid2.AppendRow({""});
        StringGrid2.AppendRow({occupied.Heading});
        occupied.OccupiedPending = false;
    }
    StringGrid2.AppendRow({city.Name, NumberChars(city.Population, 4), NumberChars(city.Imdl, 4),
                           NumberChars(city.Adl, 4), IncreaseText(increase)});
    return StringGrid2.RowCount() - 2; // the row before the grid's trailing empty one
}

} // namespace zm
