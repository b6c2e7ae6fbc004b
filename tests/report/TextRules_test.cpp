// The text rules: cleaning, trimming, conversion and number texts.
#include "report/TextRules.h"

#include "base/UserError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace zm {
namespace {

TEST(CleanField, KeepsDigitsLettersAndMinus) {
    const std::pair<std::string, std::string> cases[] = {
        {"  1,234", "1234"},
        {" -12", "-12"},
        {"12.5", "125"},
        {"n/a", "na"},
        {"   ", ""},
        {"(+7)", "7"},
        {"1-2", "1-2"},
        {"\xe9"
         "5",
         "5"},
    };
    for (const auto& [text, cleaned] : cases) EXPECT_EQ(CleanField(text), cleaned) << text;
}

TEST(TrimName, RemovesTrailingPunctuationButKeepsHyphen) {
    const std::pair<std::string, std::string> cases[] = {
        {"Paris   ", "Paris"},
        {"St. ", "St"},
        {"Saint-Denis  ", "Saint-Denis"},
        {"New - ", "New-"},
        {"   ", ""},
        {"Orl\xe9", "Orl"}, // an accented letter is no letter
        {"--", "--"},
        {"A1", "A1"},
        {"", ""},
        // A whole name field, and texts on either side of what is trimmed aside.
        {"xSaint-Corowhaven", "xSaint-Corowhaven"},
        {std::string(63, 'a') + " ", std::string(63, 'a')},
        {std::string(60, 'b') + " - . ", std::string(60, 'b') + "-"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimName(text), trimmed) << text;
}

TEST(TrimName, OfNoTextAtAll) {
    // A view of nothing has no characters to copy from (a sanitised build
    // stops on a copy from its null address).
    EXPECT_EQ(TrimName(std::string_view()), "");
}

TEST(ToInteger, AcceptsTheIntegerForms) {
    const std::pair<std::string, std::int64_t> cases[] = {
        {"007", 7},
        {"-0", 0},
        {"  42", 42},
        {"+5", 5},
        {"$1F", 31},
        {"-$a", -10},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ToInteger(text), value) << text;
}

TEST(ToInteger, RejectsEverythingElseWithTheExactMessage) {
    const std::string cases[] = {"",  "  ",  "12-3", "2147483648", "-2147483649", "+", "-",
                                 "$", "12 ", "1.5",  "na",         "0x10",        "$G"};
    for (const auto& text : cases) {
        try {
            ToInteger(text);
            ADD_FAILURE() << "converted '" << text << "'";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(ToInteger, MessageShowsReportTextDecodedAndNulVisible) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xe9t\xe9", "'\xc3\xa9t\xc3\xa9' is not a valid integer value"},
        {std::string("1\0"
                     "2",
                     3),
         "'1\xe2\x90\x80"
         "2' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ToInteger(text);
            ADD_FAILURE() << text;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(CleanedInteger, AgreesWithCleaningThenConverting) {
    const std::string cases[] = {"  1,234", " -12", "12.5", "n/a",           "   ",
                                 "",        "(+7)", "1-2",  "2,147,483,648", std::string(300, '9')};
    for (const auto& field : cases) {
        std::string expected, actual;
        try {
            expected = std::to_string(ToInteger(CleanField(field)));
        } catch (const UserError& e) {
            expected = e.what();
        }
        try {
            actual = std::to_string(CleanedInteger(field));
        } catch (const UserError& e) {
            actual = e.what();
        }
        EXPECT_EQ(actual, expected) << field;
    }
}

// The figure fields give what converting the cut field gives, plain or
// cleaned (whose conversion cleans and converts in one walk), wherever the
// field stands in its line and whatever it holds; the lines are all a field
// can see, so that a read before or after the line would show.
TEST(IntegerField, AgreesWithConvertingTheCutField) {
    std::mt19937 random(20261222);
    // Half the lines of blanks and digits only, which the short way reads.
    const std::string plain = "    0123456789", alphabet = "     0123456789-+$aZ,.\x01\xff";
    auto outcome = [](auto convert) {
        try {
            return std::to_string(convert());
        } catch (const UserError& e) {
            return std::string(e.what());
        }
    };
    for (int round = 0; round < 60000; ++round) {
        const std::string& chars = round % 2 == 0 ? plain : alphabet;
        std::string text(random() % 24, ' ');
        for (char& c : text) c = chars[random() % chars.size()];
        const std::unique_ptr<char[]> exact(new char[text.size() + 1]);
        std::memcpy(exact.get(), text.data(), text.size());
        const std::string_view line(exact.get(), text.size());
        const std::size_t column = 1 + random() % 24, width = 1 + random() % 10;
        const std::string_view field = Field(line, column, width);
        EXPECT_EQ(outcome([&] { return IntegerField(line, column, width); }), outcome([&] { return ToInteger(field); }))
            << '"' << text << "\" " << column << ' ' << width;
        EXPECT_EQ(outcome([&] { return CleanedIntegerField(line, column, width); }),
                  outcome([&] { return ToInteger(CleanField(field)); }))
            << '"' << text << "\" " << column << ' ' << width;
    }
}

TEST(NumberText, RightAlignsWithoutCutting) {
    EXPECT_EQ(NumberText(567, 6), "   567");
    EXPECT_EQ(NumberText(-5, 3), " -5");
    EXPECT_EQ(NumberText(1234567, 5), "1234567");
    EXPECT_EQ(NumberText(-17), "-17");
    // Every digit count and both ends of the range, against the library's text.
    std::vector<std::int64_t> values = {0, std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t power = 1; power <= std::numeric_limits<std::int64_t>::max() / 10; power *= 10) {
        for (std::int64_t v : {power - 1, power, power + 1, 10 * power - 1}) values.insert(values.end(), {v, -v});
    }
    for (std::int64_t v : values) {
        const std::string plain = std::to_string(v);
        EXPECT_EQ(NumberText(v), plain);
        EXPECT_EQ(NumberText(v, 24), std::string(24 - plain.size(), ' ') + plain);
    }
}

TEST(Fields, CutWithoutPadding) {
    EXPECT_EQ(Field("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Field("abcdef", 5, 3), "ef");
    EXPECT_EQ(Field("abcdef", 7, 3), "");
    EXPECT_EQ(Chars("abcdef", 4, 6), "def");
    EXPECT_EQ(Chars("ab", 4, 6), "");
    EXPECT_TRUE(MarkerAtColumn("xx Tech Tech", "Tech", 4));
    EXPECT_FALSE(MarkerAtColumn("Tech Tech", "Tech", 6)); // only the first occurrence counts
    EXPECT_FALSE(CharAtColumn("abc", 4, '\0'));
    EXPECT_TRUE(BeginsWith("National", "National"));
    EXPECT_FALSE(BeginsWith(" National", "National"));
}

} // namespace
} // namespace zm
