// File, "&Print report" and "Printer &setup" as the main window hands them to
// the printing side: which report, the pages as shown, the menu item and the
// network page's selection.
#include "shell/ShellFixture.h"

#include "base/Encoding.h"
#include "shell/common/DisplayText.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <nlohmann/json.hpp>

namespace zm::shell::test {
namespace {

// Triggers the File menu's printing actions on a real main window while a recording handler stands
// in for the printing side, then checks the requests that reached it. The expected map and
// networks come from the command line report for the same sample, run with the same 20 that SetUp
// writes under [AIR FACTORIES]. SetUp leaves Start to each test, so a test can still change what
// Start hands over. A test that needs to look at the window in the middle of a print sets
// printing.during, which runs inside the trigger call.
class ReportMenuTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }
};

TEST_F(ReportMenuTest, EachEntryAsksForItsReportWithItsMenuItem) {
    Start();
    OpenFile(SampleReport());
    const std::pair<const char*, ReportId> entries[] = {{"PartisansSec1", ReportId::PartisansSecurity},
                                                        {"AICnetworkmap1", ReportId::AicNetworkMap},
                                                        {"IMDLADL1", ReportId::ImdlAdl},
                                                        {"Natsummary1", ReportId::NationalSummary},
                                                        {"Networksummary1", ReportId::NetworkSummary}};
    for (const auto& [name, report] : entries) {
        Action(name)->trigger();
        // This only guards back(). An entry that sent nothing would leave the previous report
        // there and fail the next check, and the count of five after the loop rules out extra
        // calls.
        ASSERT_FALSE(printing.calls.empty());
        EXPECT_EQ(printing.calls.back().report, report) << name;
        EXPECT_EQ(printing.calls.back().menuItem, Action(name));
        // The mark is the report's to set when it begins.
        EXPECT_FALSE(Action(name)->isChecked()) << name;
    }
    EXPECT_EQ(printing.calls.size(), 5u);
    Action("Printersetup1")->trigger();
    EXPECT_EQ(printing.setups, 1);
}

TEST_F(ReportMenuTest, APrintedReportStaysMarked) {
    Start();
    OpenFile(SampleReport());
    // The hook plays the report's part and sets the mark. The second round starts with the item
    // already marked, and the mark must still be there afterwards.
    printing.during = [](const PrintRequest& request) { request.menuItem->setChecked(true); };
    for (int i = 0; i < 2; ++i) {
        Action("IMDLADL1")->trigger();
        EXPECT_TRUE(Action("IMDLADL1")->isChecked()) << "print " << i + 1;
    }
}

// The memo is built when its page is first shown; a map printed before that
// is the loaded map.
TEST_F(ReportMenuTest, TheMapReportGetsTheLoadedMapBeforeItsPageWasShown) {
    Start();
    OpenFile(SampleReport());
    // Must come before Memo3Lines, which turns to the map page and would spoil the case under
    // test.
    Action("AICnetworkmap1")->trigger();
    ASSERT_EQ(printing.calls.size(), 1u);
    const auto expected = nlohmann::json::parse(SampleJson(20))["memo3"].get<std::vector<std::string>>();
    std::vector<std::string> printed;
    // The request carries the map in code page 1252 while the JSON is UTF-8, so a city name with
    // an accent would differ without the conversion.
    for (const std::string& line : printing.calls[0].memo3) printed.push_back(Cp1252ToUtf8(line));
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(Memo3Lines(), expected);
}

TEST_F(ReportMenuTest, TheMapCannotBeEditedAndPrintsAsLoaded) {
    Start();
    OpenFile(SampleReport());
    auto* memo = ShowMapMemo();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // Typing, deleting and breaking a line are tried in turn at the end of the text; a change by
    // one of them would show in the comparison below.
    QTest::keyClicks(memo, QStringLiteral(" <- M"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    const auto expected = nlohmann::json::parse(SampleJson(20))["memo3"].get<std::vector<std::string>>();
    EXPECT_EQ(Memo3Lines(), expected);
    // It can still be selected and copied.
    memo->selectAll();
    EXPECT_FALSE(memo->textCursor().selectedText().isEmpty());
    Action("AICnetworkmap1")->trigger();
    ASSERT_EQ(printing.calls.size(), 1u);
    std::vector<std::string> printed;
    for (const std::string& line : printing.calls[0].memo3) printed.push_back(Cp1252ToUtf8(line));
    EXPECT_EQ(printed, expected);
}

TEST_F(ReportMenuTest, TheNetworkReportSelectsNetworksThroughTheMainWindow) {
    Start();
    OpenFile(SampleReport());
    const auto networks = nlohmann::json::parse(SampleJson(20))["networks"];
    auto* list = Control<QComboBox>("ComboBox1");
    list->setCurrentIndex(1);
    // Called directly because setCurrentIndex from code does not emit the combo box's activated
    // signal, as a user's choice would.
    Form1().ComboBox1Change();
    GridTexts shownDuringPrint;
    printing.during = [&](const PrintRequest& request) {
        EXPECT_EQ(request.selectedNetwork, 1);
        // Network 2 is shown in the window itself, so its grid has to be read here, before the
        // hook selects network 1 again for the checks after the trigger.
        request.showNetwork(2);
        shownDuringPrint = Grid("StringGrid6");
        EXPECT_EQ(request.pages->StringGrid7.Cell(0, 1), "HVY");
        EXPECT_EQ(Utf8(QString::fromStdString(request.pages->ComboBox1[2])), networks[2]["name"].get<std::string>());
        request.showNetwork(request.selectedNetwork);
    };
    Action("Networksummary1")->trigger();
    EXPECT_EQ(shownDuringPrint, networks[2]["StringGrid6"].get<GridTexts>());
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(Grid("StringGrid6"), networks[1]["StringGrid6"].get<GridTexts>());
}

TEST_F(ReportMenuTest, WithoutPrintingTheEntriesDoNothing) {
    // Has to precede Start, which puts the handler into the services it builds the program with.
    printingHandler = nullptr;
    Start();
    OpenFile(SampleReport());
    for (const char* name : {"PartisansSec1", "Networksummary1", "Printersetup1"}) {
        Action(name)->trigger();
        EXPECT_FALSE(Action(name)->isChecked()) << name;
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

} // namespace
} // namespace zm::shell::test
