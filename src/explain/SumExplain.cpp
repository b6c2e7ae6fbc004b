// The national and network explanations: the sums and counts over the cities;
// the balance figures are explain/BalanceExplain's.
#include "explain/SumExplain.h"

#include "explain/BalanceExplain.h"
#include "explain/SumCities.h"
#include "national/NationalEconomy.h"

#include <algorithm>

namespace zm::explain {
namespace {

// The resource must have a place in kCityStockOrder, because the optional is dereferenced
// unchecked; Sum tests this before calling. The same place k picks the city's stock value and its
// column in the report.
Explanation StockSum(const Cities& cities, Resource resource) {
    const std::size_t k = *PlaceIn(kCityStockOrder, resource);
    const std::string what(NameOf(resource));
    Builder b(cities.Ref(FigureField::Stock, resource), cities.Title(what + " stock"));
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities, [&](const CityFacts& c) { return c.hasStock ? std::optional(c.stock[k]) : std::nullopt; }, total,
        counted);
    // Built after SharesOf because it quotes `counted`, which that call sets. Cities with a stock
    // line but a stock of 0 are in the count although no share is listed for them.
    const std::string over =
        "the " + what + " stock of the " + CountOf(counted, "city", "cities") + " with a stock line";
    b.Step("sum of " + over + ":");
    AddShares(
        b, cities.Facts(), std::move(shares), what + " stock",
        [&](std::size_t c) { return std::optional(CityFigure(c, FigureField::Stock, resource)); },
        [&](std::size_t c) {
            return ReportPlace{cities.Facts().cities[c].stockLine, at::Stock(k)};
        });
    b.Summary("sum of " + over);
    return b.Done(total);
}

std::optional<Explanation> FactoryQuantity(const Cities& cities, FactoryKind which) {
    // This local variable does not get in the way of at::Factories below: before ::, name lookup
    // considers namespaces and types but not variables. A kind with no place in the city order has
    // no explanation.
    const auto at = PlaceIn(kCityFactoryOrder, which);
    if (!at) return std::nullopt;
    const std::string kind(NameOf(which));
    Builder b(cities.Ref(FigureField::Factories, which), cities.Title(kind + " factories"));
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities, [&](const CityFacts& c) { return c.hasFactories ? std::optional(c.factories[*at]) : std::nullopt; },
        total, counted);
    const std::string over =
        "the " + kind + " factories of the " + CountOf(counted, "city", "cities") + " with a factory line";
    b.Step("sum of " + over + ":");
    AddShares(
        b, cities.Facts(), std::move(shares), kind + " factories",
        [&](std::size_t c) { return std::optional(CityFigure(c, FigureField::Factories, which)); },
        [&](std::size_t c) {
            return ReportPlace{cities.Facts().cities[c].factoryLine, at::Factories(*at)};
        });
    b.Summary("sum of " + over);
    return b.Done(total);
}

