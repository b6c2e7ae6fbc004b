// Report and settings text is Windows-1252; this turns it into UTF-8 for
// display, and a code point the player typed back into its byte.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 code points of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

// The code point of one byte, by the same rule.
char32_t Cp1252CodePoint(unsigned char byte);
// The byte of a code point; "?" for one the code page cannot hold.
char CodePointToCp1252(char32_t codePoint);

} // namespace zm
