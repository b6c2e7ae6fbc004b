// Windows-1252 to UTF-8, and back.
#include "base/Encoding.h"

#include <array>
#include <cstdint>
#include <utility>

namespace zm {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form written here, which is enough for Windows-1252: the code points
// it maps to all lie below U+10000. The euro sign 0x20AC goes out as E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The code point at `at` and the bytes it takes; none for a malformed sequence.
std::optional<std::pair<std::uint32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at) {
    // `at` must lie inside the text, as the callers' loop conditions ensure.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) return std::pair<std::uint32_t, std::size_t>{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else {
        return std::nullopt; // four-byte characters are past Windows-1252 in any case
    }
    // A sequence cut short by the end of the text is refused before the bytes past it would be
    // read.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The smallest value that needs this length. C1 81 would otherwise decode to 0x41 and pass as
    // a second spelling of "A".
    const std::uint32_t least = length == 2 ? 0x80 : 0x800;
    if (cp < least) return std::nullopt; // an overlong form
    return std::pair<std::uint32_t, std::size_t>{cp, length};
}

// ASCII and 0xA0..0xFF are their own bytes. The rest is searched in the table, where the index
// gives the byte: 0x20AC is found at 0 and becomes 0x80, while 0x80 itself is not in the table and
// has no byte.
std::optional<char> Cp1252Byte(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The four bytes of a code point past U+FFFF at `at`, which no Windows-1252
// name holds but a terminal may send.
bool IsFourByteUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A lead byte above F4 would start a code point past U+10FFFF, the end of Unicode.
    if (lead < 0xF0 || lead > 0xF4 || at + 4 > text.size()) return false;
    for (std::size_t i = 1; i < 4; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    return true;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (const auto decoded = DecodeUtf8(text, at)) {
            at += decoded->second;
        } else if (IsFourByteUtf8(text, at)) {
            at += 4;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// The whole text is judged at once, so one malformed sequence makes all of it read as
// Windows-1252. A lone E9 is not UTF-8 and becomes C3 A9; plain ASCII comes out the same either
// way.
std::string TypedAsUtf8(std::string_view typed) { return IsUtf8(typed) ? std::string(typed) : Cp1252ToUtf8(typed); }

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    // Each character takes at least one byte of UTF-8 and gives exactly one here, so the result
    // never outgrows this.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8(text, at);
        if (!decoded) return std::nullopt;
        const auto byte = Cp1252Byte(decoded->first);
        if (!byte) return std::nullopt;
        out.push_back(*byte);
        at += decoded->second;
    }
    return out;
}

std::string Utf8ToPrintableCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8(text, at);
        const std::optional<char> byte = decoded ? Cp1252Byte(decoded->first) : std::nullopt;
        out.push_back(byte.value_or('?'));
        // A decoded character is stepped over whole, even when it has no byte and became "?". A
        // four-byte one such as F0 9F 98 80 is not decoded, so the loop below skips its three
        // continuation bytes and one "?" stands for all four.
        if (decoded) {
            at += decoded->second;
            continue;
        }
        // One mark for what takes one column: the lead byte and what continues it.
        for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;) ++at;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Enough for ASCII only; a byte from 0x80 up grows to two or three, and the string then makes
    // room itself.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            AppendUtf8(out, Cp1252CodePoint(b));
        }
    }
    return out;
}

char32_t Cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int Cp1252ByteOf(std::uint32_t codePoint) {
    const std::optional<char> byte = Cp1252Byte(codePoint);
    // Widened through unsigned char: where char is signed, byte 0xFF would otherwise come out as
    // -1, the mark for no byte.
    return byte ? static_cast<unsigned char>(*byte) : -1;
}

} // namespace zm