std::optional<Explanation> FactoryProductionSum(const Cities& cities, FactoryKind which) {
    const TurnFacts& facts = cities.Facts();
    const std::string kind(NameOf(which));
    Builder b(cities.Ref(FigureField::FactoryProduction, which), cities.Title(kind + " factory production"));
    // The rates depend on the turn's air factory production, so they are worked out from the facts
    // rather than taken as constants.
    const FactoryFigures rates = FactoryRates(facts.airFactoryProduction);
    const Figure rate = KindMember(rates, which);
    // Filled as a side effect of the function passed to SharesOf, so it holds the full loss only
    // once that call has returned.
    Figure lost = 0;
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities,
        [&](const CityFacts& c) -> std::optional<Figure> {
            if (!c.hasFactories) return std::nullopt;
            // A record made for this call, so setting its partisans to 0 does not touch the city's
            // facts.
            CityRecord record = CityRecordOf(c);
            // Production is worked out twice, as it is and with no partisans, and the difference
            // is this city's loss. The first result must be taken before Partisans is cleared. By
            // the rule quoted in the steps, 10 factories at 3 each with 5 partisans make round(30
            // x 0.9) = 27 instead of 30, a loss of 3.
            const FactoryFigures withPartisans = CityFactoryProduction(record, facts.airFactoryProduction);
            record.Partisans = 0;
            const FactoryFigures without = CityFactoryProduction(record, facts.airFactoryProduction);
            const Figure made = KindMember(withPartisans, which);
            lost += KindMember(without, which) - made;
            return made;
        },
        total, counted);
    b.Input("production per factory", Real(rate));
    // This text describes the rule but does not apply it: the numbers come from
    // CityFactoryProduction. If that formula changes, this sentence has to change with it.
    const std::string rule = "each city makes round((factories x " + Num(rate) + ") x (1 - partisans x 0.02))";
    b.Step(rule + "; the " + CountOf(counted, "city", "cities") + " with a factory line:");
    AddShares(
        b, facts, std::move(shares), kind + " factory production",
        [&](std::size_t c) { return std::optional(CityFigure(c, FigureField::FactoryProduction, which)); },
        [](std::size_t) { return ReportPlace{}; });
    // The total already includes the loss, so adding it back gives the output without partisans: a
    // total of 27 and a loss of 3 read "partisans cost 3 (30 without them)".
    if (lost != 0) b.Step("partisans cost " + Num(lost) + " (" + Num(total + lost) + " without them)");
    b.Summary("sum over the cities: " + rule + (lost != 0 ? "; partisans cost " + Num(lost) : ""));
    return b.Done(total);
}

// The sum of one city figure over the cities, the largest shares first.
Explanation CitySum(const Cities& cities, FigureRef figure, std::string_view title, FigureField field,
                    Figure CityFacts::*value, std::size_t column) {
    // `figure` is moved from here and must not be used further down. It names the sum, while
    // `field` names the figure of a single city that each share links to; the two differ for the
    // bases (AirBases sums AirBase).
    Builder b(std::move(figure), cities.Title(title));
    Figure total;
    std::size_t counted;
    // Every city gives a value, even 0, so `counted` is the number of cities the sum runs over,
    // not the number that have some.
    std::vector<Share> shares = SharesOf(
        cities, [&](const CityFacts& c) { return std::optional(c.*value); }, total, counted);
    const std::string over = "the " + std::string(title) + " of the " + CountOf(counted, "city", "cities");
    b.Step("sum of " + over + ":");
    AddShares(
        b, cities.Facts(), std::move(shares), FieldName(field),
        [&](std::size_t c) { return std::optional(CityFigure(c, field)); },
        [&](std::size_t c) {
            return ReportPlace{cities.Facts().cities[c].line, column};
        });
    b.Summary("sum of " + over);
    return b.Done(total);
}

// How many cities meet a condition, among the nation's or a network's.
template <typename Counts>
Explanation CityCount(const Cities& cities, FigureRef figure, std::string_view title, std::string_view rule,
                      Counts counts) {
    // `rule` is the wording shown and `counts` the test applied. Nothing ties the two together, so
    // they have to be changed as a pair.
    Builder b(std::move(figure), cities.Title(title));
    Figure count = 0;
    cities.ForEach([&](std::size_t, const CityFacts& city) { count += counts(city) ? 1 : 0; });
    b.Step(std::string(rule) + ": " + Num(count));
    b.Summary(std::string(rule));
    return b.Done(count);
}

