// The city index pass.
#include "national/CityIndexPass.h"

#include "report/NamePositions.h"
#include "report/TextRules.h"

namespace zm {
namespace {

// Where each key last stands in a list: "does some record after the cursor have
// this key" becomes one look-up ("its last place lies beyond the cursor")
// instead of a walk to the end. While the keys pair up no question is asked,
// so the places are noted only at the first one.
class LastPlaces {
public:
    explicit LastPlaces(const std::vector<NameText>& keys) : keys_(keys) {}
    bool AnyAfter(const NameText& key, std::size_t cursor) {
        if (!noted_) NotePlaces();
        const std::size_t last = last_.Find(key);
        return last != NamePositions::kNone && last > cursor;
    }

private:
    void NotePlaces() {
        last_ = NamePositions(keys_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (i + kLookAhead < keys_.size()) last_.Prefetch(keys_[i + kLookAhead]);
            last_[keys_[i]] = i;
        }
        noted_ = true;
    }

    static constexpr std::size_t kLookAhead = 8;

    const std::vector<NameText>& keys_;
    NamePositions last_;
    bool noted_ = false;
};

FieldText<kCityIndexKeyLength> IndexKey(const NameText& key) { return key.view().substr(0, kCityIndexKeyLength); }

} // namespace

NameText CityKey(std::string_view cityName) {
    return TrimmedField<kNameFieldWidth>(cityName.empty() ? cityName : cityName.substr(1));
}

NameText ResourceKey(std::string_view resourceName) { return TrimmedField<kNameFieldWidth>(resourceName); }

CityIndex CityIndexPass(const CityList& cities, const ResourceList& resources, LoadServices& services) {
    std::vector<NameText> cityKeys, resourceKeys;
    cityKeys.reserve(cities.records.size());
    for (const auto& city : cities.records) cityKeys.push_back(CityKey(city.Name));
    resourceKeys.reserve(resources.size());
    for (const auto& resource : resources) resourceKeys.push_back(ResourceKey(resource.Name));

    // A look-up is made only when the keys at the two cursors differ, so "after
    // the cursor" and "at or after it" are the same question.
    LastPlaces cityPlaces(cityKeys), resourcePlaces(resourceKeys);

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
            if (cityKeys[a] == resourceKeys[b]) {
                index.entryOfCity[a] = index.entries.size();
                index.entries.push_back({IndexKey(cityKeys[a]), &resources[b], &cities.records[a]});
                                ++a;
                ++b;
            } else if (resourcePlaces.AnyAfter(cityKeys[a], b)) {
                resourceAlone(); // the city's own line comes later
            } else if (cityPlaces.AnyAfter(resourceKeys[b], a)) {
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
