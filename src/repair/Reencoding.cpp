// A report saved as UTF-8 or UTF-16 read back to the Windows-1252 the game
// writes. Only a whole file that decodes without a fault, every character of
// which the code page has, is read back: a report as the game wrote it has
// letters above 127 that are never valid UTF-8 together, and no byte order mark.
#include "repair/RepairSteps.h"

#include "base/Encoding.h"

#include <cstring>

namespace zm::repair {
namespace {

// Where the first byte above 127 stands (the size when there is none): eight
// bytes a step, as a clean report of plain letters is searched to its end.
std::size_t FirstHighByte(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word & kHighBits) != 0) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

// The UTF-8 sequence at `at`: its code point and length, or length 0 when it
// is no valid sequence (overlong, a surrogate, past U+10FFFF, cut short).
struct Decoded {
    std::uint32_t codePoint = 0;
    std::size_t length = 0;
};
Decoded DecodeUtf8(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    std::uint32_t cp = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (at + length > bytes.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length};
}

} // namespace

ByteOrderMark MarkOf(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return ByteOrderMark::Utf8;
    if (bytes.substr(0, 2) == "\xFF\xFE") return ByteOrderMark::Utf16Le;
    if (bytes.substr(0, 2) == "\xFE\xFF") return ByteOrderMark::Utf16Be;
    return ByteOrderMark::None;
}

std::optional<Repaired> FromUtf8(std::string_view bytes, bool anyway) {
    std::size_t at = FirstHighByte(bytes);
    if (at == bytes.size() && !anyway) return std::nullopt;
    // The first letter decides for nearly every clean report.
    if (at < bytes.size()) {
        const Decoded first = DecodeUtf8(bytes, at);
        if (first.length == 0 || Cp1252ByteOf(first.codePoint) < 0) return std::nullopt;
    }
    Repaired step;
    step.text.reserve(bytes.size());
    step.text.append(bytes.substr(0, at));
    while (at < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c < 0x80) {
            step.text.push_back(static_cast<char>(c));
            ++at;
            continue;
        }
        const Decoded d = DecodeUtf8(bytes, at);
        const int byte = d.length == 0 ? -1 : Cp1252ByteOf(d.codePoint);
        if (byte < 0) return std::nullopt;
        step.text.push_back(static_cast<char>(byte));
        at += d.length;
    }
    return step;
}

std::optional<Repaired> FromUtf16(std::string_view bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? (b << 8 | a) : (a << 8 | b);
    };
    Repaired step;
    step.text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 4 > bytes.size()) return std::nullopt;
            const std::uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return std::nullopt;
        }
        const int byte = Cp1252ByteOf(cp);
        if (byte < 0) return std::nullopt;
        step.text.push_back(static_cast<char>(byte));
    }
    return step;
}

} // namespace zm::repair
