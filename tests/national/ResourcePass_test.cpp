// The resource pass: which lines are resource lines and how they are read.
#include "national/ResourcePass.h"

#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::Line;

// Runs the resource pass by itself on the joined lines, so these tests need neither the report
// heading nor the city lines that a whole load would read first.
ResourceList ReadResources(const std::vector<std::string>& lines) {
    const std::string text = test::Report(lines);
    ReportFile file = ReportFile::FromBytes(text);
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return ResourcePass(file, services);
}

// Three digits on an otherwise blank line are enough to pass, and one probe column holding a space
// is enough to fail, so the test looks at nothing else on the line.
TEST(ResourcePass, ResourceLinesAreKnownByDigitsAtColumns25_38_48) {
    EXPECT_TRUE(IsResourceLine(Line().At(25, "0").At(38, "0").At(48, "0").str()));
    EXPECT_FALSE(IsResourceLine(Line().At(25, "0").At(38, "0").At(47, "0").str())); // shorter than 48
    EXPECT_FALSE(IsResourceLine(Line().At(25, "0").At(38, " ").At(48, "0").str()));
    EXPECT_FALSE(IsResourceLine(""));
    // None of the city passes' lines passes for one.
    EXPECT_FALSE(IsResourceLine(test::CityLine({})));
    EXPECT_FALSE(IsResourceLine(test::StockLine("Alpha", std::vector<std::int64_t>(14, 99))));
    EXPECT_FALSE(IsResourceLine(test::FactoryLine("Alpha", std::vector<std::int64_t>(7, 99))));
}

TEST(ResourcePass, ReadsEveryMemberInFileOrder) {
    // PET is negative so that a signed figure is read as well; the zeros of the second line are
    // left to the support's defaults.
    test::ResourceFields first{.name = "Alpha", .food = 1, .altEnergy = 2, .energy = 3, .hvy = 4, .lgt = 5, .pet = -6};
    test::ResourceFields second{.name = "Beta"};
    const ResourceList list =
        ReadResources({"banner", test::ResourceLine(first), "", "short line", test::ResourceLine(second)});
    ASSERT_EQ(list.records.size(), 2u);
    // The banner, the empty line and the short line leave no gap: keys and records run in
    // parallel, entry 0 being Alpha in both. The key is trimmed, while the record's Name keeps the
    // blanks that pad its field.
    EXPECT_EQ(list.keys, (std::vector<NameText>{"Alpha", "Beta"}));
    const ResourceRecord& r = list.records[0];
    EXPECT_EQ(r.Name, "Alpha            ");
    EXPECT_EQ((std::vector<Figure>{r.FoodBase, r.AltEnergyBase, r.EnergyBase, r.HvyBase, r.LgtBase, r.PetBase}),
              (std::vector<Figure>{1, 2, 3, 4, 5, -6}));
    // The test sets none of these three texts; they come from what the support writes into a
    // resource line unasked.
    EXPECT_EQ(r.Text109, "abc");
    EXPECT_EQ(r.Text116, "defghijk");
    EXPECT_EQ(r.Text125, "lmnopqr");
    EXPECT_EQ(list.records[1].Name, "Beta             ");
}

TEST(ResourcePass, FiguresAreConvertedUncleaned) {
    // A blank figure, or one with a thousands separator, stops the load.
    std::string blank = test::ResourceLine({});
    // Offsets count from 0 and report columns from 1, so offset 51 is column 52. Replacing four
    // characters by four keeps every later column in place, and the line still passes as a
    // resource line, so the load reaches the bad figure.
    blank.replace(51, 4, "    "); // HVY, columns 52-55
    EXPECT_EQ(test::LoadFailure(test::Report({"banner", "ZOLMARK", blank})),
              "Line 3, column 52: '    ' is not a valid integer value");
    std::string separated = test::ResourceLine({});
    separated.replace(74, 4, "1,00"); // a figure no analysis reads still counts
    EXPECT_EQ(test::LoadFailure(test::Report({"banner", "ZOLMARK", separated})),
              "Line 3, column 75: '1,00' is not a valid integer value");
}

} // namespace
} // namespace zm
