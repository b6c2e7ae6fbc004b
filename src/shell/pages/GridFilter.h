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
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableView;

namespace zm::shell {

class ChoiceList;

struct FilterPreset {
    QString caption;
    GridView::RowRule rule; // empty: every row
};

// A grid's presets: the page's own first, then "In network N" for each network
// of the loaded report, whose caption and rule are made when asked for.
class FilterPresets {
public:
    FilterPresets(std::vector<FilterPreset> own, const Pages& pages, const TurnFacts& facts, bool partisansGrid);

    int Count() const;
    // "" and an empty rule past the end.
    QString Caption(int index) const;
    GridView::RowRule Rule(int index) const;

private:
    std::vector<FilterPreset> own_;
    const Pages& pages_;
    const TurnFacts& facts_;
    bool partisansGrid_;
};

// The Partisans page's presets and the IMDL & ADL page's.
FilterPresets PartisansPresets(const Pages& pages, const TurnFacts& facts);
FilterPresets ImdlAdlPresets(const Pages& pages, const TurnFacts& facts);

class GridFilterBar final : public QWidget {
    Q_OBJECT

public:
    using MakePresets = std::function<FilterPresets()>;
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
    std::optional<FilterPresets> presets_;
    ChoiceList* captions_;
    QComboBox* preset_;
    QLineEdit* text_;
};

} // namespace zm::shell
