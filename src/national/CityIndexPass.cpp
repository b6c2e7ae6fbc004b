// The city index pass.
#include "national/CityIndexPass.h"

#include "base/NamePositions.h"
#include "report/TextRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zm {
namespace {

// A strict order of keys that agrees with their equality: their characters,
// padded with zeros, then their lengths.
bool KeyBefore(const NameText& a, const NameText& b) {
    // Eight characters at a time, the first the most significant.
    const auto word = [](const NameText& key, std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, key.padded() + at, sizeof w);
        return std::endian::native == std::endian::little ? __builtin_bswap64(w) : w;
    };
    static_assert(kNameFieldWidth == 17, "two words and a character");
    for (std::size_t at : {0, 8}) {
        const std::uint64_t x = word(a, at), y = word(b, at);
        if (x != y) return x < y;
    }
    const auto lastA = static_cast<unsigned char>(a.padded()[16]), lastB = static_cast<unsigned char>(b.padded()[16]);
    return lastA != lastB ? lastA < lastB : a.size() < b.size();
}

enum List { kCities = 0, kResources = 1 };

// "Does some record after the cursor have this key", asked of lists that come
// in a few runs of keys in ascending order, as a report lists its cities and
// its resource lines (its own, then each occupied territory's): a binary
// search in each run after the cursor. It counts the key comparisons it
// makes, so that lists it suits badly can be handed on to the table below.
class RunSearch {
public:
    // Lists in more runs than this are not searched: each question would look
    // into every run.
    static constexpr std::size_t kMaxRuns = 16;

    RunSearch(const std::vector<NameText>& cityKeys, const std::vector<NameText>& resourceKeys)
        : keys_{&cityKeys, &resourceKeys} {}
    // Finds the runs of both lists; false when either has more than kMaxRuns.
    bool FindRuns() { return FindRuns(kCities) && FindRuns(kResources); }
    bool AnyAfter(List list, const NameText& key, std::size_t cursor) {
        const std::vector<NameText>& keys = *keys_[list];
        const std::vector<std::size_t>& starts = runStarts_[list];
        const auto before = [this](const NameText& a, const NameText& b) {
            ++comparisons_;
            return KeyBefore(a, b);
        };
        for (std::size_t run = 0; run < starts.size(); ++run) {
            const std::size_t end = run + 1 < starts.size() ? starts[run + 1] : keys.size();
            const std::size_t first = std::max(starts[run], cursor + 1);
            if (first >= end) continue;
            const auto last = keys.begin() + static_cast<std::ptrdiff_t>(end);
            const auto found = std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(first), last, key, before);
            if (found != last && *found == key.view()) return true;
        }
        return false;
    }
    std::size_t Comparisons() const { return comparisons_; }

private:
    bool FindRuns(List list) {
        const std::vector<NameText>& keys = *keys_[list];
        std::vector<std::size_t>& starts = runStarts_[list];
        starts.push_back(0);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (!KeyBefore(keys[i], keys[i - 1])) continue;
            if (starts.size() == kMaxRuns) return false;
            starts.push_back(i);
        }
        comparisons_ += keys.size();
        return true;
    }

    const std::vector<NameText>* keys_[2];
    std::vector<std::size_t> runStarts_[2];
    std::size_t comparisons_ = 0;
};

// The same question answered for lists in any order: a table of where each key
// last stands in each list ("its last place lies beyond the cursor"), one table
// for both, noted in one walk over the two, so that a city and its resource
// line, which share a key, find their slot at hand.
class LastPlaces {
public:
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

// The question the merge asks where the keys at its two cursors differ. Lists
// in a few ascending runs are searched run by run, which needs no table; once
// the searches have cost a few comparisons a record (lists in many runs, or
// runs that many questions search in vain), the table of last places answers
// the rest: its cost is bounded for lists in any order. While the keys pair
// up no question is asked, so nothing is prepared until the first one.
class LaterPlaces {
public:
    LaterPlaces(const std::vector<NameText>& cityKeys, const std::vector<NameText>& resourceKeys)
        : runs_(cityKeys, resourceKeys), table_(cityKeys, resourceKeys),
          budget_(kComparisonsARecord * (cityKeys.size() + resourceKeys.size()) + kComparisonsAtLeast) {}
    bool AnyAfter(List list, const NameText& key, std::size_t cursor) {
        if (!prepared_) {
            searched_ = runs_.FindRuns();
            prepared_ = true;
        }
        if (searched_ && runs_.Comparisons() > budget_) searched_ = false;
        return searched_ ? runs_.AnyAfter(list, key, cursor) : table_.AnyAfter(list, key, cursor);
    }

private:
    static constexpr std::size_t kComparisonsARecord = 8, kComparisonsAtLeast = 1024;

    RunSearch runs_;
    LastPlaces table_;
    std::size_t budget_;
    bool prepared_ = false;
    bool searched_ = false;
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
    LaterPlaces places(cityKeys, resourceKeys);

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
            } else if (places.AnyAfter(kResources, cityKeys[a], b)) {
                resourceAlone(); // the city's own line comes later
            } else if (places.AnyAfter(kCities, resourceKeys[b], a)) {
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
