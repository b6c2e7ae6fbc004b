// The streaming JSON writer.
#include "export/JsonWriter.h"

#include <ostream>
#include <sstream>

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

// The text between escapes goes out in one piece.
void WriteQuoted(std::ostream& out, std::string_view utf8) {
    out << '"';
    std::size_t run = 0;
    char buffer[7];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view escape = Escape(static_cast<unsigned char>(utf8[i]), buffer);
        if (escape.empty()) continue;
        out.write(utf8.data() + run, static_cast<std::streamsize>(i - run));
        out.write(escape.data(), static_cast<std::streamsize>(escape.size()));
        run = i + 1;
    }
    out.write(utf8.data() + run, static_cast<std::streamsize>(utf8.size() - run));
    out << '"';
}

} // namespace

std::string JsonString(std::string_view utf8) {
    std::ostringstream out;
    WriteQuoted(out, utf8);
    return out.str();
}

void JsonWriter::NewLine(std::size_t depth) {
    out_ << '\n';
    for (std::size_t i = 0; i < depth; ++i) out_.write("  ", 2);
}

// A value of an array starts its own line; one of an object follows its key.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasMember_.empty()) return;
    if (hasMember_.back()) out_ << ',';
    hasMember_.back() = true;
    NewLine(hasMember_.size());
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    WriteQuoted(out_, key);
    out_.write(": ", 2);
    afterKey_ = true;
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ << bracket;
    hasMember_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    const bool hadMember = hasMember_.back();
    hasMember_.pop_back();
    if (hadMember) NewLine(hasMember_.size());
    out_ << bracket;
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    WriteQuoted(out_, utf8);
}

void JsonWriter::Number(Figure value) {
    BeforeValue();
    out_ << value;
}

void JsonWriter::Null() {
    BeforeValue();
    out_ << "null";
}

} // namespace zm
