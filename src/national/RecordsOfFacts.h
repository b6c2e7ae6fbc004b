// A city's records as the passes hold them, made again from its turn facts:
// the reanalysis runs the passes on them, and the explanations give them to
// the formula functions the passes call.
#pragma once

#include "cities/CityRecord.h"
#include "facts/TurnFacts.h"
#include "national/ResourceRecord.h"

namespace zm {

// The city line with its stock and factory lines, as the load read them
// (the inverse of the turn facts' own, load/TurnFactsOf).
CityRecord CityRecordOf(const CityFacts& city);
// The city's resource line (all 0 without one).
ResourceRecord ResourceRecordOf(const CityFacts& city);

} // namespace zm
