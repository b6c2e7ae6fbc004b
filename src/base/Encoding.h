// Report and settings text is Windows-1252; this turns it into UTF-8 for display,
// and finds the byte of a code point for the repair of a re-encoded report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 code points of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 byte of a code point, the inverse of the above; -1 for a
// code point the code page has no byte for.
int Cp1252ByteOf(std::uint32_t codePoint);

} // namespace zm
