// The IMDL and ADL rows: for every populated city, whether its population allows
// the IMDL or the ADL level to be raised next turn.
#pragma once

#include "base/Figure.h"
#include "defence/OccupiedHeading.h"
#include "pages/Pages.h"

#include <string_view>

namespace zm {

enum class DefenceIncrease { None, Imdl, Adl };

// The sum of the two levels at which neither can be raised any more.
inline constexpr Figure kDefenceLevelLimit = 10;

// The population a level needs, and the further population the step from it to
// the next level needs (0 at level 10 and for any level outside 0..10).
Figure ImdlRequirement(Figure level);
Figure AdlRequirement(Figure level);
Figure ImdlNextStep(Figure level);
Figure AdlNextStep(Figure level);

// The population the IMDL and ADL levels require together.
Figure RequiredPopulation(Figure imdl, Figure adl);

// IMDL is preferred; ADL when only that fits; none when the levels sum to 10 or
// more or the population does not reach the requirement.
DefenceIncrease PossibleIncrease(Figure imdl, Figure adl, Figure population);

// The 8-character BUILD cell ("    IMDL", "     ADL" or empty).
std::string_view IncreaseText(DefenceIncrease increase);

// What the IMDL and ADL page reads of a city line.
struct DefenceFields {
    std::string_view Name; // as printed, the leading "x" included
    Figure Imdl = 0;
    Figure Adl = 0;
    Figure Population = 0;
};

// Appends the city's row to StringGrid2 when it is populated, with the pending
// occupied heading before it (which clears the pending flag); the row it
// appended, or -1 for none.
int AddImdlAdlRow(const DefenceFields& city, OccupiedHeading& occupied, Grid& StringGrid2);

} // namespace zm
