// The five pages of the main window's notebook: each built with its grids,
// labels and frames in the design's layout. The grids go through the main
// window, which keeps them filled from its Pages value.
#pragma once

#include "pages/Pages.h"

#include <QList>

#include <functional>

class QTableView;
class QWidget;

namespace zm::shell {

// Makes one string grid on `page` over `grid` and keeps it refreshed.
using AddGridFunction = std::function<QTableView*(QWidget* page, const char* objectName, const Grid& grid,
                                                  QList<int> designWidths, bool showAllRows)>;

struct PageContext {
    // The parent of the pages; its font scales the design's sizes.
    QWidget& window;
    const Pages& pages;
    AddGridFunction addGrid;
};

QWidget* BuildPartisansPage(const PageContext& context);
// Holds Memo3, the map memo.
QWidget* BuildAicMapPage(const PageContext& context);
QWidget* BuildImdlAdlPage(const PageContext& context);
QWidget* BuildNationalPage(const PageContext& context);
// Holds ComboBox1, the network chooser.
QWidget* BuildNetworkPage(const PageContext& context);

} // namespace zm::shell
