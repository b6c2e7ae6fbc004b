// The five pages of the main window's notebook, built in the design's layout.
#include "shell/pages/PageBuilders.h"

#include "shell/common/ChoiceList.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/pages/GridFilter.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zm::shell {
namespace {

// A page of the notebook: its labels are bold, as the design's page font is.
QWidget* NewPage(QWidget* parent) {
    // Children inherit the page's font, so a widget that is to look plain or fixed has to set its
    // own.
    auto* page = new QWidget(parent);
    QFont bold = page->font();
    bold.setBold(true);
    page->setFont(bold);
    return page;
}

// An instructions frame keeps the width of its narrowest wrap, however wide
// the page: its text then fills it, never a tall box with half of it empty.
void KeepNarrow(QFrame& bevel) { bevel.setFixedWidth(bevel.minimumSizeHint().width()); }

// The two pages of a city grid with its instructions: the filter over the grid
// on the left, the instructions column beside it, and the rest of the width empty.
void LayOutGridAndInstructions(const QWidget& window, QWidget* page, GridFilterBar* filter, QTableView* grid,
                               QLayout* instructions) {
    auto* layout = new QHBoxLayout(page);
    const int margin = Scaled(window, 16);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(filter);
    // The grid has the column's only stretch, so it takes all the height the filter leaves.
    gridColumn->addWidget(grid, 1);
    layout->addLayout(gridColumn, 0);
    layout->addSpacing(Scaled(window, 31));
    layout->addLayout(instructions);
    // The only stretch across the page: extra width gathers here at the right, and the
    // instructions stay next to the grid.
    layout->addStretch(1);
}

} // namespace

PartisansPage BuildPartisansPage(const PageContext& context) {
    QWidget& window = context.window;
    QWidget* page = NewPage(&window);
    QTableView* grid = context.addGrid(page, GridName::StringGrid1, {139, 52, 54, 52}, false);
    // The bar keeps this function and calls it now and at every Reset. It holds references, so the
    // pages and facts must outlive the bar, and a new report is seen without building the page
    // again.
    auto* filter = new GridFilterBar(
        page, 1, *grid, [&pages = context.pages, &facts = context.facts] { return PartisansPresets(pages, facts); });
    QLabel* levelCaption = NewLabel(page, "Label20", Text(kSecurityTrainingLevel), Bold);
    // Starts empty; it is handed back in the result so that the caller can fill in the level.
    QLabel* level = NewLabel(page, "Label22", QString(), Bold | Blue);
    QFrame* bevel = NewBevel(page, "Bevel2");
    QLabel* heading = NewLabel(bevel, "Label2", Text(kInstructions), Bold | Blue | Underlined);
    QLabel* text = NewLabel(bevel, "Label3", Text(kSecurityInstructions), Bold | Wrapped);
    // A wrapped label could shrink to a very narrow column; this minimum sets the wrap that
    // KeepNarrow then fixes. With the side margins the frame is at least 24 + 193 + 16 = 233 wide
    // before scaling.
    text->setMinimumWidth(Scaled(window, 193));
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(Scaled(window, 24), Scaled(window, 40), Scaled(window, 16), Scaled(window, 40));
    bevelLayout->addWidget(heading);
    bevelLayout->addSpacing(Scaled(window, 16));
    bevelLayout->addWidget(text);
    // Must follow the margins, the widgets and the text's minimum width: the size hint is read
    // once, here, and later additions would not widen the frame.
    KeepNarrow(*bevel);

    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(levelCaption);
    levelRow->addSpacing(Scaled(window, 8));
    levelRow->addWidget(level);
    levelRow->addStretch();
    auto* side = new QVBoxLayout;
    side->addSpacing(Scaled(window, 32));
    side->addLayout(levelRow);
    side->addSpacing(Scaled(window, 32));
    side->addWidget(bevel);
    // Keeps the level and the frame at the top when the page is taller than they are.
    side->addStretch();
    LayOutGridAndInstructions(window, page, filter, grid, side);
    return {page, grid, filter, level};
}