// Shared by the nation and the networks; `cities` decides which of them is summed and titled. An
// empty result means the figure has no explanation here.
std::optional<Explanation> Sum(const Cities& cities, const FigureRef& figure) {
    switch (figure.field) {
    case FigureField::Stock:
        // Guards the unchecked dereference in StockSum.
        if (!PlaceIn(kCityStockOrder, figure.resource)) return std::nullopt;
        return StockSum(cities, figure.resource);
    case FigureField::Factories: return FactoryQuantity(cities, figure.kind);
    case FigureField::FactoryProduction: return FactoryProductionSum(cities, figure.kind);
    case FigureField::Cities:
        return CityCount(cities, figure, "cities",
                         cities.IsNetwork() ? "the cities the AIC map placed in the network"
                                            : "the cities of the city table",
                         [](const CityFacts&) { return true; });
    default: break;
    }
    // The nation and the networks have separate balance orders, so a resource is looked up in the
    // order that belongs to the scope. One that is not in it gets no explanation.
    const bool inBalance = cities.IsNetwork() ? PlaceIn(kNetworkBalanceOrder, figure.resource).has_value()
                                              : PlaceIn(kNationalBalanceOrder, figure.resource).has_value();
    return inBalance ? ExplainBalance(cities, figure) : std::nullopt;
}

Explanation Employment(const Cities& cities, FigureField field) {
    const TurnFacts& facts = cities.Facts();
    Figure employment = 0, population = 0;
    // Runs over the whole city table and not through Cities::ForEach, so the sums are national
    // whatever `cities` was made for. ExplainNational, its one caller, passes the nation.
    for (const CityFacts& city : facts.cities) {
        employment += city.employment;
        population += city.population;
    }
    const std::string_view what = field == FigureField::EmploymentPercent ? "employment percentage"
                                  : field == FigureField::Population      ? "population"
                                                                          : "employment";
    Builder b(cities.Ref(field), cities.Title(what));
    b.Input("employment", Real(employment));
    b.Input("population", Real(population));
    const std::string over = "over the " + CountOf(facts.cities.size(), "city", "cities") + " of the city table";
    const std::string percent = EmploymentPercentText(employment, population);
    // Employment and population share one shown text, which quotes both sums and the percentage.
    // They differ in the title, the figure and the value handed to Done.
    if (field != FigureField::EmploymentPercent) {
        b.Step("employment summed " + over + ": " + Num(employment));
        b.Step("population summed " + over + ": " + Num(population));
        b.Summary("employment / population, summed " + over + ", with the employment percentage beside them");
        // The page shows the two as one figure, its percentage beside it.
        return b.Done(field == FigureField::Population ? population : employment,
                      Num(employment) + "/" + Num(population) + " " + percent);
    }
    // Keeps a turn without population away from the division.
    if (population == 0) {
        b.Step("no population: shown as 0%");
    } else {
        const Real share = EmploymentShare(employment, population);
        b.Step("employment / population x 100 = " + Num(employment) + " / " + Num(population) +
               " x 100 = " + RealText(share));
        // Under this rule 5 of 8, or 62.5, becomes 62, while 7 of 8, or 87.5, becomes 88.
        b.Step("rounded to a whole percentage (a half to the even neighbour)");
    }
    b.Summary("round(employment / population x 100): " + Num(employment) + " of " + Num(population));
    // "(88%)": the whole percentage between its signs.
    const Figure whole = std::stoll(percent.substr(1, percent.size() - 3));
    // The value is read back from the shown text, so the two cannot disagree. "(88%)" has 5
    // characters, and substr(1, 2) leaves "88". This relies on the text having one character
    // before the number and two after it.
    return b.Done(whole, percent);
}

