// Building blocks of the windows: the design's pixel sizes scaled with the font
// in use, the fixed-pitch font that stands for Fixedsys, labels in the design's
// looks, frames with hints and the string grids.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace zm::shell {

class GridModel;
class GridView;

// The design's sizes are for a 13-pixel system font (16 pixels from line to
// line); larger fonts scale them up, smaller ones never below the design.
double DesignScale(const QWidget& widget);
int Scaled(const QWidget& widget, int designPixels);

// Fixedsys: the system's fixed-width font, so that number columns line up.
QFont FixedFont();

enum LabelLook : unsigned { Plain = 0, Bold = 1, Blue = 2, Underlined = 4, Navy = 8, Wrapped = 16, Fixed = 32 };
QLabel* NewLabel(QWidget* parent, const char* objectName, const QString& text, unsigned looks);
// A push button of the object name with the caption (the program's UTF-8 text).
QPushButton* NewButton(QWidget* parent, const char* objectName, const char* caption);

// A frame (bevel); its hint shows as a tooltip over the frame and its labels.
QFrame* NewBevel(QWidget* parent, const char* objectName, const QString& hint = {});

// A string grid on a model, shown through a GridView. `designWidths` are the column widths of the design;
// a grid with `showAllRows` is as high as its rows (the design shows them all),
// the others scroll vertically.
QTableView* NewGrid(QWidget* parent, const char* objectName, GridModel* model, QList<int> designWidths,
                    bool showAllRows);
// The grid's sorted, filtered view of its model.
GridView& ViewOf(const QTableView& grid);
// Takes the sort off: the rows in the order of the report.
void ShowInReportOrder(QTableView& grid);
// Sizes the grid's columns to the design widths, or wider where a text needs it.
void FitGrid(QTableView& grid);

} // namespace zm::shell
