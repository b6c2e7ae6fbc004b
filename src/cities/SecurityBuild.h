// The recommended number of security troops to build next turn.
#pragma once

#include "base/Figure.h"

#include <string>

namespace zm {

// b = partisans - trunc(((2 level + 100) security - 2000) / 1000) with partisans,
// b = -trunc((security - 10) / 10) without; computed exactly, before any limit.
Figure UnlimitedBuild(Figure partisans, Figure security, Figure level);

// The build players are shown: UnlimitedBuild limited to -3..3.
inline constexpr Figure kBuildLimit = 3;
Figure RecommendedBuild(Figure partisans, Figure security, Figure level);

// The 6-character BUILD cell: " =>" and b in width 3 for a build, " " and 0 in
// width 5 for none, b in width 6 for disbanding.
std::string BuildText(Figure build);

} // namespace zm
