// The city finder and the go-to of a city on the main window's pages.
#include "shell/window/FindAndGoTo.h"

#include "report/TextRules.h"
#include "shell/common/DisplayText.h"
#include "shell/common/GridModel.h"
#include "shell/common/MainPages.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/pages/FindBar.h"
#include "shell/pages/GridFilter.h"
#include "shell/window/AicMapEditor.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>

namespace zm::shell {
namespace {

// The cities a name typed in the find bar means: the one of that name in any
// case, else every city whose name holds it, as the completion offers them.
QStringList CitiesMeant(const QStringList& cities, const QString& typed) {
    const QString name = typed.trimmed();
    // Every string contains the empty one, so without this return a blank entry would mean all the
    // cities.
    if (name.isEmpty()) return {};
    QStringList exact, holding;
    for (const QString& city : cities) {
        const QString trimmed = city.trimmed();
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0) exact << city;
        if (trimmed.contains(name, Qt::CaseInsensitive)) holding << city;
    }
    // With York and New York listed, "york" means York alone, while "yor" means both. The names go
    // back untrimmed, as listed, since FindCity looks them up in the facts.
    return exact.isEmpty() ? holding : exact;
}

} // namespace

FindAndGoTo::FindAndGoTo(QWidget& client, PageControls pages) : pages_(std::move(pages)) {
    FindBar1 = new FindBar(&client, [this](const QString& name) { FindCity(name); });
}

// The places hold row, line and network positions of the old pages, so they must go with them.
// Clearing citiesOffered_ as well makes the next search list the names anew.
void FindAndGoTo::PagesFilled() {
    cities_.clear();
    FindBar1->SetNames(cities_);
    citiesOffered_ = false;
    places_.clear();
    place_ = -1;
}

void FindAndGoTo::OfferCities() {
    if (citiesOffered_) return;
    // Names are only appended here; the flag and the clearing in PagesFilled keep them from being
    // listed twice.
    for (const std::string& name : CityNames(pages_.facts)) cities_ << DisplayText(name);
    FindBar1->SetNames(cities_);
    citiesOffered_ = true;
}

void FindAndGoTo::Open() {
    if (!pages_.notebook.isVisible()) return;
    OfferCities();
    FindBar1->Open();
}

void FindAndGoTo::FindCity(const QString& name) {
    // Next can lead here after a refill without the bar being opened again, when cities_ is still
    // empty.
    OfferCities();
    places_.clear();
    place_ = -1;
    const QStringList meant = CitiesMeant(cities_, name);
    for (const QString& city : meant) {
        const std::vector<std::size_t> cities = CitiesOfName(pages_.facts, city.toStdString());
        for (const FoundPlace& place : PlacesOf(pages_.facts, cities)) places_.push_back({place, city});
    }
    severalCities_ = meant.size() > 1;
    if (places_.empty()) {
        FindBar1->SetResult(Text(kFindNothing));
        return;
    }
    Next();
}

void FindAndGoTo::Next() {
    // After a refill the bar may still hold a name, which is then looked for in the new pages.
    // FindCity calls back only once it has found places, so the two cannot call each other
    // endlessly.
    if (places_.empty()) {
        if (pages_.notebook.isVisible() && !FindBar1->Name().isEmpty()) FindCity(FindBar1->Name());
        return;
    }
    // Starting from -1, the first step gives 0; with three places the steps run 0, 1, 2 and then 0
    // again.
    place_ = (place_ + 1) % static_cast<int>(places_.size());
    const CityPlace& found = places_[static_cast<std::size_t>(place_)];
    GoToPlace(found.place);
    // Indexed by the value of FoundPlace::Page, so the texts must stay in the order of that
    // enumeration.
    const char* pageNames[] = {kFindPartisans, kFindMap, kFindImdlAdl, kFindNetwork};
    const QString page = Text(pageNames[static_cast<int>(found.place.page)]);
    const QString where = severalCities_ ? Text(kFindCityOnPage).arg(found.city.trimmed(), page) : page;
    FindBar1->SetResult(Text(kFindPlace).arg(place_ + 1).arg(places_.size()).arg(where));
}

bool FindAndGoTo::GoToCityOn(std::string_view city, std::size_t line, FoundPlace::Page page) {
    const std::string_view name = TrimBlanks(city);
    std::vector<std::size_t> cities;
    for (std::size_t c = 0; c < pages_.facts.cities.size(); ++c) {
        const CityFacts& facts = pages_.facts.cities[c];
        if (facts.name != name) continue;
        const bool itsLine = line != 0 && (facts.line == line || facts.stockLine == line || facts.factoryLine == line ||
                                           facts.resourceLine == line);
        if (itsLine) cities.assign(1, c);
        if (itsLine) break;
        cities.push_back(c);
    }
    const std::vector<FoundPlace> places = PlacesOf(pages_.facts, cities);
    // The map lists every city of the city table, the other pages not all.
    for (const FoundPlace::Page wanted : {page, FoundPlace::Page::Map}) {
        for (const FoundPlace& place : places) {
            // A place that cannot be shown, such as a map line the player deleted, does not end
            // the search; the next one is tried.
            if (place.page == wanted && GoToPlace(place)) return true;
        }
    }
    return false;
}

bool FindAndGoTo::GoToPlace(const FoundPlace& place) {
    switch (place.page) {
    case FoundPlace::Page::Partisans:
    case FoundPlace::Page::ImdlAdl: {
        const bool partisans = place.page == FoundPlace::Page::Partisans;
        pages_.notebook.setCurrentIndex(PageIndex(partisans ? MainPage::PartisansSecurity : MainPage::ImdlAdl));
        QTableView* grid = partisans ? pages_.partisans.StringGrid1 : pages_.imdlAdl.StringGrid2;
        GridView& view = ViewOf(*grid);
        // A row the filter hides is shown again with all the others.
        if (view.ViewRow(place.index) < 0) {
            (partisans ? pages_.partisans.FilterBar1 : pages_.imdlAdl.FilterBar2)->ShowAll();
            pages_.say(Text(kFindClearedFilter));
        }
        // Asked again because ShowAll may have changed the rows: place.index is the row in the
        // grid's data, while the view's row depends on what is shown and in which order.
        const int row = view.ViewRow(place.index);
        grid->setCurrentIndex(view.index(row, 0));
        grid->selectRow(row);
        grid->scrollTo(view.index(row, 0), QAbstractItemView::PositionAtCenter);
        grid->setFocus();
        break;
    }
    case FoundPlace::Page::Map:
        pages_.notebook.setCurrentIndex(PageIndex(MainPage::AicMap));
        // The only case that can fail, as the player may have deleted the city's line from the
        // memo.
        return pages_.map.SelectCity(place.index);
    case FoundPlace::Page::Network:
        pages_.notebook.setCurrentIndex(PageIndex(MainPage::NetworkSummary));
        pages_.showNetwork(place.index);
        pages_.network.ComboBox1->setFocus();
        break;
    }
    return true;
}

} // namespace zm::shell
