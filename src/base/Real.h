// Real, the one real-number type of every formula, sum and percentage: the
// 80-bit extended format (64-bit significand), every operation rounded to it,
// an exact half to the even neighbour, in exactly the order written. Several
// figures land on whole-number boundaries (an ARM factory with one partisan
// makes 24.5, IMDL 2 with HVY 100 and 9 partisans lands just below 11), and a
// shorter or longer format would change them.
//
// src/base/CMakeLists.txt chooses the type: HardReal (the processor's long
// double) where the hardware has the format, SoftReal elsewhere. Either takes
// integers and long double literals only, so no other precision slips in.
#pragma once

#include ZM_REAL_HEADER

namespace zm {

using Real = ZM_REAL_TYPE;

} // namespace zm
