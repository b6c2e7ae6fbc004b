// The filter above a city grid and the pages' presets.
#include "shell/pages/GridFilter.h"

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

// A rule on the city a row shows, as the load recorded it.
template <typename Rule>
GridView::RowRule CityIs(const TurnFacts& facts, bool partisansGrid, Rule rule) {
    return [&facts, partisansGrid, rule](int row) {
        const int city = CityOfRow(facts, partisansGrid, row);
        return city >= 0 && rule(facts.cities[static_cast<std::size_t>(city)]);
    };
}

void AddNetworkPresets(const Pages& pages, const TurnFacts& facts, bool partisansGrid,
                       std::vector<FilterPreset>& presets) {
    for (std::size_t n = 0; n < pages.ComboBox1.size(); ++n) {
        presets.push_back(
            {Text(kInNetwork).arg(DisplayText(pages.ComboBox1.at(n))),
             CityIs(facts, partisansGrid, [n](const CityFacts& city) { return city.network == static_cast<int>(n); })});
    }
}

} // namespace

std::vector<FilterPreset> PartisansPresets(const Pages& pages, const TurnFacts& facts) {
    std::vector<FilterPreset> presets{{Text(kAllCities), {}}};
    presets.push_back(
        {Text(kBuildNotZero), CityIs(facts, true, [](const CityFacts& city) { return city.build != 0; })});
    AddNetworkPresets(pages, facts, true, presets);
    return presets;
}

std::vector<FilterPreset> ImdlAdlPresets(const Pages& pages, const TurnFacts& facts) {
    std::vector<FilterPreset> presets{{Text(kAllCities), {}}};
    presets.push_back(
        {Text(kCanRaiseImdl), CityIs(facts, false, [](const CityFacts& city) { return city.canRaiseImdl; })});
    // Where IMDL can be raised, ADL can be raised instead.
    presets.push_back({Text(kCanRaiseAdl), CityIs(facts, false, [](const CityFacts& city) {
                           return city.canRaiseImdl || city.canRaiseAdl;
                       })});
    AddNetworkPresets(pages, facts, false, presets);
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
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(presets_.size()));
    for (const FilterPreset& preset : presets_) captions << preset.caption;
    preset_->addItems(captions); // in one go: a preset a network, thousands in a large report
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
