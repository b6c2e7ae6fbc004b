// Report and settings text is Windows-1252; this turns it into UTF-8 for display,
// and a name typed in UTF-8 back into the report's code page, and the byte of
// a code point for the repair of a re-encoded report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 code points of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 text (a name as a terminal or a text box gives it) as Windows-1252;
// empty when it is not UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCp1252(std::string_view text);
// The same for a printed report, which prints what it can: a character the
// code page lacks, or bytes that are not UTF-8, become one "?".
std::string Utf8ToPrintableCp1252(std::string_view text);
// A name as typed, for a message: itself when it is UTF-8; otherwise it is
// taken for the report's own Windows-1252 bytes and given in UTF-8.
std::string TypedAsUtf8(std::string_view typed);
// The code point of one Windows-1252 byte, by the rule above.
char32_t Cp1252CodePoint(unsigned char byte);
// The Windows-1252 byte of one code point; -1 for a code point the code page
// has no byte for.
int Cp1252ByteOf(std::uint32_t codePoint);

} // namespace zm
