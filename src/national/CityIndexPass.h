// The city index: the city list and the resource list joined by city name into
// one ordered list whose entries point to a city record, a resource record or
// both. Every analysis of a city's economy walks it.
#pragma once

#include "cities/CityRecord.h"
#include "national/ResourceRecord.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

inline constexpr std::size_t kCityIndexKeyLength = 16;

struct CityIndexEntry {
    FieldText<kCityIndexKeyLength> Key;        // the matching name, cut to 16 characters
    const ResourceRecord* Resources = nullptr; // none for a city without a resource line
    const CityRecord* City = nullptr;          // none for a resource line without a city
};

struct CityIndex {
    std::vector<CityIndexEntry> entries; // in the order the merge made them
    // The position in `entries` of each city record's own entry, by the city's
    // position in the city list (every city gets exactly one entry).
    std::vector<std::size_t> entryOfCity;

    const CityIndexEntry& EntryOfCity(std::size_t city) const { return entries[entryOfCity[city]]; }
};

// The merge of the two lists: keeps the order of both and pairs a city with a
// resource line when their keys are equal. At every step, in this order: equal
// keys pair; a resource line whose city comes later stands alone; a city whose
// resource line comes later stands alone; otherwise both stand alone, city first.
// Runs the memory check once a step. The lists' keys are those noted with them,
// or worked out here for a list that came without them.
CityIndex CityIndexPass(const CityList& cities, const ResourceList& resources, LoadServices& services);

} // namespace zm
