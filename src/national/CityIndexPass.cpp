// The city index pass.
#include "national/CityIndexPass.h"

#include "base/NamePositions.h"
#include "report/TextRules.h"

#include <algorithm>
#include <array>

namespace zm {
namespace {

// Answers "does some record after the cursor have this key" for the city list
// and the resource list without a walk to the end of the list: a table of
// where each key last stands in each list ("its last place lies beyond the
// cursor"), one table for both, noted in one walk over the two, so that a city
// and its resource line, which share a key, find their slot at hand. While the
// keys pair up no question is asked, so nothing is noted until the first one.
class LastPlaces {
public:
    enum List { kCities = 0, kResources = 1 };

    LastPlaces(const std::vector<NameText>& cityKeys, const std::vector<NameText>& resourceKeys)
        : keys_{&cityKeys, &resourceKeys} {}
    bool AnyAfter(List list, const NameText& key, std::size_t cursor) {
        if (!noted_) NotePlaces();
        const std::size_t entry = entryOf_.Find(key);
        if (entry == NamePositions::kNone) return false;
        const std::size_t last = last_[entry][list];
        return last != NamePositions::kNone && last > cursor;
    }

private:
    void NotePlaces() {
        const std::size_t count = std::max(keys_[kCities]->size(), keys_[kResources]->size());
        entryOf_ = NamePositions(count);
        last_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            for (List list : {kCities, kResources}) {
                const std::vector<NameText>& keys = *keys_[list];
                if (i < keys.size()) Note(list, keys[i], i);
            }
        }
        noted_ = true;
    }
    void Note(List list, const NameText& key, std::size_t place) {
        std::size_t& entry = entryOf_[key];
        if (entry == NamePositions::kNone) {
            entry = last_.size();
            last_.push_back({NamePositions::kNone, NamePositions::kNone});
        }
        last_[entry][list] = place;
    }

    const std::vector<NameText>* keys_[2];
    bool noted_ = false;
    NamePositions entryOf_;
    std::vector<std::array<std::size_t, 2>> last_; // by entry: the last place in each list
};

// The keys noted with a list, or worked out into `workedOut` when there are
// not one for each record.
template <typename Record, typename Key>
const std::vector<NameText>& KeysOf(const std::vector<Record>& records, const std::vector<NameText>& noted,
                                    std::vector<NameText>& workedOut, Key keyOf) {
    if (noted.size() == records.size()) return noted;
    workedOut.reserve(records.size());
    for (const Record& record : records) workedOut.push_back(keyOf(record));
    return workedOut;
}

FieldText<kCityIndexKeyLength> IndexKey(const NameText& key) { return key.view().substr(0, kCityIndexKeyLength); }

} // namespace

CityIndex CityIndexPass(const CityList& cities, const ResourceList& resourceList, LoadServices& services) {
    std::vector<NameText> workedOut[2];
    const std::vector<NameText>& cityKeys =
        KeysOf(cities.records, cities.keys, workedOut[0], [](const CityRecord& c) { return CityKey(c.Name); });
    const std::vector<NameText>& resourceKeys = KeysOf(resourceList.records, resourceList.keys, workedOut[1],
                                                       [](const ResourceRecord& r) { return ResourceKey(r.Name); });
    const std::vector<ResourceRecord>& resources = resourceList.records;

    // A look-up is made only when the keys at the two cursors differ, so "after
    // the cursor" and "at or after it" are the same question.
    LastPlaces places(cityKeys, resourceKeys);

    CityIndex index;
    index.entries.reserve(cities.records.size() + resources.size());
    index.entryOfCity.resize(cities.records.size());
    const std::size_t cityCount = cities.records.size();
    const std::size_t resourceCount = resources.size();
    std::size_t a = 0, b = 0;

    auto cityAlone = [&] {
        index.entryOfCity[a] = index.entries.size();
        index.entries.push_back({IndexKey(cityKeys[a]), nullptr, &cities.records[a]});
        ++a;
    };
    auto resourceAlone = [&] {
        index.entries.push_back({IndexKey(resourceKeys[b]), &resources[b], nullptr});
        ++b;
    };

    while (a < cityCount || b < resourceCount) {
        CheckMemory(services, sizeof(CityIndexEntry));
        if (a < cityCount && b < resourceCount) {
            if (cityKeys[a] == resourceKeys[b].view()) {
                index.entryOfCity[a] = index.entries.size();
                index.entries.push_back({IndexKey(cityKeys[a]), &resources[b], &cities.records[a]});
                ++a;
                ++b;
            } else if (places.AnyAfter(LastPlaces::kResources, cityKeys[a], b)) {
                resourceAlone(); // the city's own line comes later
            } else if (places.AnyAfter(LastPlaces::kCities, resourceKeys[b], a)) {
                cityAlone(); // this line's city comes later
            } else {
                cityAlone();
                resourceAlone();
            }
        } else if (b < resourceCount) {
            resourceAlone();
        } else {
            cityAlone();
        }
    }
    return index;
}

} // namespace zm
