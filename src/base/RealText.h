// The exact decimal text of a real number, the same whatever real type the
// build uses (a C library may write long double through double).
#pragma once

#include "base/Real.h"
#include "base/RealParts.h"

#include <string>

namespace zm {

// The value with `decimals` digits after the point (0 to 19), the last one
// rounded, an exact half to the even neighbour, as printf's "%.*Lf" writes it.
std::string FixedText(const RealParts& value, int decimals);
inline std::string FixedText(Real value, int decimals) { return FixedText(PartsOf(value), decimals); }

} // namespace zm
