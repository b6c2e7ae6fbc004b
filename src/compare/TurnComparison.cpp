// The comparison of two turns' facts.
#include "compare/TurnComparison.h"

#include "base/Encoding.h"
#include "base/TextPositions.h"
#include "base/UserError.h"
#include "facts/FigureCatalogue.h"

#include <algorithm>
#include <utility>

namespace zm {
namespace {

// The catalogue's names of the fields compared (facts/FigureCatalogue.h),
// made once and kept for the run, so that a change names its field without a
// string of its own.
template <typename Id, std::size_t N>
std::array<std::string, N> Parts(FigureField field, const std::array<Id, N>& items) {
    // The network place 0 never reaches the text: FieldPart gives a name without its scope, so one
    // string serves a city, a network and the nation alike.
    std::array<std::string, N> parts;
    for (std::size_t i = 0; i < N; ++i) parts[i] = FieldPart(NetworkFigure(0, field, items[i]));
    return parts;
}

// Place i of an array here names the figure at place i of the facts it is compared with, so an
// order constant may only change together with the facts' own order. Two figures are not lined up
// this way: a city's stocks and factories go through the place tables below, and the national
// stocks sit one place further on.
struct FieldNames {
    // Stocks and factories are named and ordered as the National page lists
    // them; the network page's stock rows are the National page's without MONEY.
    std::array<std::string, kNetworkStockNames.size()> stock = Parts(FigureField::Stock, kNetworkStockOrder);
    std::array<std::string, kFactoryNames.size()> factories = Parts(FigureField::Factories, kFactoryOrder);
    std::array<std::string, kFactoryNames.size()> factoryProduction =
        Parts(FigureField::FactoryProduction, kFactoryOrder);
    // National and network balances are separate lists with separate orders, so each has its own
    // names. The national list has the MONEY row, which a network lacks.
    std::array<std::string, kNationalBalanceNames.size()> consumption =
        Parts(FigureField::Consumption, kNationalBalanceOrder);
    std::array<std::string, kNationalBalanceNames.size()> production =
        Parts(FigureField::Production, kNationalBalanceOrder);
    std::array<std::string, kNationalBalanceNames.size()> result = Parts(FigureField::Result, kNationalBalanceOrder);
    std::array<std::string, kNetworkBalanceNames.size()> networkConsumption =
        Parts(FigureField::Consumption, kNetworkBalanceOrder);
    std::array<std::string, kNetworkBalanceNames.size()> networkProduction =
        Parts(FigureField::Production, kNetworkBalanceOrder);
    std::array<std::string, kNetworkBalanceNames.size()> networkResult =
        Parts(FigureField::Result, kNetworkBalanceOrder);
    std::array<std::string, kNetworkBalanceNames.size()> networkNeeded =
        Parts(FigureField::Needed, kNetworkBalanceOrder);
    // Kept apart because `stock` has no MONEY row; CompareNational uses it for the treasury.
    std::string money = FieldPart(NationalFigure(FigureField::Stock, Resource::MONEY));
};

// Built on the first call and kept until the program ends. FieldChange::field is only a view of
// these strings, so they must not be rebuilt or handed out as a copy, or the changes already
// collected would point at freed text.
const FieldNames& Names() {
    static const FieldNames names;
    return names;
}

// A field without an item, as the catalogue names it.
std::string_view Named(FigureField field) { return FieldName(field); }

// Where each name of `order` stands in `names`.
template <std::size_t N>
constexpr std::array<std::size_t, N> PlacesOf(const std::array<std::string_view, N>& order,
                                              const std::array<std::string_view, N>& names) {
    // A name missing from `names` gets the place N, because std::find then returns end(); AllFound
    // looks for that value. With order {A, B} and names {B, A} the places are {1, 0}.
    std::array<std::size_t, N> places{};
    for (std::size_t i = 0; i < N; ++i) {
        places[i] = static_cast<std::size_t>(std::find(names.begin(), names.end(), order[i]) - names.begin());
    }
    return places;
}

// For item i of the National page's order, the place of the same item in a city's own arrays. Both
// lists must have the same length for PlacesOf to compile.
constexpr auto kCityStockPlaces = PlacesOf(kNetworkStockNames, kStockNames);
constexpr auto kCityFactoryPlaces = PlacesOf(kFactoryNames, kCityFactoryNames);
template <std::size_t N>
constexpr bool AllFound(const std::array<std::size_t, N>& places) {
    return std::find(places.begin(), places.end(), N) == places.end();
}
// A place of N would make CompareCity read one past the end of a city's array, so a renamed or
// missing item stops the build here instead.
static_assert(AllFound(kCityStockPlaces) && AllFound(kCityFactoryPlaces), "every city item has a National page name");

// Collects the fields whose figures differ.
class Changes {
public:
    // Appends to the caller's list without clearing it, so a caller that uses one list for several
    // pairs has to empty it in between.
    explicit Changes(std::vector<FieldChange>& out) : out_(out) {}

