// A text as a JSON string, for every place that writes one: the JSON exports
// and the recording canvas's trace lines. Quote, backslash and the control
// characters are escaped as nlohmann-json escapes them; every other byte is
// written as it is, so UTF-8 stays UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// Appends `utf8` with its quotes to `out`.
void AppendJsonString(std::string& out, std::string_view utf8);
// `utf8` with its quotes.
std::string JsonString(std::string_view utf8);

} // namespace zm
