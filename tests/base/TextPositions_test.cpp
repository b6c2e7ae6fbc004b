// The text table, held to a standard map of the same texts.
#include "base/TextPositions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace zm {
namespace {

TEST(TextPositions, AgreesWithAStandardMap) {
    std::mt19937 random(20270103);
    for (const std::size_t expected : {0, 3, 1000}) {
        // Texts that share beginnings and lengths, some empty, some again.
        std::vector<std::string> texts;
        for (int i = 0; i < 3000; ++i) texts.push_back(std::string(random() % 4, 'x') + std::to_string(random() % 900));
        texts.push_back("");
        TextPositions table(expected);
        std::unordered_map<std::string_view, std::size_t> plain;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::size_t& at = table[texts[i]];
            if (at == TextPositions::kNone) at = i;
            plain.try_emplace(texts[i], i);
        }
        for (const std::string& text : texts) EXPECT_EQ(table.Find(text), plain.at(text)) << text;
        for (const char* absent : {"y", "xx", "x-1", "9999"}) EXPECT_EQ(table.Find(absent), TextPositions::kNone);
    }
}

} // namespace
} // namespace zm
