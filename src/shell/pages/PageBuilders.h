// The five pages of the main window's notebook: each built with its grids,
// labels and frames in the design's layout. The grids go through the main
// window, which keeps them filled from its Pages value; each builder hands
// back the controls the window fills and reads.
#pragma once

#include "facts/TurnFacts.h"
#include "pages/Pages.h"

#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace zm::shell {

class ChoiceList;

// Makes the view of one of the pages' grids on `page` and keeps it refreshed.
using AddGridFunction =
    std::function<QTableView*(QWidget* page, GridName grid, QList<int> designWidths, bool showAllRows)>;

struct PageContext {
    // The parent of the pages; its font scales the design's sizes.
    QWidget& window;
    const Pages& pages;
    const TurnFacts& facts; // the rows' cities, for the filters
    AddGridFunction addGrid;
};

class GridFilterBar;

struct PartisansPage {
    QWidget* page;
    QTableView* StringGrid1;
    GridFilterBar* FilterBar1;
    QLabel* Label22; // the security training level
};

struct AicMapPage {
    QWidget* page;
    QPlainTextEdit* Memo3; // the map memo
};

struct ImdlAdlPage {
    QWidget* page;
    QTableView* StringGrid2;
    GridFilterBar* FilterBar2;
};

struct NationalPage {
    QWidget* page;
    // Employment, the country and the bases.
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
};

struct NetworkPage {
    QWidget* page;
    QComboBox* ComboBox1; // the network chooser
    ChoiceList* names;    // its list, the report's network names
};

PartisansPage BuildPartisansPage(const PageContext& context);
AicMapPage BuildAicMapPage(const PageContext& context);
ImdlAdlPage BuildImdlAdlPage(const PageContext& context);
NationalPage BuildNationalPage(const PageContext& context);
NetworkPage BuildNetworkPage(const PageContext& context);

} // namespace zm::shell
