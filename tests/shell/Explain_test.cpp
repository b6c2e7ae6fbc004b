// The "Why?" side of the desktop: the tooltip of a BUILD cell, the panel
// following the current cell from page to page, an input's link to its own
// explanation, and a report line's link to the line viewer at that line.
#include "shell/ShellFixture.h"

#include "shell/check/ReportCheckPage.h"
#include "shell/explain/ExplainPanel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>

namespace zm::shell::test {
namespace {

constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";
constexpr int kNationalPage = 3;

class ExplainTest : public ShellTest {
protected:
    void SetUp() override {
        WriteConfig(kTwentyNoRecent);
        Start(SampleReport().toStdString());
        QApplication::processEvents();
    }

    ExplainPanel* Panel() { return Control<ExplainPanel>("ExplainPanel"); }
    std::string PanelText() { return Utf8(Panel()->Text()->toPlainText()); }
    // The first link of the shown explanation whose address begins with `scheme`.
    QUrl FirstLink(const QString& scheme) {
        const QRegularExpression href(QStringLiteral("href=\"(%1:[^\"]*)\"").arg(scheme));
        const QRegularExpressionMatch match = href.match(Panel()->Text()->toHtml());
        EXPECT_TRUE(match.hasMatch()) << Utf8(scheme) << " in " << PanelText();
        return QUrl(match.captured(1));
    }
    // The tooltip that hovering over the label shows: its figure's short form,
    // or the hint of its frame.
    QString HoveredTip(const char* name) {
        auto* label = Control<QLabel>(name);
        QToolTip::hideText();
        const QPoint at = label->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &hover);
        return QToolTip::text();
    }
};

// The sample's first Partisans row: xAlisfield, 3 partisans, 31 security troops, "=>  2".
TEST_F(ExplainTest, ABuildCellsTooltipGivesTheRuleAndItsInputs) {
    auto* grid = Control<QTableView>("StringGrid1");
    const QModelIndex build = grid->model()->index(0, 3);
    const std::optional<FigureRef> figure = Panel()->FigureAt(*grid, build);
    ASSERT_TRUE(figure);
    const std::string tip = Utf8(Panel()->ToolTipOf(*figure));
    EXPECT_EQ(tip, "BUILD of xAlisfield: =>  2\n"
                   "BUILD with partisans: partisans - trunc(((2 x level + 100) x security - 2000) / 1000); "
                   "partisans 3, security 31, level 4\n"
                   "\"=>\" marks a build: raise 2 security troops");

    // Hovering over the cell shows it.
    grid->scrollTo(build);
    const QPoint at = grid->visualRect(build).center();
    QHelpEvent hover(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &hover);
    EXPECT_EQ(Utf8(QToolTip::text()), tip);
    // A city name shows none.
    EXPECT_FALSE(Panel()->FigureAt(*grid, grid->model()->index(0, 0)));
}

TEST_F(ExplainTest, ThePanelFollowsTheCurrentCell) {
    EXPECT_FALSE(Panel()->isVisible());
    Action("Explain1")->trigger();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_NE(PanelText().find("\"=> n\": build n security troops"), std::string::npos) << PanelText();

    auto* partisans = Control<QTableView>("StringGrid1");
    partisans->setCurrentIndex(partisans->model()->index(0, 3));
    EXPECT_NE(PanelText().find("BUILD of xAlisfield"), std::string::npos) << PanelText();
    EXPECT_NE(PanelText().find("= 3 - trunc(((2 x 4 + 100) x 31 - 2000) / 1000)"), std::string::npos);
    partisans->setCurrentIndex(partisans->model()->index(1, 2));
    EXPECT_NE(PanelText().find("xAshenness security troops"), std::string::npos) << PanelText();

    // On the national page, the HVY consumption (row HVY, column Consumption).
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(kNationalPage);
    auto* balance = Control<QTableView>("StringGrid5");
    balance->setCurrentIndex(balance->model()->index(1, 1));
    EXPECT_NE(PanelText().find("National HVY consumption"), std::string::npos) << PanelText();
    EXPECT_NE(PanelText().find("= 6186"), std::string::npos) << PanelText();

    // F1 on a cell explains it even with the panel hidden.
    Action("Explain1")->trigger();
    EXPECT_FALSE(Panel()->isVisible());
    balance->setFocus();
    balance->setCurrentIndex(balance->model()->index(1, 3));
    Action("ExplainCell1")->trigger();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_NE(PanelText().find("National HVY result"), std::string::npos) << PanelText();
}

TEST_F(ExplainTest, LinksOpenAnInputsExplanationAndItsReportLine) {
    auto* partisans = Control<QTableView>("StringGrid1");
    partisans->setFocus();
    partisans->setCurrentIndex(partisans->model()->index(0, 3));
    Action("ExplainCell1")->trigger();

    // The partisans input is a figure of its own: copied from the city's line.
    Panel()->FollowLink(FirstLink(QStringLiteral("figure")));
    EXPECT_NE(PanelText().find("xAlisfield partisans"), std::string::npos) << PanelText();
    EXPECT_NE(PanelText().find("copied from the report, line 21"), std::string::npos) << PanelText();
    Panel()->FollowLink(FirstLink(QStringLiteral("back")));
    EXPECT_NE(PanelText().find("BUILD of xAlisfield"), std::string::npos) << PanelText();

    // Its report line in the viewer, highlighted and current.
    const QUrl line = FirstLink(QStringLiteral("line"));
    EXPECT_EQ(line.path(), QStringLiteral("21"));
    Panel()->FollowLink(line);
    auto* viewer = Panel()->findChild<ReportLineViewer*>(QStringLiteral("ReportLineViewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Report line 21"));
    const QString current = viewer->Text()->textCursor().block().text();
    EXPECT_TRUE(current.startsWith(QStringLiteral("    21  xAlisfield"))) << Utf8(current);
    // The line highlighted, the partisans' column marked in it and in the
    // city table's heading above the lines.
    const QList<QTextEdit::ExtraSelection> marks = viewer->Text()->extraSelections();
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks.front().cursor.block().text(), current);
    const int column = marks[1].cursor.selectionStart() - marks[1].cursor.block().position() - 8 + 1;
    EXPECT_EQ(line.query(), QString::number(column)) << "the input's column";
    EXPECT_TRUE(viewer->Heading()->isVisible());
    const QString heading = viewer->Heading()->toPlainText();
    EXPECT_TRUE(heading.startsWith(QStringLiteral("    18  City                AIC"))) << Utf8(heading);
    ASSERT_EQ(viewer->Heading()->extraSelections().size(), 1);
    EXPECT_EQ(viewer->Heading()->extraSelections().front().cursor.selectedText(), QStringLiteral("A"))
        << "PAR stands over the partisans' columns 116 and 117";
    viewer->close();
}

