// The Changes page.
#include "shell/changes/ChangesPage.h"

#include "compare/ChangesText.h"
#include "facts/FigureCatalogue.h"
#include "shell/changes/ChangesModel.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/common/ReportBanner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zm::shell {
namespace {

// Column widths from the first rows only: a table of every field of 30,000
// cities would otherwise be measured row by row.
constexpr int kMeasuredRows = 400;

// The view does not take ownership of the model, so the caller must give the model a parent of its
// own.
QTableView* NewTable(QWidget* parent, const char* objectName, ChangesModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setModel(model);
    view->setFont(FixedFont());
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // One fixed height for the rows, taken from the font, saves measuring them.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + Scaled(*view, 4));
    // Bounds how many rows resizeColumnsToContents looks at when ShowCount calls it.
    view->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    // In the report's order until the user clicks a heading.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the current indicator, so the indicator has to be at
    // -1 before this line.
    view->setSortingEnabled(true);
    return view;
}

// Keeps a view and not a copy: the text must outlive the cell.
ChangeCell TextCell(std::string_view text) { return {text, std::nullopt, false}; }
ChangeCell FigureCell(Figure value, bool withSign = false) { return {{}, value, withSign}; }

// Earlier, later and difference; a text field (the AIC link) has no difference.
ChangeCell ChangeCellOf(const FieldChange& change, int column) {
    if (change.IsText()) {
        if (column == 0) return TextCell(change.text->from);
        return TextCell(column == 1 ? std::string_view(change.text->to) : std::string_view());
    }
    if (column == 0) return FigureCell(change.from);
    if (column == 1) return FigureCell(change.to);
    return FigureCell(change.Difference(), true);
}

// Flattens items and their fields into one table row per field. Two cities with 2 and 1 changed
// fields give (0,0), (0,1), (1,0); an item without fields gets no row.
template <typename NamedChange>
std::vector<std::pair<int, int>> FieldRows(const std::vector<NamedChange>& changes) {
    std::vector<std::pair<int, int>> rows;
    for (std::size_t item = 0; item < changes.size(); ++item) {
        for (std::size_t field = 0; field < changes[item].fields.size(); ++field) {
            rows.emplace_back(static_cast<int>(item), static_cast<int>(field));
        }
    }
    return rows;
}

// A row a name and field: the name, the field, then earlier, later, difference.
template <typename NamedChange>
ChangesModel::CellOf FieldCells(const std::vector<NamedChange>& changes, const std::vector<std::pair<int, int>>& rows) {
    // Captures both vectors by reference, so they must stay in place while the model holds this
    // function. Fill passes a member of the page and a vector inside comparison_ for that reason.
    return [&changes, &rows](int row, int column) {
        const auto [item, field] = rows[static_cast<std::size_t>(row)];
        const NamedChange& change = changes[static_cast<std::size_t>(item)];
        if (column == 0) return TextCell(change.name);
        const FieldChange& fieldChange = change.fields[static_cast<std::size_t>(field)];
        if (column == 1) return TextCell(fieldChange.field);
        // Table columns 2, 3 and 4 become 0, 1 and 2: earlier, later and difference.
        return ChangeCellOf(fieldChange, column - 2);
    };
}

// The names are referenced, not copied, under the same rule as in FieldCells.
ChangesModel::CellOf NameCells(const std::vector<std::string>& names) {
    return [&names](int row, int) { return TextCell(names[static_cast<std::size_t>(row)]); };
}

QString Count(std::size_t count) { return QString::number(static_cast<qulonglong>(count)); }

} // namespace

