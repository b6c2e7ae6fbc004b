// The filter above a city grid and the pages' presets.
#include "shell/pages/GridFilter.h"

#include "shell/common/ChoiceList.h"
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
    // The rule keeps a reference to the facts themselves, so it outlives this call but not the
    // facts.
    return [&facts, partisansGrid, rule](int row) {
        const int city = CityOfRow(facts, partisansGrid, row);
        // A row without a city gives -1 and fails the rule; the test comes first because -1 cast
        // to size_t would index far past the end.
        return city >= 0 && rule(facts.cities[static_cast<std::size_t>(city)]);
    };
}

} // namespace

FilterPresets::FilterPresets(std::vector<FilterPreset> own, const Pages& pages, const TurnFacts& facts,
                             bool partisansGrid)
    : own_(std::move(own)), pages_(pages), facts_(facts), partisansGrid_(partisansGrid) {}

// Counted afresh from ComboBox1 at each call, so the total follows the pages as they are now.
int FilterPresets::Count() const { return static_cast<int>(own_.size() + pages_.ComboBox1.size()); }

QString FilterPresets::Caption(int index) const {
    if (index < 0 || index >= Count()) return {};
    const auto at = static_cast<std::size_t>(index);
    if (at < own_.size()) return own_[at].caption;
    // Indexes past the page's own presets run on into the networks: with 2 own presets, index 5 is
    // ComboBox1[3].
    return Text(kInNetwork).arg(DisplayText(pages_.ComboBox1[at - own_.size()]));
}

GridView::RowRule FilterPresets::Rule(int index) const {
    if (index < 0 || index >= Count()) return {};
    const auto at = static_cast<std::size_t>(index);
    if (at < own_.size()) return own_[at].rule;
    // The same offset as in Caption, so a caption and its rule name the same network. This relies
    // on CityFacts::network counting in the order of ComboBox1.
    const int network = static_cast<int>(at - own_.size());
    return CityIs(facts_, partisansGrid_, [network](const CityFacts& city) { return city.network == network; });
}

FilterPresets PartisansPresets(const Pages& pages, const TurnFacts& facts) {
    // The preset without a rule must stay first: Reset and ShowAll choose index 0 to show every
    // row.
    std::vector<FilterPreset> own{{Text(kAllCities), {}}};
    own.push_back({Text(kBuildNotZero), CityIs(facts, true, [](const CityFacts& city) { return city.build != 0; })});
    return {std::move(own), pages, facts, true};
}

FilterPresets ImdlAdlPresets(const Pages& pages, const TurnFacts& facts) {
    std::vector<FilterPreset> own{{Text(kAllCities), {}}};
    // The false here and in the return picks the rows of the IMDL & ADL grid; both must agree, or
    // the own presets and the network presets would look up different cities.
    own.push_back({Text(kCanRaiseImdl), CityIs(facts, false, [](const CityFacts& city) { return city.canRaiseImdl; })});
    // Where IMDL can be raised, ADL can be raised instead.
    own.push_back({Text(kCanRaiseAdl),
                   CityIs(facts, false, [](const CityFacts& city) { return city.canRaiseImdl || city.canRaiseAdl; })});
    return {std::move(own), pages, facts, false};
}

// Reset comes last because it fills the widgets made before it, and it calls makePresets at once,
// so what that reads must be ready when the bar is built.
GridFilterBar::GridFilterBar(QWidget* parent, int number, QTableView& grid, MakePresets makePresets)
    : QWidget(parent), grid_(grid), makePresets_(std::move(makePresets)) {
    setObjectName(QStringLiteral("FilterBar%1").arg(number));
    preset_ = new QComboBox(this);
    captions_ = new ChoiceList(preset_);
    preset_->setModel(captions_);
    preset_->setObjectName(QStringLiteral("FilterPreset%1").arg(number));
    // The width comes from a fixed count of 12 characters, so the box need not measure the caption
    // of each network.
    preset_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    preset_->setMinimumContentsLength(12);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("FilterText%1").arg(number));
    text_->setPlaceholderText(Text(kFilterPlaceholder));
    text_->setClearButtonEnabled(true);
    // The bar would otherwise inherit the page's bold font in its fields.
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
    // Made in place, since FilterPresets holds references and can't be assigned. It comes before
    // the captions are reset, as their function reads the new presets.
    presets_.emplace(makePresets_());
    // Without the blockers, the index and the text changing would each run Apply on a half-reset
    // filter.
    const QSignalBlocker presetBlocker(preset_);
    const QSignalBlocker textBlocker(text_);
    // A preset a network, thousands in a large report: their captions are made as the list shows them.
    captions_->Reset(presets_->Count(), [&presets = *presets_](int row) { return presets.Caption(row); });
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
    // An index of -1, when nothing is chosen, gets an empty rule, so only the text filters.
    const int chosen = preset_->currentIndex();
    GridView& view = ViewOf(grid_);
    view.SetFilter(presets_->Rule(chosen), text_->text());
}

} // namespace zm::shell
