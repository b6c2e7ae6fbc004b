// The turn tables as CSV files for spreadsheets: RFC 4180 (a field holding a
// comma, a quote or a line end is quoted, quotes doubled), every line ended by
// CR LF, UTF-8, plain numbers with no padding, an empty field for no value,
// and a header row of the tables' column names.
#pragma once

#include "base/CsvField.h"
#include "export/TurnTables.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace zm {

// The UTF-8 byte order mark some spreadsheet programs want to see.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One table, its header row first.
void WriteCsvTable(const TurnFacts& facts, const TurnTable& table, std::ostream& out, bool byteOrderMark);

// cities.csv, national.csv, networks.csv and network-members.csv in the
// existing folder `directory`, as a set (AtomicFile::CommitAll): a failure
// leaves the old files and no temporary one. Throws UserError with the
// file and the system's reason.
void WriteCsvFiles(const TurnFacts& facts, const std::string& directory, bool byteOrderMark);

} // namespace zm
