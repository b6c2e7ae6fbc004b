// The filter above a city grid and the pages' presets.
#include "shell/pages/GridFilter.h"

#include "report/TextRules.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/pages/CityPlaces.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <memory>

namespace zm::shell {
namespace {

void AddNetworkPresets(const Pages& pages, const Grid& grid, std::vector<FilterPreset>& presets) {
    auto names = std::make_shared<std::vector<std::set<std::string, std::less<>>>>(NetworkCityNames(pages));
    for (std::size_t n = 0; n < names->size(); ++n) {
        presets.push_back({Text(kInNetwork).arg(DisplayText(pages.ComboBox1.at(n))), [&grid, names, n](int row) {
                               return IsCityRow(grid, row) && (*names)[n].contains(TrimBlanks(grid.Cell(0, row)));
                           }});
    }
}

// The BUILD column of a grid holds one of `builds`.
GridView::RowRule BuildIs(const Grid& grid, int column, std::vector<std::string_view> builds) {
    return [&grid, column, builds = std::move(builds)](int row) {
        const std::string_view build = TrimBlanks(grid.Cell(column, row));
        for (std::string_view wanted : builds) {
            if (build == wanted) return true;
        }
        return false;
    };
}

} // namespace

std::vector<FilterPreset> PartisansPresets(const Pages& pages) {
    const Grid& grid = pages.StringGrid1;
    std::vector<FilterPreset> presets{{Text(kAllCities), {}}};
    presets.push_back({Text(kBuildNotZero), [&grid](int row) {
                           const std::string_view build = TrimBlanks(grid.Cell(3, row));
                           return IsCityRow(grid, row) && !build.empty() && build != "0";
                       }});
    AddNetworkPresets(pages, grid, presets);
    return presets;
}

std::vector<FilterPreset> ImdlAdlPresets(const Pages& pages) {
    const Grid& grid = pages.StringGrid2;
    std::vector<FilterPreset> presets{{Text(kAllCities), {}}};
    presets.push_back({Text(kCanRaiseImdl), BuildIs(grid, 4, {"IMDL"})});
    // Where IMDL can be raised, ADL can be raised instead.
    presets.push_back({Text(kCanRaiseAdl), BuildIs(grid, 4, {"IMDL", "ADL"})});
    AddNetworkPresets(pages, grid, presets);
    return presets;
}

GridFilterBar::GridFilterBar(QWidget* parent, int number, QTableView& grid, MakePresets makePresets)
    : QWidget(parent), grid_(grid), makePresets_(std::move(makePresets)) {
    setObjectName(QStringLiteral("FilterBar%1").arg(number));
    preset_ = new QComboBox(this);
    preset_->setObjectName(QStringLiteral("FilterPreset%1").arg(number));
    preset_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    preset_->setMinimumContentsLength(12);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("FilterText%1").arg(number));
    text_->setPlaceholderText(Text(kFilterPlaceholder));
    text_->setClearButtonEnabled(true);
    QFont plain = font();
    plain.setBold(false);
    preset_->setFont(plain);
    text_->setFont(plain);
    QLabel* caption = NewLabel(this, "", Text(kFilterCaption), Bold);
    caption->setObjectName(QStringLiteral("FilterLabel%1").arg(number));
    caption->setBuddy(preset_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(preset_, 1);
    layout->addWidget(text_, 1);
    connect(preset_, &QComboBox::currentIndexChanged, this, &GridFilterBar::Apply);
    connect(text_, &QLineEdit::textChanged, this, &GridFilterBar::Apply);
    Reset();
}

void GridFilterBar::Reset() {
    presets_ = makePresets_();
    const QSignalBlocker presetBlocker(preset_);
    const QSignalBlocker textBlocker(text_);
    preset_->clear();
    for (const FilterPreset& preset : presets_) preset_->addItem(preset.caption);
    preset_->setCurrentIndex(0);
    text_->clear();
    Apply();
}

void GridFilterBar::ShowAll() {
    {
        const QSignalBlocker presetBlocker(preset_);
        const QSignalBlocker textBlocker(text_);
        preset_->setCurrentIndex(0);
        text_->clear();
    }
    Apply();
}

void GridFilterBar::Apply() {
    const int chosen = preset_->currentIndex();
    GridView& view = ViewOf(grid_);
    view.SetFilter(chosen >= 0 && chosen < static_cast<int>(presets_.size()) ? presets_[chosen].rule
                                                                             : GridView::RowRule(),
                   text_->text());
}

} // namespace zm::shell
