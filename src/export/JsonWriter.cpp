// The streaming JSON writer.
#include "export/JsonWriter.h"

#include "base/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>
#include <ostream>

namespace zm {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

} // namespace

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
    AppendJsonString(buffer_, key);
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
    AppendJsonString(buffer_, utf8);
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
