// The streaming JSON writer.
#include "export/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>
#include <ostream>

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

constexpr std::size_t kFlushSize = 1 << 16;

bool NeedsEscape(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; }

// The text between escapes goes out in one piece.
void AppendQuoted(std::string& out, std::string_view utf8) {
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

} // namespace

std::string JsonString(std::string_view utf8) {
    std::string out;
    AppendQuoted(out, utf8);
    return out;
}

// A number alone is no tree: it is freed without allocating, so memory running
// out cannot end the program in its destructor.
std::string JsonFraction(double value) { return nlohmann::json(value).dump(); }

void JsonWriter::Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void JsonWriter::NewLine(std::size_t depth) {
    // A line is a small piece: the buffer is handed on at the start of one.
    if (buffer_.size() >= kFlushSize) Flush();
    buffer_ += '\n';
    buffer_.append(2 * depth, ' ');
}

// A value of an array starts its own line; one of an object follows its key.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasMember_.empty()) return;
    if (hasMember_.back()) buffer_ += ',';
    hasMember_.back() = true;
    NewLine(hasMember_.size());
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(buffer_, key);
    buffer_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    buffer_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    const bool hadMember = hasMember_.back();
    hasMember_.pop_back();
    if (hadMember) NewLine(hasMember_.size());
    buffer_ += bracket;
    if (hasMember_.empty()) Flush();
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendQuoted(buffer_, utf8);
}

void JsonWriter::Number(Figure value) {
    BeforeValue();
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    buffer_.append(digits, end);
}

void JsonWriter::Fraction(double value) {
    BeforeValue();
    buffer_ += JsonFraction(value);
}

void JsonWriter::Null() {
    BeforeValue();
    buffer_ += "null";
}

void JsonWriter::NumberOrNull(const std::optional<Figure>& value) {
    if (value) {
        Number(*value);
    } else {
        Null();
    }
}

} // namespace zm