    // The text pointer stays null, which is what marks the change as a figure. Only the view of
    // the field's name is kept, so the name must live as long as the change.
    void Number(std::string_view field, Figure from, Figure to) {
        if (from != to) out_.push_back({field, from, to});
    }
    // Both texts are copied into strings of their own, because the views passed in belong to the
    // turn facts, which the comparison may outlive. The figures stay 0, so Difference() says
    // nothing here and a reader must ask IsText() first.
    void Text(std::string_view field, std::string_view from, std::string_view to) {
        if (from != to)
            out_.push_back(
                {field, 0, 0, std::make_shared<const TextChange>(TextChange{std::string(from), std::string(to)})});
    }
    template <std::size_t N>
    void Numbers(const std::array<std::string, N>& fields, const std::array<Figure, N>& from,
                 const std::array<Figure, N>& to) {
        for (std::size_t i = 0; i < N; ++i) Number(fields[i], from[i], to[i]);
    }
    // The member pointer picks the column of the balance. Calling this once per column lists all
    // consumptions first, then all productions, then the results, rather than going resource by
    // resource.
    template <std::size_t N>
    void Balances(const std::array<std::string, N>& fields, const std::array<Balance, N>& from,
                  const std::array<Balance, N>& to, Figure Balance::*figure) {
        for (std::size_t i = 0; i < N; ++i) Number(fields[i], from[i].*figure, to[i].*figure);
    }

private:
    std::vector<FieldChange>& out_;
};

// The changes of one city or network, taken out of the list they were
// collected in (which is used again for the next) at their own size.
std::vector<FieldChange> Kept(std::vector<FieldChange>& collected) {
    // Moving the whole vector would carry its spare capacity into the comparison and take the
    // buffer away from the next pair. Moving element by element gives a list of exact size and
    // leaves `collected` full of emptied entries, which is why the callers clear it before each
    // pair.
    return {std::make_move_iterator(collected.begin()), std::make_move_iterator(collected.end())};
}

// A city's network is a place in its own turn's list, and the same place can mean another network
// in the other turn, so names are compared instead. A place below 0 or past the list gives an
// empty name: a city that joins a network shows a change from "" to the network's name.
std::string_view NetworkOf(const TurnFacts& facts, const CityFacts& city) {
    const bool placed = city.network >= 0 && static_cast<std::size_t>(city.network) < facts.networks.size();
    return placed ? std::string_view(facts.networks[static_cast<std::size_t>(city.network)].name) : std::string_view();
}

// The order of the calls is the order of the changes in the result. Both turns are passed along
// with the cities because NetworkOf has to look each city up in the networks of its own turn.
void CompareCity(const TurnFacts& earlierTurn, const CityFacts& earlier, const TurnFacts& laterTurn,
                 const CityFacts& later, std::vector<FieldChange>& out) {
    Changes changes(out);
    changes.Number(Named(FigureField::Aic), earlier.aic, later.aic);
    changes.Text(Named(FigureField::Link), earlier.link, later.link);
    changes.Text(Named(FigureField::NetworkName), NetworkOf(earlierTurn, earlier), NetworkOf(laterTurn, later));
    changes.Number(Named(FigureField::Imdl), earlier.imdl, later.imdl);
    changes.Number(Named(FigureField::Adl), earlier.adl, later.adl);
    changes.Number(Named(FigureField::Emp), earlier.employment, later.employment);
    changes.Number(Named(FigureField::Pop), earlier.population, later.population);
    changes.Number(Named(FigureField::AirBase), earlier.airBase, later.airBase);
    changes.Number(Named(FigureField::NavalBase), earlier.navalBase, later.navalBase);
    changes.Number(Named(FigureField::SubBase), earlier.subBase, later.subBase);
    changes.Number(Named(FigureField::Partisans), earlier.partisans, later.partisans);
    changes.Number(Named(FigureField::Security), earlier.security, later.security);
    changes.Number(Named(FigureField::Build), earlier.build, later.build);
    const FieldNames& names = Names();
    for (std::size_t i = 0; i < kCityStockPlaces.size(); ++i) {
        // The name is at page place i, while the figure is at the city's own place for that item;
        // using i for both would put one stock's change under another's name.
        changes.Number(names.stock[i], earlier.stock[kCityStockPlaces[i]], later.stock[kCityStockPlaces[i]]);
    }
    for (std::size_t i = 0; i < kCityFactoryPlaces.size(); ++i) {
        changes.Number(names.factories[i], earlier.factories[kCityFactoryPlaces[i]],
                       later.factories[kCityFactoryPlaces[i]]);
    }
}

// Last turn's recommendations against what the later turn shows.
void CheckRecommendations(const CityFacts& earlier, const CityFacts& later, std::vector<MissedRecommendation>& out) {
    // With a BUILD of 2, security going from 5 to 7 follows the advice and adds nothing, while 5
    // to 6 is listed as expected 2, actual 1. A falling security gives a negative actual.
    const Figure built = later.security - earlier.security;
    if (built != earlier.build) out.push_back({later.name, Named(FigureField::Build), earlier.build, built});
    const Figure imdlRaise = later.imdl - earlier.imdl;
    const Figure adlRaise = later.adl - earlier.adl;
    // Where IMDL can rise, ADL may rise instead.
    if (earlier.canRaiseImdl && imdlRaise <= 0 && adlRaise <= 0)
        out.push_back({later.name, Named(FigureField::CanRaiseImdl), 1, imdlRaise});
    // Tested separately from the IMDL advice, so one city can appear in the list once for each
    // kind. A raised IMDL does not satisfy this one, and the actual change is negative when the
    // level fell.
    if (earlier.canRaiseAdl && adlRaise <= 0) out.push_back({later.name, Named(FigureField::CanRaiseAdl), 1, adlRaise});
}

// Matches items by key, among equal keys by order: the n-th item of a key in
// the later list is the n-th of that key in the earlier list. The table holds
// each key's first earlier place not yet matched; `next` links the earlier
// places of one key in order.
template <typename Item, typename KeyOf, typename OnPair>
std::vector<bool> MatchByKey(const std::vector<Item>& earlier, const std::vector<Item>& later, KeyOf keyOf,
                             OnPair onPair, std::vector<std::string>& gained) {
    constexpr std::size_t kNone = TextPositions::kNone;
    TextPositions firstOf(earlier.size());
    std::vector<std::size_t> next(earlier.size(), kNone);
    // Walking backwards makes each item the head of its key's chain, with the former head as its
    // `next`, so the head ends up as the lowest place. For the keys A, B, A the heads are A = 0
    // and B = 1, and next[0] = 2. Walking forwards would pair equal keys in reverse.
    for (std::size_t i = earlier.size(); i-- > 0;) {
        std::size_t& first = firstOf[keyOf(earlier[i])];
        if (first != kNone) next[i] = first;
        first = i;
    }
    std::vector<bool> matched(earlier.size(), false);
    // Pairs and gained items come out in the later list's order, because this loop alone produces
    // them.
    for (const Item& item : later) {
        // A key of no earlier item, or one whose earlier items are all matched.
        std::size_t& first = firstOf[keyOf(item)];
        if (first == kNone) {
            gained.push_back(item.name);
            continue;
        }
        // Takes the head of the chain and moves the head to the next earlier item of the same key.
        // It must follow the kNone test, as `next` has no such place. With earlier keys A, B, A,
        // three later A items take place 0, then place 2, and the third is gained.
        const std::size_t place = std::exchange(first, next[first]);
        matched[place] = true;
        // Both arguments are the elements of the two lists themselves, not copies;
        // CompareProjection works out a place from the address of the second.
        onPair(earlier[place], item);
    }
    return matched;
}

// `matched` must come from MatchByKey on the same list, since the two are read place by place.
// With earlier items A, B, A and a single later A, the second and third are listed, in that order.
template <typename Item>
void ListUnmatched(const std::vector<Item>& items, const std::vector<bool>& matched, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!matched[i]) out.push_back(items[i].name);
    }
}

