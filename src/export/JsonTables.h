// The turn tables as JSON: one array a table, one object a row keyed by the
// tables' column names, numbers as numbers and no value as null.
#pragma once

#include "export/JsonWriter.h"
#include "export/TurnTables.h"

namespace zm {

// {"cities": [...], "national": [...], "networks": [...], "network-members": [...]}
void WriteJsonTables(const TurnFacts& facts, JsonWriter& json);

} // namespace zm
