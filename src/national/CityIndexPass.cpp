// The city index pass.
#include "national/CityIndexPass.h"

#include "report/TextRules.h"

#include <unordered_map>

namespace zm {
namespace {

// How many records of each key stand at or after a list's cursor: "does some
// later record have this key" becomes one look-up instead of a walk to the end.
class KeysAhead {
public:
    explicit KeysAhead(const std::vector<std::string>& keys) {
        counts_.reserve(keys.size());
        for (const auto& key : keys) ++counts_[key];
    }
    bool Contains(const std::string& key) const {
        const auto it = counts_.find(key);
        return it != counts_.end() && it->second > 0;
    }
    // The cursor moves past a record with this key.
    void Passed(const std::string& key) { --counts_[key]; }

private:
    std::unordered_map<std::string, std::size_t> counts_;
};

std::string IndexKey(const std::string& key) { return key.substr(0, kCityIndexKeyLength); }

} // namespace

std::string CityKey(std::string_view cityName) {
    return TrimName(cityName.empty() ? cityName : cityName.substr(1));
}

std::string ResourceKey(std::string_view resourceName) { return TrimName(resourceName); }

CityIndex CityIndexPass(const CityList& cities, const ResourceList& resources, LoadServices& services) {
    std::vector<std::string> cityKeys, resourceKeys;
    cityKeys.reserve(cities.records.size());
    for (const auto& city : cities.records) cityKeys.push_back(CityKey(city.Name));
    resourceKeys.reserve(resources.size());
    for (const auto& resource : resources) resourceKeys.push_back(ResourceKey(resource.Name));

    // Both counts include the record at the cursor itself; a look-up is made
    // only when the keys at the two cursors differ, so that makes no difference.
    KeysAhead citiesAhead(cityKeys), resourcesAhead(resourceKeys);

    CityIndex index;
    index.entries.reserve(cities.records.size() + resources.size());
    index.entryOfCity.resize(cities.records.size());
    const std::size_t cityCount = cities.records.size();
    const std::size_t resourceCount = resources.size();
    std::size_t a = 0, b = 0;

    auto cityAlone = [&] {
        index.entryOfCity[a] = index.entries.size();
        index.entries.push_back({IndexKey(cityKeys[a]), nullptr, &cities.records[a]});
        citiesAhead.Passed(cityKeys[a]);
        ++a;
    };
    auto resourceAlone = [&] {
        index.entries.push_back({IndexKey(resourceKeys[b]), &resources[b], nullptr});
        resourcesAhead.Passed(resourceKeys[b]);
        ++b;
    };

    while (a < cityCount || b < resourceCount) {
        CheckMemory(services, sizeof(CityIndexEntry));
        if (a < cityCount && b < resourceCount) {
            if (cityKeys[a] == resourceKeys[b]) {
                index.entryOfCity[a] = index.entries.size();
                index.entries.push_back({IndexKey(cityKeys[a]), &resources[b], &cities.records[a]});
                citiesAhead.Passed(cityKeys[a]);
                resourcesAhead.Passed(resourceKeys[b]);
                ++a;
                ++b;
            } else if (resourcesAhead.Contains(cityKeys[a])) {
                resourceAlone(); // the city's own line comes later
            } else if (citiesAhead.Contains(resourceKeys[b])) {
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
