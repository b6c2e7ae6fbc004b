// The heading of occupied territory: set by an "Occupied" line of the city
// table, placed above the next listed city in each of the two city grids.
#pragma once

#include <string>

namespace zm {

struct OccupiedHeading {
    // An "Occupied" line was read and its heading is not yet in StringGrid2
    // (the IMDL and ADL grid clears it; the security grid only reads it).
    bool OccupiedPending = false;
    std::string Heading;
};

} // namespace zm