void CompareCities(const TurnFacts& earlier, const TurnFacts& later, bool checkRecommendations,
                   TurnComparison& comparison) {
    // One buffer for all pairs, so its memory is reused; Kept takes out the changes of each pair
    // that has some.
    std::vector<FieldChange> fields;
    const auto onPair = [&](const CityFacts& from, const CityFacts& to) {
        fields.clear();
        CompareCity(earlier, from, later, to, fields);
        if (!fields.empty()) comparison.citiesChanged.push_back({to.name, Kept(fields)});
        // Outside the test for changed fields on purpose: a city where nothing moved can still
        // have left a BUILD or a raise undone.
        if (checkRecommendations) CheckRecommendations(from, to, comparison.recommendations);
    };
    const auto keyOf = [](const CityFacts& city) { return std::string_view(city.key); };
    const std::vector<bool> matched = MatchByKey(earlier.cities, later.cities, keyOf, onPair, comparison.citiesGained);
    ListUnmatched(earlier.cities, matched, comparison.citiesLost);
}

void CompareNational(const TurnFacts& earlier, const TurnFacts& later, std::vector<FieldChange>& out) {
    const NationalFacts& from = earlier.national;
    const NationalFacts& to = later.national;
    // The national stock array has MONEY at place 0, which names.stock leaves out, so name i
    // belongs to stock i + 1.
    const FieldNames& names = Names();
    Changes changes(out);
    // The MONEY stock is the treasury, listed after the balances.
    for (std::size_t i = 0; i < names.stock.size(); ++i)
        changes.Number(names.stock[i], from.stock[i + 1], to.stock[i + 1]);
    changes.Balances(names.consumption, from.balance, to.balance, &Balance::consumption);
    changes.Balances(names.production, from.balance, to.balance, &Balance::production);
    changes.Balances(names.result, from.balance, to.balance, &Balance::result);
    // The treasury is compared from the report heading, not from the MONEY place of the stock
    // array.
    changes.Number(names.money, earlier.heading.money, later.heading.money);
}