// Creates the sections first, because the search field and the kind box are placed inside the
// changed cities' section, and the splitters then arrange the finished boxes. The tables stay
// empty until Show hands over a comparison.
ChangesPage::ChangesPage(QWidget* parent, std::function<void(const std::string&)> goToCity)
    : QWidget(parent), goToCity_(std::move(goToCity)) {
    setObjectName(QStringLiteral("ChangesPage"));
    const QStringList fields = {Text("Field"), Text("Earlier"), Text("Later"), Text("Difference")};
    AddSection(kCitiesGained, "CitiesGained", "Cities gained", {Text("City")});
    AddSection(kCitiesLost, "CitiesLost", "Cities lost", {Text("City")});
    AddSection(kChangedCities, "ChangedCities", "Changed cities", QStringList{Text("City")} + fields);
    AddSection(kRecommendations, "Recommendations", "Recommendations not followed",
               {Text("City"), Text("Check"), Text("Expected"), Text("Actual")});
    AddSection(kNational, "NationalChanges", "National changes",
               {Text("Item"), Text("Earlier"), Text("Later"), Text("Difference")});
    AddSection(kNetworksGained, "NetworksGained", "Networks gained", {Text("Network")});
    AddSection(kNetworksLost, "NetworksLost", "Networks lost", {Text("Network")});
    AddSection(kChangedNetworks, "ChangedNetworks", "Changed networks", QStringList{Text("Network")} + fields);
    AddSection(kProjection, "ProjectedAgainstActual", "Projected against actual",
               {Text("Stock"), Text("Projected"), Text("Actual"), Text("Difference")});

    banner_ = new ReportBanner(this);
    turns_ = NewLabel(this, "ChangesTurns", QString(), Bold | Blue | Wrapped);
    // Narrows the changed cities to those whose name holds the text typed.
    find_ = new QLineEdit(sections_[kChangedCities].box);
    find_->setObjectName(QStringLiteral("ChangesFind"));
    find_->setPlaceholderText(Text("Show only the cities whose name holds..."));
    find_->setClearButtonEnabled(true);
    connect(find_, &QLineEdit::textChanged, this, &ChangesPage::Find);
    // And to one kind of field: a turn's stock movements need not drown its few level changes.
    kind_ = new QComboBox(sections_[kChangedCities].box);
    kind_->setObjectName(QStringLiteral("ChangesKind"));
    // Narrow casts the chosen index to FieldKind, so the entries must stand in the order of that
    // type's values.
    kind_->addItems({Text(kAllFields), Text(kLevelsAndTroops), Text(kStockFields), Text(kFactoryFields)});
    // Connected after the entries are added, since the first one added becomes current and would
    // already call Narrow.
    connect(kind_, &QComboBox::currentIndexChanged, this, &ChangesPage::Narrow);
    auto* narrowing = new QHBoxLayout;
    narrowing->addWidget(find_, 1);
    narrowing->addWidget(kind_);
    // Position 1 lies between the heading and the table. The cast relies on AddSection having
    // given the box a QVBoxLayout.
    static_cast<QVBoxLayout*>(sections_[kChangedCities].box->layout())->insertLayout(1, narrowing);
    // A double-click on a city's row shows the city on the pages.
    for (SectionId id : {kCitiesGained, kChangedCities, kRecommendations}) {
        // The section id is captured because a row number means something different in each table;
        // GoToCityOfRow handles these same three ids.
        connect(sections_[id].view, &QTableView::doubleClicked, this,
                [this, id](const QModelIndex& index) { GoToCityOfRow(id, index.row()); });
    }

    // Splitters, so that the player gives the room to the section being read.
    auto* lists = new QSplitter(Qt::Horizontal);
    for (SectionId id : {kCitiesGained, kCitiesLost, kNetworksGained, kNetworksLost})
        lists->addWidget(sections_[id].box);
    auto* side = new QSplitter(Qt::Vertical);
    for (SectionId id : {kRecommendations, kNational, kProjection}) side->addWidget(sections_[id].box);
    auto* middle = new QSplitter(Qt::Horizontal);
    middle->addWidget(sections_[kChangedCities].box);
    middle->addWidget(side);
    // Spare width is shared 3 to 2 between the changed cities and the side column.
    middle->setStretchFactor(0, 3);
    middle->setStretchFactor(1, 2);
    auto* all = new QSplitter(Qt::Vertical);
    all->addWidget(lists);
    all->addWidget(middle);
    all->addWidget(sections_[kChangedNetworks].box);
    all->setStretchFactor(0, 1);
    // The middle part takes three fifths of the spare height, the lists above and the networks
    // below one fifth each.
    all->setStretchFactor(1, 3);
    all->setStretchFactor(2, 1);

    auto* layout = new QVBoxLayout(this);
    const int margin = Scaled(*this, 8);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(banner_);
    layout->addWidget(turns_);
    layout->addWidget(all, 1);
}