AicMapPage BuildAicMapPage(const PageContext& context) {
    QWidget& window = context.window;
    QWidget* page = NewPage(&window);
    auto* memo3 = new QPlainTextEdit(page);
    memo3->setObjectName(QStringLiteral("Memo3"));
    memo3->setFont(FixedFont());
    // Each map line stays one line on the screen, so its columns keep standing under the headings;
    // a longer line scrolls sideways.
    memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The bar is always there, so the text's width does not jump with the length of the map, and
    // the minimum width below can count on it.
    memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The map is the report's: it can be read, selected and copied, not edited.
    memo3->setReadOnly(true);
    // Has to come after setReadOnly, which sets the interaction flags itself; this adds selecting
    // by keyboard.
    memo3->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Wide enough for an AIC3 line: 28 blanks and a 17-character name.
    const QFontMetrics fixed(FixedFont());
    // 28 + 17 is 45 characters, and one more is left as room. At 8 pixels a character, with a
    // 17-pixel scroll bar, that is 368 + 17 + 16 = 401, so an unscaled 409 wins; at 9 pixels it is
    // 447 and the text decides.
    memo3->setMinimumWidth(std::max(Scaled(window, 409), fixed.horizontalAdvance(QString(46, QLatin1Char('0'))) +
                                                             window.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                                             16));
    // In the fixed font like the map, so that the blanks within the headings line up with its
    // columns.
    QLabel* headings = NewLabel(page, "Label1", Text(kMapHeadings), Bold | Fixed);
    // Over the memo's text, which starts inside its frame and margin.
    headings->setIndent(memo3->frameWidth() + static_cast<int>(memo3->document()->documentMargin()));
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(window, 16), Scaled(window, 16), Scaled(window, 16), Scaled(window, 16));
    layout->addWidget(headings, 0, 0);
    layout->addWidget(memo3, 1, 0);
    // Column 1 holds nothing: it takes one part of the spare width against two for the map, which
    // so grows with the window without filling it.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    return {page, memo3};
}

ImdlAdlPage BuildImdlAdlPage(const PageContext& context) {
    QWidget& window = context.window;
    QWidget* page = NewPage(&window);
    QTableView* grid = context.addGrid(page, GridName::StringGrid2, {140, 39, 39, 38, 75}, false);
    // As on the Partisans page, the function keeps references to the pages and facts, which must
    // outlive the bar. The 2 keeps its control names apart from those of the other bar.
    auto* filter = new GridFilterBar(
        page, 2, *grid, [&pages = context.pages, &facts = context.facts] { return ImdlAdlPresets(pages, facts); });
    QFrame* bevel = NewBevel(page, "Bevel3");
    QLabel* heading = NewLabel(bevel, "Label4", Text(kInstructions), Bold | Blue | Underlined);
    QLabel* text = NewLabel(bevel, "Label5", Text(kDefenceInstructions), Bold | Wrapped);
    QLabel* note = NewLabel(bevel, "Label6", Text(kOneLevelPerTurn), Bold | Wrapped);
    // Only this text sets the wrap; the note below wraps to the same width. The frame comes to at
    // least 16 + 177 + 8 = 201 before scaling.
    text->setMinimumWidth(Scaled(window, 177));
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(Scaled(window, 16), Scaled(window, 24), Scaled(window, 8), Scaled(window, 16));
    bevelLayout->addWidget(heading);
    bevelLayout->addSpacing(Scaled(window, 16));
    bevelLayout->addWidget(text);
    bevelLayout->addSpacing(Scaled(window, 8));
    bevelLayout->addWidget(note);
    // Called once the note is in as well, so that the width read takes in everything the frame
    // holds.
    KeepNarrow(*bevel);
    auto* side = new QVBoxLayout;
    side->addSpacing(Scaled(window, 24));
    side->addWidget(bevel);
    side->addStretch();
    LayOutGridAndInstructions(window, page, filter, grid, side);
    return {page, grid, filter};
}