std::optional<Explanation> CityFigureSum(const Cities& cities, FigureField field) {
    // Each row ties a national figure to the city figure it sums, the member holding the value and
    // the column where the report prints it. The member and the column must describe the same
    // field, or the explanation would point at the wrong place.
    static const struct {
        FigureField field, cityField;
        std::string_view title;
        Figure CityFacts::*value;
        std::size_t column;
    } kSums[] = {
        {FigureField::AirBases, FigureField::AirBase, "air bases", &CityFacts::airBase, at::kAirBase},
        {FigureField::NavalBases, FigureField::NavalBase, "naval bases", &CityFacts::navalBase, at::kNavalBase},
        {FigureField::SubBases, FigureField::SubBase, "submarine bases", &CityFacts::subBase, at::kSubBase},
        {FigureField::Partisans, FigureField::Partisans, "partisans", &CityFacts::partisans, at::kPartisans},
        {FigureField::Security, FigureField::Security, "security troops", &CityFacts::security, at::kSecurity}};
    for (const auto& sum : kSums) {
        if (sum.field == field)
            return CitySum(cities, cities.Ref(field), sum.title, sum.cityField, sum.value, sum.column);
    }
    return std::nullopt;
}

std::optional<Explanation> NationalCount(const Cities& nation, FigureField field) {
    const FigureRef figure = nation.Ref(field);
    switch (field) {
    case FigureField::CitiesNetworked:
        // This test and the one for CitiesOutside are exact opposites, so the two counts add up to
        // the number of cities.
        return CityCount(nation, figure, "cities in the AIC networks", "the cities the AIC map placed in a network",
                         [](const CityFacts& c) { return c.network >= 0; });
    case FigureField::CitiesOutside:
        return CityCount(nation, figure, "cities outside the AIC networks",
                         "the cities the AIC map placed in no network",
                         [](const CityFacts& c) { return c.network < 0; });
    case FigureField::CitiesBuild:
        // A negative build, meaning troops that can be disbanded, counts as well: builds of 3, -2
        // and 0 give a count of 2.
        return CityCount(nation, figure, "cities with a build", "the cities whose recommended security build is not 0",
                         [](const CityFacts& c) { return c.build != 0; });
    case FigureField::Networks: {
        Builder b(figure, nation.Title("AIC networks"));
        const auto count = static_cast<Figure>(nation.Facts().networks.size());
        b.Step("the networks of the network list, each started by an AIC1 city: " + Num(count));
        b.Summary("the networks of the network list");
        return b.Done(count);
    }
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Explanation> ExplainNational(const TurnFacts& facts, const FigureRef& figure) {
    const Cities nation(facts, std::nullopt);
    const HeadingFacts& heading = facts.heading;
    switch (figure.field) {
    case FigureField::Employment:
    case FigureField::Population:
    case FigureField::EmploymentPercent: return Employment(nation, figure.field);
    case FigureField::SecurityLevel:
        // A report heading without a security level leaves the optional empty, and the figure then
        // has no explanation.
        if (!heading.securityLevel) return std::nullopt;
        // Column 0 stands for a position that is not known, so the explanation names the line
        // alone.
        return Copied(nation, figure, "security training level", *heading.securityLevel, {heading.securityLine, 0});
    case FigureField::Stock:
        // MONEY is copied from the stock on its own heading line, not summed over the cities.
        // Other resources go on to Sum.
        if (figure.resource != Resource::MONEY) break;
        return Copied(nation, figure, "MONEY stock", facts.national.stock[0],
                      {heading.moneyStockLine, at::kMoneyStock});
    // These figures exist for networks too and are left to Sum, past the lookups of purely
    // national figures below.
    case FigureField::Cities:
    case FigureField::Factories:
    case FigureField::FactoryProduction:
    case FigureField::Consumption:
    case FigureField::Production:
    case FigureField::Result: break;
    default:
        // The sums of a city figure are tried first, then the counts. A field known to neither
        // ends with an empty result, which includes a national Needed.
        if (auto sum = CityFigureSum(nation, figure.field)) return sum;
        return NationalCount(nation, figure.field);
    }
    return Sum(nation, figure);
}

std::optional<Explanation> ExplainNetwork(const TurnFacts& facts, const FigureRef& figure) {
    // Must come before Cities is made, because its ForEach and Title index the network list
    // without a check.
    if (figure.subject >= facts.networks.size()) return std::nullopt;
    return Sum(Cities(facts, figure.subject), figure);
}

} // namespace zm::explain
