// Labels, frames and grids in the design's looks.
#include "shell/common/PageWidgets.h"

#include "shell/common/DisplayText.h"
#include "shell/common/GridModel.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <cmath>

namespace zm::shell {
namespace {

// Builds the labels, buttons, frames and tables of the windows and sizes them from the font in
// use. NewGrid stores the design widths and the row mode on the table as dynamic properties under
// these two names, and FitGrid reads them back, so a table can be fitted again later from its own
// state. ViewOf, and FitGrid through it, rely on the GridView that NewGrid sets as the table's
// model.
constexpr const char* kDesignWidths = "zmDesignWidths";
constexpr const char* kShowAllRows = "zmShowAllRows";
// Fixedsys draws eight pixels per character.
constexpr double kFixedsysCharWidth = 8.0;

} // namespace

// The font's line height over the design's 16 pixels, held at 1.0 or more: a 24-pixel line gives
// 1.5, a 12-pixel line still 1.0.
double DesignScale(const QWidget& widget) { return std::max(1.0, QFontMetricsF(widget.font()).height() / 16.0); }

// Rounds to the nearest pixel: 27 design pixels at a scale of 1.25 are 33.75 and give 34.
int Scaled(const QWidget& widget, int designPixels) {
    return static_cast<int>(std::lround(designPixels * DesignScale(widget)));
}

QFont FixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

QPushButton* NewButton(QWidget* parent, const char* objectName, const char* caption) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

QLabel* NewLabel(QWidget* parent, const char* objectName, const QString& text, unsigned looks) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    // Shows markup characters in the text as they are; by default a QLabel guesses whether its
    // text is rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = (looks & Fixed) != 0 ? FixedFont() : label->font();
    // Bold and underline are set both ways, so a label in a bold dialog is bold only if its looks
    // say so.
    font.setBold((looks & Bold) != 0);
    font.setUnderline((looks & Underlined) != 0);
    label->setFont(font);
    if ((looks & (Blue | Navy)) != 0) {
        QPalette palette = label->palette();
        // Navy wins where both colour bits are set.
        palette.setColor(QPalette::WindowText, (looks & Navy) != 0 ? QColor(0, 0, 128) : QColor(0, 0, 255));
        label->setPalette(palette);
    }
    label->setWordWrap((looks & Wrapped) != 0);
    return label;
}

QFrame* NewBevel(QWidget* parent, const char* objectName, const QString& hint) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    if (!hint.isEmpty()) frame->setToolTip(hint);
    return frame;
}

QTableView* NewGrid(QWidget* parent, const char* objectName, GridModel* model, QList<int> designWidths,
                    bool showAllRows) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->setModel(new GridView(model, grid));
    grid->setFont(FixedFont());
    grid->horizontalHeader()->setFont(FixedFont());
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a heading sorts up, a second down, a third back to report order.
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->horizontalHeader()->setSortIndicatorClearable(true);
    // Must come before sorting is enabled: setSortingEnabled(true) sorts at once by the column the
    // indicator names, and -1 names none.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Four pixels over the font's height, so a 16-pixel font gives rows of 20. FitGrid multiplies
    // this same size by the row count.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(FixedFont()).height() + 4);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the cursor keys move among the cells.
    grid->setTabKeyNavigation(false);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(showAllRows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    // Both properties must be in place before the FitGrid call below, which reads them.
    grid->setProperty(kDesignWidths, QVariant::fromValue(designWidths));
    grid->setProperty(kShowAllRows, showAllRows);
    grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FitGrid(*grid);
    return grid;
}

// The grid must be one from NewGrid: the cast does not test the model's type.
GridView& ViewOf(const QTableView& grid) { return *static_cast<GridView*>(grid.model()); }

// Column -1 stands for no sort column. The first call clears the arrow in the heading, the second
// asks the view directly, so the order does not depend on the header signalling a change.
void ShowInReportOrder(QTableView& grid) {
    grid.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid.model()->sort(-1);
}

// Takes texts and row count from the source model behind the view, so the view's sorting and
// filtering do not enter into the sizes. Call it again when the texts or the font change.
void FitGrid(QTableView& grid) {
    const GridModel* model = &ViewOf(grid).Source();
    const QList<int> designWidths = grid.property(kDesignWidths).value<QList<int>>();
    const QStringList longest = model->LongestTexts();
    // The cells' own font: the grid's fixed font as the page resolves it.
    const QFontMetricsF metrics(grid.font());
    const double charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    // The item view's text margins on both sides, and the grid line.
    const int padding = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 4;
    int total = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        // A column beyond the end of the list counts as 100 design pixels wide.
        const int design = c < designWidths.size() ? designWidths[c] : 100;
        // The wider of design and content wins. With 10-pixel digits a design width of 80 becomes
        // 100; a longest text of 110 with 12 of padding needs 122, so the column gets 122.
        const int width = std::max(static_cast<int>(std::ceil(design * charWidth / kFixedsysCharWidth)),
                                   static_cast<int>(std::ceil(metrics.horizontalAdvance(longest.value(c)))) + padding);
        grid.setColumnWidth(c, width);
        total += width;
    }
    const int frame = 2 * grid.frameWidth();
    const bool showAllRows = grid.property(kShowAllRows).toBool();
    // Room for the vertical scroll bar is kept only where NewGrid leaves it always on.
    const int scrollBar = showAllRows ? 0 : grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    grid.setMinimumWidth(total + frame + scrollBar);
    if (showAllRows) {
        // Never shorter than its rows, and taller with the page as the city grids are.
        const int rows = model->rowCount() * grid.verticalHeader()->defaultSectionSize();
        grid.setMinimumHeight(frame + grid.horizontalHeader()->sizeHint().height() + rows);
        // Equal to the minimum width set above, as no scroll bar is counted in this mode: the
        // width is fixed and only the height can grow.
        grid.setMaximumWidth(total + frame);
    }
}

} // namespace zm::shell
