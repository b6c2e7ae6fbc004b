// The CSV files of a turn.
#include "export/CsvFiles.h"

#include "base/AtomicFile.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

namespace zm {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string CellText(const TableCell& cell) {
    if (const auto* number = std::get_if<Figure>(&cell)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&cell)) return CsvField(*text);
    return "";
}

// A line is made whole, then written in one call.
class CsvSink final : public TableSink {
public:
    explicit CsvSink(std::ostream& out) : out_(out) {}

    void Columns(std::span<const std::string> names) override {
        line_.clear();
        for (std::size_t i = 0; i < names.size(); ++i) line_ += (i > 0 ? "," : "") + CsvField(names[i]);
        WriteLine();
    }

    void Row(std::span<const TableCell> cells) override {
        line_.clear();
        for (std::size_t i = 0; i < cells.size(); ++i) line_ += (i > 0 ? "," : "") + CellText(cells[i]);
        WriteLine();
    }

private:
    void WriteLine() {
        line_ += kLineEnd;
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    std::ostream& out_;
    std::string line_;
};

} // namespace

void WriteCsvTable(const TurnFacts& facts, const TurnTable& table, std::ostream& out, bool byteOrderMark) {
    if (byteOrderMark) out << kUtf8ByteOrderMark;
    CsvSink sink(out);
    table.emitRows(facts, sink);
}

// The files go as a set: every one is written to its temporary file before
// any takes its name, and a name that cannot be replaced puts back the old
// files that were already replaced, so a full disk or a failing rename leaves
// the old files of the folder as they were, never a mix of two turns.
void WriteCsvFiles(const TurnFacts& facts, const std::string& directory, bool byteOrderMark) {
    std::vector<std::unique_ptr<AtomicFile>> files;
    for (const TurnTable& table : kTurnTables) {
        const std::string path = (std::filesystem::path(directory) / (std::string(table.name) + ".csv")).string();
        files.push_back(std::make_unique<AtomicFile>(path, "Cannot write the CSV file"));
        WriteThrough(*files.back(), [&](std::ostream& out) { WriteCsvTable(facts, table, out, byteOrderMark); });
    }
    std::vector<AtomicFile*> set;
    for (const auto& file : files) set.push_back(file.get());
    AtomicFile::CommitAll(set);
}

} // namespace zm
