// The resource record: one per resource line of the report (the city's figures
// before its levels, the season and partisans are applied), and the resource
// list in file order.
#pragma once

#include "base/FieldText.h"
#include "base/Figure.h"
#include "facts/TurnFacts.h"

#include <string>
#include <string_view>
#include <vector>

namespace zm {

struct ResourceRecord {
    NameText Name;                 // columns 1-17 as printed, trailing blanks included
    FieldFigure FoodBase = 0;      // columns 22-25
    FieldFigure AltEnergyBase = 0; // columns 35-38: energy that cannot be stocked
    FieldFigure EnergyBase = 0;    // columns 45-48
    FieldFigure HvyBase = 0;       // columns 52-55
    FieldFigure LgtBase = 0;       // columns 59-62
    FieldFigure PetBase = 0;       // columns 67-70
    // Further figures and texts of the line that no analysis reads.
    FieldFigure Value75 = 0, Value82 = 0, Value88 = 0, Value94 = 0, Value100 = 0;
    FieldText<3> Text109;
    FieldText<8> Text116;
    FieldText<7> Text125;
    std::uint32_t Line = 0; // its line of the report
};

// The resource key of a resource record: its name, then TrimName.
NameText ResourceKey(std::string_view resourceName);

struct ResourceList {
    std::vector<ResourceRecord> records;
    std::vector<NameText> keys;                    // the ResourceKey of each record, noted as its line is read
    ReportTable table{ReportTableKind::Resources}; // where the resource lines stand
    // Lines among the resource lines that are none of them.
    std::vector<std::size_t> strayLines;
};

} // namespace zm
