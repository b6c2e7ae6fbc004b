// The name table against a plain map: names that differ only in their length,
// their last character or a zero byte, many more names than it first has room
// for, and positions rewritten.
#include "base/NamePositions.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace zm {
namespace {

TEST(NamePositions, KeepsThePositionOfEveryNameAsAMapDoes) {
    std::mt19937 random(5);
    const std::string letters("ab -\0x", 6);
    std::map<std::string, std::size_t> model;
    NamePositions table; // grows from its smallest size
    for (std::size_t step = 0; step < 20000; ++step) {
        std::string name(random() % 18, ' ');
        for (char& c : name) c = letters[random() % letters.size()];
        const NameText key(name);
        const std::string kept(key.view()); // what the field keeps of it
        if (random() % 3 == 0) {
            const auto it = model.find(kept);
            EXPECT_EQ(table.Find(key), it == model.end() ? NamePositions::kNone : it->second) << kept;
        } else {
            std::size_t& position = table[key];
            EXPECT_EQ(position, model.count(kept) ? model[kept] : NamePositions::kNone) << kept;
            position = model[kept] = step;
        }
    }
    for (const auto& [name, position] : model) EXPECT_EQ(table.Find(NameText(name)), position) << name;
    EXPECT_EQ(table.Find(NameText("not a name here")), NamePositions::kNone);
}

// The repeated names of lists of many short names, against a plain map of
// first places: names that differ only in their length or a zero byte, and an
// empty list.
TEST(NamePositions, RepeatedNamesAsAMapOfFirstPlaces) {
    std::mt19937 random(24);
    const std::string letters("ab \0", 4);
    for (const std::size_t size : {0, 1, 2, 17, 1000, 30000}) {
        std::vector<NameText> names;
        std::map<std::string, std::size_t> first;
        std::vector<RepeatedName> expected;
        for (std::size_t place = 0; place < size; ++place) {
            std::string name(random() % 18, ' ');
            for (char& c : name) c = letters[random() % letters.size()];
            names.emplace_back(name);
            const auto [it, isNew] = first.emplace(std::string(names.back().view()), place);
            if (!isNew) expected.push_back({place, it->second});
        }
        EXPECT_EQ(RepeatedNames(names), expected) << size;
    }
}

} // namespace
} // namespace zm
