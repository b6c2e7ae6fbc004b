// The one error type of a load (and of the other commands that read files):
// it carries the exact message the user is shown, as UTF-8 display text.
#pragma once

#include <stdexcept>
#include <string>

namespace zm {

class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

// Memory ran out: no fault of the file being read, so a command that names
// the file in its other errors passes this one on as it is.
class MemoryExhaustedError final : public LoadError {
public:
    using LoadError::LoadError;
};

// A report refused before its passes because the memory free would not hold
// it: the file's size is the cause, and with less else in memory it may fit.
class NotEnoughMemoryError final : public LoadError {
public:
    using LoadError::LoadError;
};

} // namespace zm