TEST_F(ExplainTest, LabelsAndPagesSayWhatTheyShow) {
    EXPECT_TRUE(LabelText("Label22") == QStringLiteral("4"));
    EXPECT_NE(Utf8(HoveredTip("Label22")).find("copied from the report"), std::string::npos);
    EXPECT_NE(Utf8(HoveredTip("Label10")).find("round(employment / population x 100)"), std::string::npos)
        << Utf8(HoveredTip("Label10"));
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    EXPECT_NE(Utf8(notebook->tabToolTip(0)).find("not listed"), std::string::npos);
    EXPECT_NE(Utf8(notebook->tabToolTip(4)).find("Needed = consumption - stock"), std::string::npos);
}

// A label's tip is its figure's while a report is loaded; without one, hovering
// over the label shows the hint of its frame.
TEST_F(ExplainTest, ALabelWithoutAFigureShowsItsFramesHint) {
    const QString figure = HoveredTip("Label10");
    EXPECT_TRUE(figure.startsWith(QStringLiteral("National employment percentage: (88%)"))) << Utf8(figure);
    OpenFile(WriteReport("not-a-report.txt", "hello\r\n"));
    ASSERT_FALSE(PagesVisible());
    EXPECT_EQ(Utf8(HoveredTip("Label10")), "Total employment versus population");
    OpenFile(SampleReport());
    EXPECT_EQ(HoveredTip("Label10"), figure);
}

// Every cell and label the panel explains is explained as the figure it shows:
// the first line of its tooltip ends in the text of the cell ("title: shown").
// A view or a label taken for another grid or label gives other figures.
TEST_F(ExplainTest, EveryGridAndLabelIsExplainedAsTheFigureItShows) {
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    for (const GridName name : kGridNames) {
        auto* grid = Control<QTableView>(std::string(NameOf(name)).c_str());
        for (int page = 0; page < notebook->count(); ++page)
            if (notebook->widget(page)->isAncestorOf(grid)) notebook->setCurrentIndex(page);
        const QAbstractItemModel& model = *grid->model();
        int explained = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                const std::optional<FigureRef> figure = Panel()->FigureAt(*grid, index);
                if (!figure) continue;
                const QString tip = Panel()->ToolTipOf(*figure);
                const QString cell = index.data().toString().trimmed();
                EXPECT_TRUE(tip.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral(": ") + cell))
                    << NameOf(name) << " (" << column << ", " << row << ") \"" << Utf8(cell) << "\": " << Utf8(tip);
                ++explained;
            }
        }
        EXPECT_GT(explained, 0) << NameOf(name);
    }
    for (const char* name : {"Label8", "Label10", "Label14", "Label15", "Label16", "Label22"}) {
        const QString text = LabelText(name).trimmed();
        const QString tip = HoveredTip(name);
        ASSERT_FALSE(text.isEmpty()) << name;
        // The employment's figure is shown with its percentage beside it.
        EXPECT_TRUE(tip.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral(": ") + text))
            << name << " \"" << Utf8(text) << "\": " << Utf8(tip);
    }
}

} // namespace
} // namespace zm::shell::test