NationalPage BuildNationalPage(const PageContext& context) {
    QWidget& window = context.window;
    QWidget* page = NewPage(&window);
    QTableView* stocks = context.addGrid(page, GridName::StringGrid4, {90, 74}, true);
    QTableView* balance = context.addGrid(page, GridName::StringGrid5, {94, 100, 101, 91}, true);
    QTableView* factories = context.addGrid(page, GridName::StringGrid3, {94, 83, 83}, true);

    QFrame* employment = NewBevel(page, "Bevel4", Text(kEmploymentHint));
    auto* employmentLayout = new QVBoxLayout(employment);
    employmentLayout->setContentsMargins(Scaled(window, 20), Scaled(window, 24), Scaled(window, 12),
                                         Scaled(window, 16));
    employmentLayout->addWidget(NewLabel(employment, "Label11", Text(kEmployment), Bold | Blue));
    employmentLayout->addSpacing(Scaled(window, 16));
    // The braces set every pointer to null, so a label not yet made is never a stray pointer. The
    // labels are filled in as their frames are built.
    NationalPage built{};
    built.page = page;
    // The labels that show figures start empty and are handed back for the caller to fill; the
    // fixed captions are not.
    built.Label8 = NewLabel(employment, "Label8", QString(), Bold);
    built.Label10 = NewLabel(employment, "Label10", QString(), Bold);
    employmentLayout->addWidget(built.Label8);
    employmentLayout->addWidget(built.Label10);

    QFrame* country = NewBevel(page, "Bevel6", Text(kCountryHint));
    auto* countryLayout = new QVBoxLayout(country);
    countryLayout->setContentsMargins(Scaled(window, 16), Scaled(window, 6), Scaled(window, 8), Scaled(window, 6));
    built.Label18 = NewLabel(country, "Label18", QString(), Bold | Blue);
    built.Label19 = NewLabel(country, "Label19", QString(), Bold);
    countryLayout->addWidget(built.Label18);
    countryLayout->addWidget(built.Label19);

    QFrame* bases = NewBevel(page, "Bevel5", Text(kBasesHint));
    auto* basesLayout = new QGridLayout(bases);
    basesLayout->setContentsMargins(Scaled(window, 36), Scaled(window, 6), Scaled(window, 8), Scaled(window, 6));
    basesLayout->setHorizontalSpacing(Scaled(window, 24));
    basesLayout->addWidget(NewLabel(bases, "Label7", Text(kBases), Bold | Blue), 0, 0);
    // Each pair is an object name and its caption. The names do not run in order, so keep each
    // name with its own caption when changing the table.
    const char* headings[][2] = {{"Label17", kAirBases}, {"Label12", kNavalBases}, {"Label13", kSubsBases}};
    const char* totals[] = {"Label14", "Label15", "Label16"};
    // Addresses of the result's fields, so that the loop stores each new label straight into the
    // page it returns. The three tables share one index and must keep the same order.
    QLabel** totalLabels[] = {&built.Label14, &built.Label15, &built.Label16};
    for (int i = 0; i < 3; ++i) {
        // Column 0 belongs to the frame's title, hence i + 1: for i = 0 the air bases heading goes
        // to row 0, column 1, and its total, Label14, right below it in row 1.
        basesLayout->addWidget(NewLabel(bases, headings[i][0], Text(headings[i][1]), Bold), 0, i + 1);
        *totalLabels[i] = NewLabel(bases, totals[i], QString(), Bold);
        basesLayout->addWidget(*totalLabels[i], 1, i + 1);
    }
    // Column 4 is empty and takes the spare width, which keeps the three base columns close
    // together.
    basesLayout->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(window, 16), Scaled(window, 16), Scaled(window, 16), Scaled(window, 16));
    layout->setHorizontalSpacing(Scaled(window, 23));
    layout->setVerticalSpacing(Scaled(window, 15));
    // The grids take the page's height; the frames keep theirs.
    layout->addWidget(stocks, 0, 0, 2, 1);
    // Spans columns 1 and 2, over the factories and the employment frame, and stays at their left
    // edge instead of stretching.
    layout->addWidget(balance, 0, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(factories, 1, 1);
    // Aligned to the top, so the frame keeps its own height beside a factories grid that grows.
    layout->addWidget(employment, 1, 2, Qt::AlignTop);
    layout->addWidget(country, 2, 0);
    layout->addWidget(bases, 2, 1, 1, 2);
    // Column 3 is empty: a wider window adds its space there, to the right of everything.
    layout->setColumnStretch(3, 1);
    return built;
}

NetworkPage BuildNetworkPage(const PageContext& context) {
    QWidget& window = context.window;
    QWidget* page = NewPage(&window);
    QTableView* stocks = context.addGrid(page, GridName::StringGrid6, {90, 81}, true);
    QTableView* balance = context.addGrid(page, GridName::StringGrid7, {94, 75, 74, 69, 66}, true);
    QTableView* factories = context.addGrid(page, GridName::StringGrid8, {94, 83, 83}, true);

    QFrame* chooser = NewBevel(page, "Bevel1", Text(kNetworkHint));
    auto* comboBox1 = new QComboBox(chooser);
    comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The list serves as the box's model and is returned with it, so the names can be filled in
    // later without searching the page for them.
    auto* names = new ChoiceList(comboBox1);
    comboBox1->setModel(names);
    comboBox1->setEditable(false);
    comboBox1->setFont(FixedFont());
    // A floor for the width while the box has no names yet.
    comboBox1->setMinimumWidth(Scaled(window, 185));
    // As wide as its longest name, counted in characters of its fixed font
    // when the main window fills in the names: measuring each of
    // thousands of names would cost a large report's load more than its grids.
    comboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* chooserLayout = new QHBoxLayout(chooser);
    chooserLayout->setContentsMargins(Scaled(window, 40), Scaled(window, 14), Scaled(window, 40), Scaled(window, 14));
    chooserLayout->addWidget(NewLabel(chooser, "Label9", Text(kSelectNetwork), Bold | Blue));
    chooserLayout->addSpacing(Scaled(window, 24));
    chooserLayout->addWidget(comboBox1);
    chooserLayout->addStretch();

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(Scaled(window, 16), Scaled(window, 16), Scaled(window, 16), Scaled(window, 16));
    layout->setHorizontalSpacing(Scaled(window, 31));
    layout->setVerticalSpacing(Scaled(window, 15));
    // The grids take the page's height; the chooser keeps its own.
    layout->addWidget(stocks, 0, 0, 2, 1);
    layout->addWidget(balance, 0, 1, Qt::AlignLeft);
    layout->addWidget(factories, 1, 1, Qt::AlignLeft);
    // Lies below both columns, so the chooser's width does not press on the stocks grid alone.
    layout->addWidget(chooser, 2, 0, 1, 2);
    // As on the national page, an empty last column takes the spare width.
    layout->setColumnStretch(2, 1);
    // The three grids are not in the result; they were made through the caller's own addGrid,
    // under their GridName.
    return {page, comboBox1, names};
}

} // namespace zm::shell
