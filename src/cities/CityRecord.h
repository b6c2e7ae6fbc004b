// The city record, built from one line of the report's city table, with the
// stock and factory parts that the stock and factory tables fill, and the city
// list in report order.
#pragma once

#include "base/FieldText.h"
#include "base/Figure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zm {

// The city's line of the stock table.
struct StockPart {
    bool Present = false;
    std::uint32_t Line = 0; // its line of the report (0 when not present)
    FieldFigure AIR = 0, ARM = 0, CP = 0, FUEL = 0, MUN = 0, GEN = 0, SHIP = 0, COAL = 0, FOOD = 0, HVY = 0, LGT = 0,
                PET = 0, AR = 0, IR = 0;
};

// The city's line of the factory table: the seven factory counts and five
// figures no analysis reads.
struct FactoryPart {
    bool Present = false;
    std::uint32_t Line = 0; // its line of the report (0 when not present)
    FieldFigure AIR = 0, ARM = 0, GEN = 0, HVY = 0, MUN = 0, OIL = 0, SHIP = 0;
    FieldFigure Extra102 = 0, Extra108 = 0, Extra115 = 0, Extra121 = 0, Extra128 = 0;
};

struct CityRecord {
    NameText Name;            // columns 1-17 as printed, the leading "x" included
    FieldFigure AicLevel = 0; // column 23
    NameText AicLink;         // columns 30-46 as printed
    FieldFigure Imdl = 0;
    FieldFigure Adl = 0;
    FieldFigure Employment = 0;
    FieldFigure Population = 0;
    FieldFigure Value68 = 0;
    FieldFigure AirBase = 0;
    FieldFigure NavalBase = 0;
    FieldFigure SubsBase = 0;
    FieldFigure Value97 = 0;
    FieldText<3> Text105;
    FieldText<6> Text110;
    FieldFigure Partisans = 0;
    FieldFigure Security = 0;
    FieldFigure Value128 = 0;
    // Where the city came from and what the city table pass made of it.
    std::uint32_t Line = 0;         // its line of the city table
    std::int8_t Build = 0;          // the recommended build on the Partisans page (0 without a row)
    bool OnPartisansPage = false;   // it has partisans or security troops
    std::int32_t PartisansRow = -1; // its row of StringGrid1, -1 for none
    std::int32_t ImdlAdlRow = -1;   // its row of StringGrid2, -1 for none
    bool Occupied = false;          // listed after an "Occupied" line
    StockPart Stock;
    FactoryPart Factories;
};

// The city key of a city record: its name without the leading marker, then
// TrimName (full length, before any cut). The city index joins the city list
// and the resource list by it.
NameText CityKey(std::string_view cityName);

// The city records in the order of their lines in the report, with the
// national totals added up as the records are built.
struct CityList {
    std::vector<CityRecord> records;
    // The CityKey of each record, noted as its line is read, while the line is
    // at hand: the city index would otherwise walk all the records for them.
    std::vector<NameText> keys;
    Figure TotalPopulation = 0;
    Figure TotalEmployment = 0;
};

} // namespace zm