// Fills the slot of one id with a box holding a heading above a table. The bare title is kept
// because ShowCount writes the heading anew with each count.
void ChangesPage::AddSection(SectionId id, const char* objectName, const char* title, const QStringList& headings) {
    Section& section = sections_[id];
    section.box = new QWidget(this);
    section.title = title;
    section.heading = NewLabel(section.box, "", Text(title), Bold | Blue);
    section.heading->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Heading"));
    // Owned by the page, as the view does not own its model.
    section.model = new ChangesModel(headings, this);
    section.view = NewTable(section.box, objectName, section.model);
    auto* layout = new QVBoxLayout(section.box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section.heading);
    layout->addWidget(section.view, 1);
}

// Replaces the comparison between the start and end of a reset of the models: BeginChange on the
// sections, then the new data, then Fill, which calls EndChange for them. A section that Fill left
// out would stay in an unfinished reset.
void ChangesPage::Show(TurnComparison comparison, QTabWidget& notebook, const QString& caption,
                       std::size_t errorWarnings) {
    // The tables read the comparison: they let go of the old one first.
    for (Section& section : sections_) section.model->BeginChange();
    // The cell functions still held by the models refer into comparison_, so this must not happen
    // outside the reset.
    comparison_ = std::move(comparison);
    const auto& warnings = comparison_->warnings;
    // The leading errorWarnings entries go to the banner. The count is capped at the list's size,
    // so 3 with two warnings takes two and the range stays valid.
    banner_->ShowErrors(
        {warnings.begin(), warnings.begin() + static_cast<std::ptrdiff_t>(std::min(errorWarnings, warnings.size()))});
    Fill(*comparison_);
    // The name typed and the kind chosen keep narrowing the changed cities.
    Find(find_->text());
    // The page is added as a tab if it is not there yet; a second comparison reuses the tab, which
    // keeps its first caption.
    if (notebook.indexOf(this) < 0) notebook.addTab(this, caption);
    notebook.setCurrentWidget(this);
}

// Takes the page out of the notebook and empties it. The page object itself stays, so a later Show
// can add it again.
void ChangesPage::Clear(QTabWidget& notebook) {
    if (const int tab = notebook.indexOf(this); tab >= 0) notebook.removeTab(tab);
    hide();
    // The models are put into reset before the comparison and the row lists go, since their cell
    // functions and the city filter refer to them.
    for (Section& section : sections_) section.model->BeginChange();
    comparison_.reset();
    cityRows_.clear();
    networkRows_.clear();
    cityFound_.clear();
    // Empty cell functions replace the old ones, so nothing refers to the released comparison any
    // more.
    for (Section& section : sections_) section.model->EndChange(0, {});
}

// A name without a dot is taken whole, as find then gives npos. A field that is neither a stock
// nor one of the two factory fields counts among levels and troops.
ChangesPage::FieldKind ChangesPage::KindOf(std::string_view field) {
    // The catalogue's field before its item: "stock.HVY" is a stock.
    const std::string_view name = field.substr(0, field.find('.'));
    if (name == FieldName(FigureField::Stock)) return FieldKind::Stocks;
    if (name == FieldName(FigureField::Factories) || name == FieldName(FigureField::FactoryProduction))
        return FieldKind::Factories;
    return FieldKind::LevelsAndTroops;
}

