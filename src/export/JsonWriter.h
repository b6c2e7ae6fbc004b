// A JSON document written as it is produced, never held whole: objects,
// arrays, keys and values go straight to a stream, laid out as nlohmann's
// dump(2) lays them out (two spaces a level, "key": value, empty containers
// as {} and []), so streamed output matches a document built as a tree.
// Texts must be UTF-8.
#pragma once

#include "base/Figure.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}
    // Hands on what is still buffered.
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next value of an object.
    void Key(std::string_view key);
    void String(std::string_view utf8);
    void Number(Figure value);
    // A number that need not be whole.
    void Fraction(double value);
    void Null();
    // The figure, or null where there is none.
    void NumberOrNull(const std::optional<Figure>& value);
    // Writes the buffered text to the stream; done by itself whenever the
    // buffer fills and when the outermost container closes.
    void Flush();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine(std::size_t depth);

    std::ostream& out_;
    // The text not yet written: the stream gets it in pieces of some tens of
    // kilobytes, as a stream call a value cost more than the value itself.
    std::string buffer_;
    // A flag a container being written: whether it has a member yet.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

// A double as nlohmann writes it: the fewest digits that read back as the
// same double, with ".0" after a whole one.
std::string JsonFraction(double value);

} // namespace zm
