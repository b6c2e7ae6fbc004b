// ExchangeNames: two files swap their names in one step, where the system can.
// NameExchange.cpp does it on Linux; NameExchangeNone.cpp (the web edition)
// never can. src/base/CMakeLists.txt chooses.
#pragma once

#include <string>

namespace zm {

// Swaps the names of the files at `a` and `b` at once. Returns false with
// errno set when it cannot; EINVAL or ENOSYS say that the file system or the
// system has no such exchange.
bool ExchangeNames(const std::string& a, const std::string& b);

} // namespace zm
