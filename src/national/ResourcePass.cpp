// The resource pass.
#include "national/ResourcePass.h"

#include "report/FieldKernels.h"
#include "report/ReportColumns.h"
#include "report/StrayLines.h"
#include "report/TextRules.h"

namespace zm {

bool IsResourceLine(std::string_view line) {
    return DigitAtColumn(line, 25) && DigitAtColumn(line, 38) && DigitAtColumn(line, 48);
}

NameText ResourceKey(std::string_view resourceName) { return TrimmedName(resourceName); }

void ParseResourceLine(std::string_view line, ResourceRecord& r) {
    // In the order of the line: a bad figure stops the load at that figure.
    r.Name = Field(line, column::kResourceName.first, column::kResourceName.width);
    // Two figures at a time.
    FieldPair<false>(line, column::kFoodBase.first, column::kFoodBase.width, r.FoodBase, column::kAltEnergyBase.first,
                     column::kAltEnergyBase.width, r.AltEnergyBase);
    FieldPair<false>(line, column::kEnergyBase.first, column::kEnergyBase.width, r.EnergyBase, column::kHvyBase.first,
                     column::kHvyBase.width, r.HvyBase);
    FieldPair<false>(line, column::kLgtBase.first, column::kLgtBase.width, r.LgtBase, column::kPetBase.first,
                     column::kPetBase.width, r.PetBase);
    FieldPair<false>(line, column::kResource75.first, column::kResource75.width, r.Value75, column::kResource82.first,
                     column::kResource82.width, r.Value82);
    FieldPair<false>(line, column::kResource88.first, column::kResource88.width, r.Value88, column::kResource94.first,
                     column::kResource94.width, r.Value94);
    r.Value100 = IntegerField(line, column::kResource100.first, column::kResource100.width);
    r.Text109 = Field(line, column::kResourceText109.first, column::kResourceText109.width);
    r.Text116 = Field(line, column::kResourceText116.first, column::kResourceText116.width);
    r.Text125 = Field(line, column::kResourceText125.first, column::kResourceText125.width);
}

namespace {

// Room for the resource list, so that it is sized once and no record moves: a
// record a line at most, when the header scan found the lines and that room
// is modest (it is reserved, not touched); otherwise the resource lines are
// counted. A report's resource lines are a quarter of it, so the room stays
// below what the kept report itself takes.
std::size_t ResourceListRoom(ReportFile& file) {
    constexpr std::size_t kModestRoom = std::size_t{16} << 20;
    const std::size_t lines = file.KnownLineCount();
    if (lines > 0 && lines <= kModestRoom / sizeof(ResourceRecord)) return lines;
    std::size_t count = 0;
    file.Rewind();
    while (!file.AtEnd()) count += IsResourceLine(file.ReadLine()) ? 1 : 0;
    return count;
}

// A new record starts as a copy of an empty one: a record cleared in place
// is written out one word at a time, a copy of it in wide moves.
const ResourceRecord kEmptyResources{};

} // namespace

ResourceList ResourcePass(ReportFile& file, LoadServices& services) {
    ResourceList resources;
    const std::size_t room = ResourceListRoom(file);
    resources.records.reserve(room);
    resources.keys.reserve(room);
    StrayLines stray;
    file.Rewind();
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (!IsResourceLine(line)) continue;
        stray.Row(file.LineNumber());
        CheckMemory(services, sizeof(ResourceRecord));
        ResourceRecord& record = resources.records.emplace_back(kEmptyResources);
        ParseResourceLine(line, record);
        record.Line = static_cast<std::uint32_t>(file.LineNumber());
        resources.table.NoteRow(file.LineNumber());
        resources.keys.push_back(ResourceKey(record.Name));
    }
    resources.strayLines = stray.Take();
    return resources;
}

} // namespace zm
