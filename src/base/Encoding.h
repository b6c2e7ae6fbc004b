// Report and settings text is Windows-1252; this turns it into UTF-8 for display.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 code points of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

} // namespace zm
