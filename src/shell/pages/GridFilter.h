// The filter above a city grid: a choice of presets ("BUILD not 0", "Can raise
// IMDL", "In network N" ...) and a part of the city name. It changes only
// which rows the grid's view shows; the Pages the reports print keep every row.
#pragma once

#include "facts/TurnFacts.h"
#include "pages/Pages.h"
#include "shell/common/GridModel.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableView;

namespace zm::shell {

struct FilterPreset {
    QString caption;
    GridView::RowRule rule; // empty: every row
};

// The Partisans page's presets and the IMDL & ADL page's, each with one
// "In network" entry per network of the loaded report.
std::vector<FilterPreset> PartisansPresets(const Pages& pages, const TurnFacts& facts);
std::vector<FilterPreset> ImdlAdlPresets(const Pages& pages, const TurnFacts& facts);

class GridFilterBar final : public QWidget {
    Q_OBJECT

public:
    using MakePresets = std::function<std::vector<FilterPreset>()>;
    // `number` names the controls: FilterPreset<number>, FilterText<number>.
    GridFilterBar(QWidget* parent, int number, QTableView& grid, MakePresets makePresets);

    // A new report: the presets made anew, the filter off.
    void Reset();
    // Every row shown again (Find goes to a row the filter hides).
    void ShowAll();

private:
    void Apply();

    QTableView& grid_;
    MakePresets makePresets_;
    std::vector<FilterPreset> presets_;
    QComboBox* preset_;
    QLineEdit* text_;
};

} // namespace zm::shell
