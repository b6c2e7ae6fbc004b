// The pages of a load as JSON (for other programs) and as aligned plain text
// (for a terminal). Texts are decoded from Windows-1252.
#pragma once

#include "pages/Pages.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zm {

nlohmann::ordered_json PagesToJson(const Pages& pages, const std::vector<std::string>& warnings);
nlohmann::ordered_json GridToJson(const Grid& grid);

std::string PagesToText(const Pages& pages, const std::vector<std::string>& warnings);

} // namespace zm
