// Edit, "Find city..." and "Find next" with the find bar under the pages, and
// the go-to of a city on a page (the Report check page's "Go to city"): the
// places of a city on the pages, each shown in turn.
#pragma once

#include "pages/Pages.h"
#include "shell/pages/CityPlaces.h"
#include "shell/pages/PageBuilders.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

class QTabWidget;
class QWidget;

namespace zm::shell {

class AicMapEditor;
class FindBar;

class FindAndGoTo {
public:
    struct PageControls {
        QTabWidget& notebook;
        const zm::Pages& pages;
        const TurnFacts& facts; // where each city's rows are
        PartisansPage partisans;
        ImdlAdlPage imdlAdl;
        NetworkPage network;
        AicMapEditor& map;
        // Fills the network page for network `index` of ComboBox1.
        std::function<void(int)> showNetwork;
        // A line in the window's status bar.
        std::function<void(const QString&)> say;
    };

    // The find bar goes under the pages on `client`.
    FindAndGoTo(QWidget& client, PageControls pages);

    FindBar& Bar() const { return *FindBar1; }
    // The pages were filled afresh: the finder offers their cities (listed
    // when the find bar first opens) and forgets the last one looked for.
    void PagesFilled();

    // Edit, "Find city...": the find bar, while the pages show.
    void Open();
    // Edit, "Find next": the next place of the city looked for (of the cities,
    // when the name typed is part of several).
    void Next();
    // A city (its name as printed; `line`, when not 0, a report line of its
    // own that tells namesakes apart) on that page, or on the map when the
    // page does not list it; false when on none.
    bool GoToCityOn(std::string_view city, std::size_t line, FoundPlace::Page page);

private:
    // A found place and the city it is a place of.
    struct CityPlace {
        FoundPlace place;
        QString city;
    };

    // The pages' cities in the find bar's completion, once after each fill.
    void OfferCities();
    void FindCity(const QString& name);
    bool GoToPlace(const FoundPlace& place);

    PageControls pages_;
    FindBar* FindBar1 = nullptr;
    QStringList cities_; // every city of the pages, as the completion offers them
    bool citiesOffered_ = false;
    // The places of the cities last looked for, and the one shown.
    std::vector<CityPlace> places_;
    int place_ = -1;
    bool severalCities_ = false;
};

} // namespace zm::shell