// Records for each changed city whether its name matches, then lets Narrow apply it. An empty
// cityFound_ stands for no search by name, which is how Narrow reads it.
void ChangesPage::Find(const QString& text) {
    // Each city's name is read once, not once for each of its fields.
    cityFound_.clear();
    if (!text.isEmpty() && comparison_) {
        const std::vector<CityChange>& cities = comparison_->citiesChanged;
        cityFound_.assign(cities.size(), false);
        for (std::size_t city = 0; city < cities.size(); ++city) {
            // Compares the converted display text, so that accented letters match what the user
            // types.
            cityFound_[city] = DisplayText(cities[city].name).contains(text, Qt::CaseInsensitive);
        }
    }
    Narrow();
}

// Combines the name search and the kind of field into one filter; a row must pass both. It ends by
// updating the heading, so the count follows the rows shown.
void ChangesPage::Narrow() {
    ChangesModel& model = *sections_[kChangedCities].model;
    // A combo box without a selection reports -1, which is treated as the first entry.
    const auto kind = static_cast<FieldKind>(std::max(0, kind_->currentIndex()));
    if (!comparison_ || (cityFound_.empty() && kind == FieldKind::All)) {
        // With nothing to narrow by, the model gets no filter and need not call one for each row.
        model.Narrow(nullptr);
    } else {
        // The model passes row numbers of the unsorted table, which is what cityRows_ is indexed
        // by. EndChange drops this filter, so it does not meet the rows of a later comparison.
        model.Narrow([this, kind](int row) {
            const auto [city, field] = cityRows_[static_cast<std::size_t>(row)];
            // The name is tested first, as it costs one lookup, while KindOf has to take the
            // field's name apart.
            if (!cityFound_.empty() && !cityFound_[static_cast<std::size_t>(city)]) return false;
            const FieldChange& change =
                comparison_->citiesChanged[static_cast<std::size_t>(city)].fields[static_cast<std::size_t>(field)];
            return kind == FieldKind::All || KindOf(change.field) == kind;
        });
    }
    CountChangedCities();
}

// Counts the different cities among the rows shown. Sorting can separate the rows of one city, so
// comparing neighbours would not do: rows of cities 0, 1, 0 give 2 cities and 3 fields.
void ChangesPage::CountChangedCities() {
    const ChangesModel& model = *sections_[kChangedCities].model;
    std::vector<bool> counted(comparison_ ? comparison_->citiesChanged.size() : 0, false);
    std::size_t cities = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        // From the shown row to the source row, and from there to the city's index.
        const int city = cityRows_[static_cast<std::size_t>(model.SourceRow(row))].first;
        if (!counted[static_cast<std::size_t>(city)]) {
            counted[static_cast<std::size_t>(city)] = true;
            ++cities;
        }
    }
    ShowCount(kChangedCities,
              Count(cities) + Text(" cities, ") + Count(static_cast<std::size_t>(model.rowCount())) + Text(" fields"));
}

// Looks up the name of the city behind a double-clicked row and hands it to the callback given to
// the constructor.
void ChangesPage::GoToCityOfRow(SectionId id, int shownRow) {
    if (!comparison_ || !goToCity_ || shownRow < 0) return;
    // After sorting or narrowing, the row clicked differs from the row in the comparison, so it is
    // translated first.
    const int row = sections_[id].model->SourceRow(shownRow);
    const TurnComparison& shown = *comparison_;
    switch (id) {
    case kCitiesGained: goToCity_(shown.citiesGained[static_cast<std::size_t>(row)]); break;
    case kChangedCities:
        // A row here is one field of a city, so the city's index comes from cityRows_ and not from
        // the row itself.
        goToCity_(shown.citiesChanged[static_cast<std::size_t>(cityRows_[static_cast<std::size_t>(row)].first)].name);
        break;
    case kRecommendations: goToCity_(shown.recommendations[static_cast<std::size_t>(row)].name); break;
    default: break;
    }
}

// Must be called after the section's EndChange, because the column widths are measured from the
// cells the model then holds.
void ChangesPage::ShowCount(SectionId id, const QString& count) {
    Section& section = sections_[id];
    section.heading->setText(Text(section.title) + QStringLiteral(" (") + count + QStringLiteral(")"));
    section.view->resizeColumnsToContents();
}

