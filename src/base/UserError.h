// The one error type of a load (and of the other commands that read files):
// it carries the exact message the user is shown, as UTF-8 display text.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace zm {

class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

// Memory ran out: no fault of the file being read, so a command that names
// the file in its other errors passes this one on as it is.
class MemoryExhaustedError final : public UserError {
public:
    using UserError::UserError;
};

// A report figure that does not convert: the message is the conversion's own;
// `column` is where the field starts in its line (from 1; 0 when not known).
class FieldError final : public UserError {
public:
    FieldError(const std::string& message, std::size_t fieldColumn) : UserError(message), column(fieldColumn) {}
    std::size_t column;
};

// A report refused at a place in it: the message names the place ("Line 40,
// column 76: ..."); `line` and `column` count from 1 (0 when not known), and
// `reason` is the message without the place, for the report check to show it
// as its error line.
class ReportRefusal final : public UserError {
public:
    ReportRefusal(const std::string& message, std::size_t atLine, std::size_t atColumn, std::string why)
        : UserError(message), line(atLine), column(atColumn), reason(std::move(why)) {}
    std::size_t line, column;
    std::string reason;
};

// A report refused before its passes because the memory free would not hold
// it: the file's size is the cause, and with less else in memory it may fit.
class NotEnoughMemoryError final : public UserError {
public:
    using UserError::UserError;
};

} // namespace zm
