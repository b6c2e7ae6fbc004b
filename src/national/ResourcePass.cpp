// The resource pass.
#include "national/ResourcePass.h"

#include "report/FieldKernels.h"
#include "report/TextRules.h"

namespace zm {

bool IsResourceLine(std::string_view line) {
    return DigitAtColumn(line, 25) && DigitAtColumn(line, 38) && DigitAtColumn(line, 48);
}

NameText ResourceKey(std::string_view resourceName) { return TrimmedName(resourceName); }

ResourceRecord ParseResourceLine(std::string_view line) {
    // In the order of the line: a bad figure stops the load at that figure.
    ResourceRecord r;
    r.Name = Field(line, 1, 17);
    // Two figures at a time.
    FieldPair<false>(line, 22, 4, r.FoodBase, 35, 4, r.AltEnergyBase);
    FieldPair<false>(line, 45, 4, r.EnergyBase, 52, 4, r.HvyBase);
    FieldPair<false>(line, 59, 4, r.LgtBase, 67, 4, r.PetBase);
    FieldPair<false>(line, 75, 4, r.Value75, 82, 4, r.Value82);
    FieldPair<false>(line, 88, 4, r.Value88, 94, 4, r.Value94);
    r.Value100 = IntegerField(line, 100, 4);
    r.Text109 = Field(line, 109, 3);
    r.Text116 = Field(line, 116, 8);
    r.Text125 = Field(line, 125, 7);
    return r;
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

} // namespace

ResourceList ResourcePass(ReportFile& file, LoadServices& services) {
    ResourceList resources;
    const std::size_t room = ResourceListRoom(file);
    resources.records.reserve(room);
    resources.keys.reserve(room);
    file.Rewind();
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (!IsResourceLine(line)) continue;
        CheckMemory(services, sizeof(ResourceRecord));
        ResourceRecord& record = resources.records.emplace_back(ParseResourceLine(line));
        record.Line = static_cast<std::uint32_t>(file.LineNumber());
        resources.keys.push_back(ResourceKey(record.Name));
    }
    return resources;
}

} // namespace zm
