// Load services for tests: an observer that records what the load showed and a
// memory probe with a fixed answer.
#pragma once

#include "load/ReportLoader.h"
#include "pages/Pages.h"
#include "report/LoadServices.h"

#include <string>
#include <vector>

namespace zm::test {

class RecordingObserver final : public LoadObserver {
public:
    void ProgressShown(bool shown) override { events.push_back(shown ? "show" : "close"); }
    void ProgressCaption(std::string_view caption) override { events.push_back("caption " + std::string(caption)); }
    void ProgressGauge(int value) override { events.push_back("gauge " + std::to_string(value)); }
    void FileOpened() override { events.push_back("opened"); }
    void Warning(const std::string& message) override { warnings.push_back(message); }

    std::vector<std::string> events;
    std::vector<std::string> warnings;
};

class FixedMemory final : public MemoryProbe {
public:
    explicit FixedMemory(std::uint64_t bytes) : bytes_(bytes) {}
    std::uint64_t AvailableBytes() override { return bytes_; }

private:
    std::uint64_t bytes_;
};

// Loads report text with plenty of memory.
Pages LoadText(const std::string& text, Figure airFactoryProduction = 20);

// The turn facts of a load of this text.
TurnFacts LoadFacts(const std::string& text);

// The report text of a golden fixture (tests/data/golden/NAME/report.txt).
std::string GoldenReport(const std::string& name);

// The exact message a load of this text fails with ("" when it loads).
std::string LoadFailure(const std::string& text);

// The cells of one column of a grid below its heading row, the empty row a
// pass leaves at the bottom left out.
inline std::vector<std::string> Column(const Grid& grid, int column) {
    std::vector<std::string> cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells.emplace_back(grid.Cell(column, row));
    return cells;
}

} // namespace zm::test
