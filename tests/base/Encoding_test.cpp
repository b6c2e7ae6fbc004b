// The text encoding of reports and settings: Windows-1252, with the five bytes
// the code page leaves undefined kept as the C1 code points of the same value.
#include "base/Encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zm {
namespace {

TEST(Encoding, ShowsWindows1252AsUtf8) {
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"Ederford 12", "Ederford 12"},                                       // ASCII as it is
        {"\x80 \x8a \x9c \x9f", "€ Š œ Ÿ"},                                   // the code page's own characters
        {"\xa0\xe9\xfc\xff", "\xc2\xa0\xc3\xa9\xc3\xbc\xc3\xbf"},             // Latin-1 above 0x9F
        {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"}, // undefined: C1 controls
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Encoding, EveryByteHasItsOwnCodePointAndComesBack) {
    std::set<char32_t> codePoints;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t codePoint = Cp1252CodePoint(static_cast<unsigned char>(byte));
        codePoints.insert(codePoint);
        EXPECT_EQ(Cp1252ByteOf(codePoint), byte) << byte;
    }
    EXPECT_EQ(codePoints.size(), 256U) << "two bytes share a code point: a name would not come back";
}

TEST(Encoding, ACodePointTheCodePageLacksHasNoByte) {
    for (const char32_t codePoint : {U'\u0416', U'\u2028', U'\U0001F600', U'\u0100'})
        EXPECT_EQ(Cp1252ByteOf(codePoint), -1) << static_cast<unsigned>(codePoint);
}

TEST(Encoding, ANameTypedInUtf8ComesBackAsItsBytesOrNotAtAll) {
    EXPECT_EQ(Utf8ToCp1252("M\xc3\xbcnomore \xe2\x82\xac \xc2\x81"), "M\xfcnomore \x80 \x81");
    for (const std::string text : {"\xd0\x96", "\xff", "\xc3", "\xc0\xa0", "\xf0\x9f\x98\x80"})
        EXPECT_EQ(Utf8ToCp1252(text), std::nullopt) << text;
}

TEST(Encoding, APrintedTextMarksWhatTheCodePageLacksOnceACharacter) {
    const struct {
        std::string utf8;
        std::string printed;
    } cases[] = {
        {"M\xc3\xbcnomore \xe2\x82\xac", "M\xfcnomore \x80"}, // what the code page has, as its bytes
        {"\xd0\x96ukov", "?ukov"},                            // a letter it lacks
        {"a\xf0\x9f\x98\x80"
         "b",
         "a?b"},            // four bytes, one character
        {"\xff\xc3", "??"}, // bytes that are not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToPrintableCp1252(c.utf8), c.printed) << c.utf8;
}

// A message echoes a typed name in UTF-8 whichever way it came: UTF-8 as it
// is (also past the code page), the report's own bytes turned into UTF-8.
TEST(Encoding, ATypedNameIsEchoedInUtf8) {
    const struct {
        std::string typed, shown;
    } cases[] = {{"xEl\xc3\xa5s", "xEl\xc3\xa5s"},
                 {"xEl\xe5s", "xEl\xc3\xa5s"},
                 {"\xd0\x96 \xf0\x9f\x98\x80", "\xd0\x96 \xf0\x9f\x98\x80"},
                 {"\xc3", "\xc3\x83"},
                 {"\xf0\x9f\x98", "\xc3\xb0\xc5\xb8\xcb\x9c"},
                 {"plain", "plain"}};
    for (const auto& c : cases) EXPECT_EQ(TypedAsUtf8(c.typed), c.shown) << c.typed;
}

} // namespace
} // namespace zm
