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

// The bytes of the UTF-8 sequence a lead byte starts; 0 for no lead byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

} // namespace

ByteOrderMark MarkOf(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return ByteOrderMark::Utf8;
    if (bytes.substr(0, 2) == "\xFF\xFE") return ByteOrderMark::Utf16Le;
    if (bytes.substr(0, 2) == "\xFE\xFF") return ByteOrderMark::Utf16Be;
    return ByteOrderMark::None;
}

std::optional<Repaired> FromUtf8(std::string_view bytes, bool anyway) {
    const std::size_t at = FirstHighByte(bytes);
    if (at == bytes.size() && !anyway) return std::nullopt;
    // The first letter decides for nearly every clean report.
    if (at < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        if (length == 0 || !Utf8ToCp1252(bytes.substr(at, length))) return std::nullopt;
    }
    std::optional<std::string> rest = Utf8ToCp1252(bytes.substr(at));
    if (!rest) return std::nullopt;
    Repaired step;
    step.text.reserve(at + rest->size());
    step.text.append(bytes.substr(0, at)).append(*rest);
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
