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

} // namespace zm
