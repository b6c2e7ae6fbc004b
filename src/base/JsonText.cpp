// A text as a JSON string.
#include "base/JsonText.h"

namespace zm {
namespace {

// The escape of a byte that JSON does not take as it is ("" for one it does).
std::string_view Escape(unsigned char byte, char (&buffer)[7]) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    if (byte >= 0x20) return {};
    buffer[0] = '\\';
    buffer[1] = 'u';
    buffer[2] = '0';
    buffer[3] = '0';
    buffer[4] = kHex[byte >> 4];
    buffer[5] = kHex[byte & 0xF];
    return {buffer, 6};
}

bool NeedsEscape(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; }

} // namespace

// The text between escapes goes out in one piece.
void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    char buffer[7];
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i;
        while (end < utf8.size() && !NeedsEscape(utf8[end])) ++end;
        out.append(utf8.data() + i, end - i);
        if (end == utf8.size()) break;
        out += Escape(static_cast<unsigned char>(utf8[end]), buffer);
        i = end + 1;
    }
    out += '"';
}

std::string JsonString(std::string_view utf8) {
    std::string out;
    AppendJsonString(out, utf8);
    return out;
}

} // namespace zm
