// One field of a CSV line as RFC 4180 writes it, for every CSV the program
// writes (the turn's tables, the trends).
#pragma once

#include <string>
#include <string_view>

namespace zm {

// As it is, or quoted with its quotes doubled when it holds a comma, a quote
// or a line end.
std::string CsvField(std::string_view text);

} // namespace zm