void CompareNetwork(const NetworkFacts& from, const NetworkFacts& to, std::vector<FieldChange>& out) {
    const FieldNames& names = Names();
    Changes changes(out);
    // Only the number of members is compared. A network that swaps one city for another shows no
    // change here; the swap appears as the cities' network name changes.
    changes.Number(Named(FigureField::Cities), static_cast<Figure>(from.members.size()),
                   static_cast<Figure>(to.members.size()));
    changes.Numbers(names.stock, from.stock, to.stock);
    changes.Balances(names.networkConsumption, from.balance, to.balance, &Balance::consumption);
    changes.Balances(names.networkProduction, from.balance, to.balance, &Balance::production);
    changes.Balances(names.networkResult, from.balance, to.balance, &Balance::result);
    changes.Numbers(names.networkNeeded, from.needed, to.needed);
    changes.Numbers(names.factories, from.factories, to.factories);
    changes.Numbers(names.factoryProduction, from.factoryProduction, to.factoryProduction);
}

void CompareNetworks(const TurnFacts& earlier, const TurnFacts& later, TurnComparison& comparison) {
    std::vector<FieldChange> fields;
    const auto onPair = [&](const NetworkFacts& from, const NetworkFacts& to) {
        fields.clear();
        CompareNetwork(from, to, fields);
        if (!fields.empty()) comparison.networksChanged.push_back({to.name, Kept(fields)});
    };
    // The name is the only key, so a renamed network is reported as one lost and one gained, with
    // none of its figures compared.
    const auto nameOf = [](const NetworkFacts& network) { return std::string_view(network.name); };
    const std::vector<bool> matched =
        MatchByKey(earlier.networks, later.networks, nameOf, onPair, comparison.networksGained);
    ListUnmatched(earlier.networks, matched, comparison.networksLost);
}

// The stocks of one scope that have a result row, projected against actual.
template <std::size_t M, std::size_t N, class MakeId>
void ProjectStocks(const std::array<Resource, M>& stockOrder, const std::array<Resource, N>& balanceOrder,
                   const std::array<Figure, M>& fromStock, const std::array<Balance, N>& fromBalance,
                   const std::array<Figure, M>& toStock, MakeId name, std::vector<ProjectedStock>& out) {
    for (std::size_t b = 0; b < N; ++b) {
        // Stocks and balances have different orders, so the resource is looked up and its stock
        // place is used for both turns.
        const std::optional<std::size_t> s = PlaceIn(stockOrder, balanceOrder[b]);
        if (!s) continue; // ENERGY cannot be stocked
        out.push_back({name(balanceOrder[b]), NextStock(fromStock[*s], fromBalance[b].result), toStock[*s]});
    }
}