// Hands the comparison's parts to the tables, ending the resets that Show began. The cell
// functions keep references into the argument, so it must be the page's own comparison_ and not a
// temporary.
void ChangesPage::Fill(const TurnComparison& shown) {
    QStringList turns{DisplayText(ComparedTurnsText(shown))};
    for (const std::string& warning : shown.warnings) turns << Text("Warning: ") + DisplayText(warning);
    // The same report twice (or two copies of one turn): nothing is a change.
    if (shown.from.turn && shown.to.turn && *shown.from.turn == *shown.to.turn) {
        turns << Text(shown.Empty() ? kSameTurnNothingChanged : kSameTurn);
    }
    turns_->setText(turns.join(QLatin1Char('\n')));

    const std::pair<SectionId, const std::vector<std::string>*> lists[] = {{kCitiesGained, &shown.citiesGained},
                                                                           {kCitiesLost, &shown.citiesLost},
                                                                           {kNetworksGained, &shown.networksGained},
                                                                           {kNetworksLost, &shown.networksLost}};
    for (const auto& [id, names] : lists) {
        // Refers to the vector inside the comparison and not to the local array of pointers, which
        // is gone when Fill returns.
        sections_[id].model->EndChange(static_cast<int>(names->size()), NameCells(*names));
        ShowCount(id, Count(names->size()));
    }

    // Filled before EndChange, which may already read cells through these pairs when a sort column
    // is set.
    cityRows_ = FieldRows(shown.citiesChanged);
    // No count is written here; Show calls Find next, and that ends in CountChangedCities.
    sections_[kChangedCities].model->EndChange(static_cast<int>(cityRows_.size()),
                                               FieldCells(shown.citiesChanged, cityRows_));

    networkRows_ = FieldRows(shown.networksChanged);
    sections_[kChangedNetworks].model->EndChange(static_cast<int>(networkRows_.size()),
                                                 FieldCells(shown.networksChanged, networkRows_));
    // Counts networks and table rows separately: one network with three changed fields reads as 1
    // and 3.
    ShowCount(kChangedNetworks,
              Count(shown.networksChanged.size()) + Text(" networks, ") + Count(networkRows_.size()) + Text(" fields"));

    sections_[kRecommendations].model->EndChange(
        static_cast<int>(shown.recommendations.size()), [&missed = shown.recommendations](int row, int column) {
            const MissedRecommendation& item = missed[static_cast<std::size_t>(row)];
            if (column == 0) return TextCell(item.name);
            if (column == 1) return TextCell(item.kind);
            // Columns 2 and 3 both carry a sign, as expected and actual are shown as changes.
            return FigureCell(column == 2 ? item.expected : item.actual, true);
        });
    ShowCount(kRecommendations, Count(shown.recommendations.size()));

    sections_[kNational].model->EndChange(
        static_cast<int>(shown.national.size()), [&national = shown.national](int row, int column) {
            const FieldChange& change = national[static_cast<std::size_t>(row)];
            // Column 0 is the item's name, so columns 1 to 3 shift down to earlier, later and
            // difference.
            return column == 0 ? TextCell(change.field) : ChangeCellOf(change, column - 1);
        });
    ShowCount(kNational, Count(shown.national.size()));

    sections_[kProjection].model->EndChange(
        static_cast<int>(shown.projection.size()), [&stocks = shown.projection](int row, int column) {
            const ProjectedStock& stock = stocks[static_cast<std::size_t>(row)];
            if (column == 0) return TextCell(stock.figure);
            if (column == 1) return FigureCell(stock.projected);
            // The last column is worked out when the cell is read and is the one shown with a
            // sign.
            return column == 2 ? FigureCell(stock.actual) : FigureCell(stock.Difference(), true);
        });
    ShowCount(kProjection, Count(shown.projection.size()));
}

} // namespace zm::shell
