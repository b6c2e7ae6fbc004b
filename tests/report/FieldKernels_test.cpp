// The fast ways of the text rules, held to the plain rules: name trimming and
// figure fields converted two at a time.
#include "report/FieldKernels.h"

#include "base/UserError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <type_traits>

namespace zm {
namespace {

// A default string_view has a null data pointer as well as zero length, which the random texts
// below don't produce.
TEST(TrimmedName, OfNoTextAtAll) { EXPECT_EQ(TrimmedName(std::string_view()).view(), ""); }

TEST(TrimmedName, GivesWhatTrimNameGives) {
    std::mt19937 random(1722);
    const std::string alphabet = "aZ09-- .,\xe9\x80";
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 19, ' ');
        // About a third of the characters are forced to blanks, so blanks at both ends and inside
        // a name come up often.
        for (char& c : text) c = random() % 3 == 0 ? ' ' : alphabet[random() % alphabet.size()];
        // TrimmedName gets the whole text of up to 18 bytes, so the reference is cut to the field
        // width by hand.
        const std::string cut = text.substr(0, kNameFieldWidth);
        EXPECT_EQ(TrimmedName(text).view(), TrimName(cut)) << '"' << text << '"';
    }
}

TEST(FieldPair, AgreesWithFieldByField) {
    std::mt19937 random(20261223);
    const std::string plain = "    0123456789", separated = "  0123456789,.",
                      alphabet = "     0123456789-+$aZ,.\x01\xff";
    // Values and error messages both become text, so a bad field must fail with the same wording
    // both ways.
    auto outcome = [](auto convert) {
        try {
            const auto [first, second] = convert();
            return std::to_string(first) + " " + std::to_string(second);
        } catch (const UserError& e) {
            return std::string(e.what());
        }
    };
    for (int round = 0; round < 60000; ++round) {
        const std::string& chars = round % 3 == 0 ? plain : round % 3 == 1 ? separated : alphabet;
        std::string text(random() % 40, ' ');
        for (char& c : text) c = chars[random() % chars.size()];
        // An exact heap copy with a single unset byte after the text: reading further leaves the
        // allocation, where a memory checker can notice it.
        const std::unique_ptr<char[]> exact(new char[text.size() + 1]);
        std::memcpy(exact.get(), text.data(), text.size());
        const std::string_view line(exact.get(), text.size());
        // Fields may overlap, come in reverse order or pass the end: start 30, width 10 lies
        // wholly outside a 20-byte text.
        const std::size_t c1 = 1 + random() % 32, w1 = 1 + random() % 10, c2 = 1 + random() % 32,
                          w2 = 1 + random() % 10;
        const std::string where = '"' + text + "\" " + std::to_string(c1) + ' ' + std::to_string(w1) + ' ' +
                                  std::to_string(c2) + ' ' + std::to_string(w2);
        const auto pairAgrees = [&](auto cleaned, auto single) {
            EXPECT_EQ(outcome([&] {
                          std::int64_t a = -1, b = -1;
                          FieldPair<decltype(cleaned)::value>(line, c1, w1, a, c2, w2, b);
                          return std::pair(a, b);
                      }),
                      outcome([&] {
                          // Converted in its own statement because argument order is unspecified:
                          // with two bad fields, the first one's error is expected.
                          const std::int64_t a = single(line, c1, w1);
                          return std::pair(a, single(line, c2, w2));
                      }))
                << (cleaned ? "cleaned " : "") << where;
        };
        pairAgrees(std::false_type{}, IntegerField);
        pairAgrees(std::true_type{}, CleanedIntegerField);
    }
}

} // namespace
} // namespace zm