// The later turn's names of the stocks, as the figure catalogue gives them:
// only the networks' labels are needed, not the catalogue of every city.
void CompareProjection(const TurnFacts& earlier, const TurnFacts& later, std::vector<ProjectedStock>& out) {
    const std::string nationalScope(ScopeName(Scope::National));
    ProjectStocks(
        kNationalStockOrder, kNationalBalanceOrder, earlier.national.stock, earlier.national.balance,
        later.national.stock,
        [&](Resource r) { return nationalScope + "." + FieldPart(NationalFigure(FigureField::Stock, r)); }, out);
    const std::string networkScope(ScopeName(Scope::Network));
    // One label for each later network, at the same place as the network in the list.
    const std::vector<std::string> labels = NumberedNames(
        later.networks.size(), [&](std::size_t n) -> const std::string& { return later.networks[n].name; });
    const auto onPair = [&](const NetworkFacts& from, const NetworkFacts& to) {
        // `to` is an element of later.networks, so its distance from the start is its place and
        // picks its label. This would break if MatchByKey passed copies.
        const std::string& label = labels[static_cast<std::size_t>(&to - later.networks.data())];
        ProjectStocks(
            kNetworkStockOrder, kNetworkBalanceOrder, from.stock, from.balance, to.stock,
            [&](Resource r) {
                return networkScope + "." + label + "." + FieldPart(NetworkFigure(0, FigureField::Stock, r));
            },
            out);
    };
    const auto nameOf = [](const NetworkFacts& network) { return std::string_view(network.name); };
    // Needed by MatchByKey but not used: a network of one turn only has no projection, and
    // CompareNetworks already lists it as gained or lost.
    std::vector<std::string> gained;
    MatchByKey(earlier.networks, later.networks, nameOf, onPair, gained);
}

ComparedTurn TurnOf(const TurnFacts& facts) {
    return {facts.heading.country, facts.heading.turnText, facts.heading.turn};
}

} // namespace

// The projection is left out as well, since it has rows for the stocks even when both turns are
// the same.
bool TurnComparison::Empty() const {
    return citiesGained.empty() && citiesLost.empty() && citiesChanged.empty() && recommendations.empty() &&
           national.empty() && networksGained.empty() && networksLost.empty() && networksChanged.empty();
}

TurnComparison CompareTurns(const TurnFacts& earlier, const TurnFacts& later) {
    // Checked before any comparing, so no partial result exists when it throws. The names are
    // converted to UTF-8 for the error, while the warnings below stay in the report's code page.
    if (earlier.heading.country != later.heading.country) {
        throw UserError("The two reports are of different countries: " + Cp1252ToUtf8(earlier.heading.country) +
                        " and " + Cp1252ToUtf8(later.heading.country) + ".");
    }
    TurnComparison comparison;
    comparison.from = TurnOf(earlier);
    comparison.to = TurnOf(later);
    const std::optional<Figure>& from = earlier.heading.turn;
    const std::optional<Figure>& to = later.heading.turn;
    // Two equal turn numbers give no warning, but the recommendations are not checked then either.
    if (from && to && *from > *to) {
        comparison.warnings.push_back("The earlier report is of turn " + std::to_string(*from) +
                                      ", after the later report's turn " + std::to_string(*to) + ".");
    }
    // Warns only about a turn text that was read but is not a number. A report without any turn
    // text passes silently, though its recommendations are not checked either.
    for (const auto& [facts, whose] : {std::pair{&earlier, "earlier"}, std::pair{&later, "later"}}) {
        if (facts->heading.turn || facts->heading.turnText.empty()) continue;
        comparison.warnings.push_back("The " + std::string(whose) + " report's turn \"" + facts->heading.turnText +
                                      "\" is not a number: the recommendations are not checked.");
    }
    // Last turn's advice is for the turn after it only.
    const bool checkRecommendations = from && to && *to > *from;
    CompareCities(earlier, later, checkRecommendations, comparison);
    CompareNational(earlier, later, comparison.national);
    CompareNetworks(earlier, later, comparison);
    CompareProjection(earlier, later, comparison.projection);
    return comparison;
}

} // namespace zm
