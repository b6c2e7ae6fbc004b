// A text as a JSON string against nlohmann's: every character escaped as
// nlohmann escapes it, and read back as the same text.
#include "base/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zm {
namespace {

TEST(JsonText, EscapesEveryCharacterAsNlohmannDoes) {
    std::string everyAscii;
    for (int c = 1; c < 0x80; ++c) everyAscii += static_cast<char>(c);
    const std::string texts[] = {
        "", everyAscii, "K\xc3\xb6ln \xe2\x82\xac \xf0\x9f\x8c\x8d", std::string("nul\0byte", 8), "\"\\/\b\f\n\r\t\x1f",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(JsonString(text), nlohmann::json(text).dump()) << text;
        EXPECT_EQ(nlohmann::json::parse(JsonString(text)).get<std::string>(), text);
    }
}

} // namespace
} // namespace zm
