// The Changes page, shown after the five once the loaded report has been
// compared with an earlier turn: a line naming the two turns (and any warning),
// the cities and networks gained and lost, the changed cities in a sortable
// table (a row a city and field, with earlier, later and difference) that can
// be narrowed to the cities whose name holds a text, the recommendations not
// followed, the national and network changes, and every stock as the earlier
// turn projected it (stock + result) against the later report. It keeps the comparison it
// shows, for its tables and for the printed Changes report.
#pragma once

#include "compare/TurnComparison.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace zm::shell {

class ChangesModel;
class ReportBanner;

class ChangesPage final : public QWidget {
    Q_OBJECT

public:
    // `goToCity` shows a city (by its name as the later report prints it) on the pages.
    ChangesPage(QWidget* parent, std::function<void(const std::string&)> goToCity);

    // Shows this comparison in place of the one before, the page added to the
    // notebook after the five the first time, and brought to the front.
    // The first `errorWarnings` of its warnings are the compared reports'
    // errors: a banner above the page says them too.
    void Show(TurnComparison comparison, QTabWidget& notebook, const QString& caption, std::size_t errorWarnings = 0);
    const TurnComparison* Comparison() const { return comparison_ ? &*comparison_ : nullptr; }
    // Another report was opened: the comparison is let go and the page leaves the notebook.
    void Clear(QTabWidget& notebook);

private:
    enum SectionId {
        kCitiesGained,
        kCitiesLost,
        kChangedCities,
        kRecommendations,
        kNational,
        kNetworksGained,
        kNetworksLost,
        kChangedNetworks,
        kProjection,
        kSections
    };
    // A heading (its title and how many) and the table.
    struct Section {
        QWidget* box = nullptr;
        QLabel* heading = nullptr;
        const char* title = "";
        ChangesModel* model = nullptr;
        QTableView* view = nullptr;
    };
    void AddSection(SectionId id, const char* objectName, const char* title, const QStringList& headings);
    void Fill(const TurnComparison& shown);
    void ShowCount(SectionId id, const QString& count);
    // The kinds of field the changed cities can be narrowed to.
    enum class FieldKind { All, LevelsAndTroops, Stocks, Factories };
    static FieldKind KindOf(std::string_view field);
    // Narrows the changed cities to those whose name holds `text` (all for "")
    // and to the fields of the kind chosen; the heading counts what shows.
    void Find(const QString& text);
    void Narrow();
    void CountChangedCities();
    // A double-click on a row of a city: the city on the pages.
    void GoToCityOfRow(SectionId id, int shownRow);

    std::optional<TurnComparison> comparison_;
    // The changed cities' and networks' rows: the item, then its field.
    std::vector<std::pair<int, int>> cityRows_, networkRows_;
    std::vector<bool> cityFound_; // each changed city: its name holds the text to find
    ReportBanner* banner_ = nullptr;
    QLabel* turns_ = nullptr;
    QLineEdit* find_ = nullptr;
    QComboBox* kind_ = nullptr;
    std::function<void(const std::string&)> goToCity_;
    std::array<Section, kSections> sections_;
};

} // namespace zm::shell
