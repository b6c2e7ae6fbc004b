// The national and network explanations.
#include "explain/SumExplain.h"

#include "explain/ExplainSteps.h"
#include "national/NationalEconomy.h"
#include "report/TextRules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace zm::explain {
namespace {

// The cities a sum runs over: every city of the nation, or a network's members.
// A network counts a city's resource production only when the city has factory
// data too; the nation counts every city with a resource line.
class Cities {
public:
    Cities(const TurnFacts& facts, std::optional<std::size_t> network) : facts_(facts), network_(network) {}

    template <typename F>
    void ForEach(F f) const {
        if (network_) {
            for (const std::size_t c : facts_.networks[*network_].members) f(c, facts_.cities[c]);
        } else {
            for (std::size_t c = 0; c < facts_.cities.size(); ++c) f(c, facts_.cities[c]);
        }
    }
    bool Produces(const CityFacts& city) const { return city.hasResources && (!network_ || city.hasFactories); }
    bool IsNetwork() const { return network_.has_value(); }

    FigureRef Ref(FigureField field) const {
        return network_ ? NetworkFigure(*network_, field) : NationalFigure(field);
    }
    FigureRef Ref(FigureField field, Resource resource) const {
        return network_ ? NetworkFigure(*network_, field, resource) : NationalFigure(field, resource);
    }
    FigureRef Ref(FigureField field, FactoryKind kind) const {
        return network_ ? NetworkFigure(*network_, field, kind) : NationalFigure(field, kind);
    }
    std::string Title(std::string_view what) const {
        return network_ ? "Network " + facts_.networks[*network_].name + ": " + std::string(what)
                        : "National " + std::string(what);
    }
    const TurnFacts& Facts() const { return facts_; }

private:
    const TurnFacts& facts_;
    std::optional<std::size_t> network_;
};

// Everything a result or a need is worked out from, in one walk over the cities.
struct Totals {
    FactoryFigures quantities;
    Figure populationFood = 0;
    Figure factoryPopulation = 0;  // the people of the cities with a factory line
    ResourceProduction production; // summed; AltEnergy after each city's cap
    std::array<Figure, kStockNames.size()> stock{};
};

Totals SumOf(const Cities& cities) {
    Totals t;
    const TurnFacts& facts = cities.Facts();
    cities.ForEach([&](std::size_t, const CityFacts& city) {
        if (city.hasStock)
            for (std::size_t k = 0; k < t.stock.size(); ++k) t.stock[k] += city.stock[k];
        const bool produces = cities.Produces(city);
        if (!city.hasFactories && !produces) return;
        const CityRecord record = RecordOf(city);
        if (city.hasFactories) {
            t.quantities += CityFactoryCounts(record);
            t.populationFood += PopulationFoodNeed(record);
            t.factoryPopulation += city.population;
        }
        if (produces) {
            const ResourceProduction p = CityResourceProduction(record, ResourcesOf(city), facts.seasonFactor);
            t.production.HVY += p.HVY;
            t.production.LGT += p.LGT;
            t.production.PET += p.PET;
            t.production.ENERGY += p.ENERGY;
            t.production.AltEnergy += p.AltEnergy;
            t.production.FOOD += p.FOOD;
        }
    });
    return t;
}

Figure ConsumptionIn(const Totals& t, Resource resource) {
    const FactoryConsumption c = ConsumptionOf(t.quantities);
    switch (resource) {
    case Resource::HVY: return c.HVY;
    case Resource::LGT: return c.LGT;
    case Resource::PET: return c.PET;
    case Resource::ENERGY: return c.ENERGY;
    default: return t.populationFood + c.FoodGen; // FOOD
    }
}

// A city's (or a sum's) production of one of the balance's resources; ENERGY
// takes the alternative energy with it.
Figure ProductionOf(const ResourceProduction& p, Resource resource) {
    switch (resource) {
    case Resource::HVY: return p.HVY;
    case Resource::LGT: return p.LGT;
    case Resource::PET: return p.PET;
    case Resource::ENERGY: return p.ENERGY + p.AltEnergy;
    default: return p.FOOD;
    }
}

Figure ProductionIn(const Totals& t, Resource resource) { return ProductionOf(t.production, resource); }

Figure StockIn(const Totals& t, Resource resource) { return t.stock[*PlaceIn(kCityStockOrder, resource)]; }

bool InBalance(Resource resource) { return PlaceIn(kNetworkBalanceOrder, resource).has_value(); }

// The shares of a city figure, the largest first.
std::vector<Share> SharesOf(const Cities& cities, const std::function<std::optional<Figure>(const CityFacts&)>& of,
                            Figure& total, std::size_t& counted) {
    std::vector<Share> shares;
    total = 0;
    counted = 0;
    cities.ForEach([&](std::size_t c, const CityFacts& city) {
        if (const std::optional<Figure> value = of(city)) {
            total += *value;
            ++counted;
            if (*value != 0) shares.push_back({c, *value});
        }
    });
    return shares;
}

Explanation StockSum(const Cities& cities, Resource resource) {
    const std::size_t k = *PlaceIn(kCityStockOrder, resource);
    const std::string what(NameOf(resource));
    Builder b(cities.Ref(FigureField::Stock, resource), cities.Title(what + " stock"));
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities, [&](const CityFacts& c) { return c.hasStock ? std::optional(c.stock[k]) : std::nullopt; }, total,
        counted);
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
    const auto at = PlaceIn(kFactoryOrder, which);
    if (!at) return std::nullopt;
    const TurnFacts& facts = cities.Facts();
    const std::string kind(NameOf(which));
    Builder b(cities.Ref(FigureField::FactoryProduction, which), cities.Title(kind + " factory production"));
    const Figure rate = InPageOrder(FactoryRates(facts.airFactoryProduction))[*at];
    Figure lost = 0;
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities,
        [&](const CityFacts& c) -> std::optional<Figure> {
            if (!c.hasFactories) return std::nullopt;
            CityRecord record = RecordOf(c);
            const Figure made = InPageOrder(CityFactoryProduction(record, facts.airFactoryProduction))[*at];
            record.Partisans = 0;
            lost += InPageOrder(CityFactoryProduction(record, facts.airFactoryProduction))[*at] - made;
            return made;
        },
        total, counted);
    b.Input("production per factory", Real(rate));
    const std::string rule = "each city makes round((factories x " + Num(rate) + ") x (1 - partisans x 0.02))";
    b.Step(rule + "; the " + CountOf(counted, "city", "cities") + " with a factory line:");
    AddShares(
        b, facts, std::move(shares), kind + " factory production",
        [&](std::size_t c) { return std::optional(CityFigure(c, FigureField::FactoryProduction, which)); },
        [](std::size_t) { return ReportPlace{}; });
    if (lost != 0) b.Step("partisans cost " + Num(lost) + " (" + Num(total + lost) + " without them)");
    b.Summary("sum over the cities: " + rule + (lost != 0 ? "; partisans cost " + Num(lost) : ""));
    return b.Done(total);
}

// The weight of each factory kind in a consumption, from the rule itself.
Figure Weight(std::size_t kind, Resource resource) {
    FactoryFigures one;
    Figure* kinds[] = {&one.AIR, &one.ARM, &one.HVY, &one.SHIP, &one.GEN, &one.MUN, &one.OIL};
    *kinds[kind] = 1;
    Totals t;
    t.quantities = one;
    return ConsumptionIn(t, resource);
}

std::optional<Explanation> Consumption(const Cities& cities, Resource resource) {
    if (!InBalance(resource)) return std::nullopt;
    const std::string what(NameOf(resource));
    Builder b(cities.Ref(FigureField::Consumption, resource), cities.Title(what + " consumption"));
    const Totals t = SumOf(cities);
    const auto quantities = InPageOrder(t.quantities);
    std::string rule, numbers;
    for (std::size_t k = 0; k < kFactoryNames.size(); ++k) {
        const Figure weight = Weight(k, resource);
        if (weight == 0) continue;
        const std::string kind(kFactoryNames[k]);
        b.Input(kind + " factories", Real(quantities[k]), {}, cities.Ref(FigureField::Factories, kFactoryOrder[k]));
        rule += (rule.empty() ? "" : " + ") + Num(weight) + " x " + kind;
        numbers += (numbers.empty() ? "" : " + ") + Num(weight) + " x " + Num(quantities[k]);
    }
    const Figure value = ConsumptionIn(t, resource);
    std::string summary = what + " used by the factories: " + rule;
    b.Step(summary);
    b.Step("= " + numbers);
    if (resource == Resource::FOOD) {
        CityRecord head;
        head.Population = 1;
        const Figure perHead = PopulationFoodNeed(head);
        const Figure population = t.factoryPopulation;
        b.Input("population of the cities with a factory line", Real(population));
        const std::string people = "the people of the cities with a factory line eat " + Num(perHead) +
                                   " per head: " + Num(perHead) + " x " + Num(population) + " = " +
                                   Num(t.populationFood);
        b.Step(people);
        b.Step(Num(t.populationFood) + " + " + Num(value - t.populationFood));
        summary += "; " + people;
    }
    b.Summary(summary);
    return b.Done(value);
}

Figure BaseOf(const ResourceBases& bases, Resource resource) {
    switch (resource) {
    case Resource::HVY: return bases.hvy;
    case Resource::LGT: return bases.lgt;
    case Resource::PET: return bases.pet;
    case Resource::ENERGY: return bases.energy;
    default: return bases.food;
    }
}

std::optional<Explanation> Production(const Cities& cities, Resource resource) {
    if (!InBalance(resource)) return std::nullopt;
    const TurnFacts& facts = cities.Facts();
    const std::string what(NameOf(resource));
    const bool energy = resource == Resource::ENERGY, food = resource == Resource::FOOD;
    Builder b(cities.Ref(FigureField::Production, resource), cities.Title(what + " production"));
    Figure lost = 0, uncapped = 0, capped = 0, fromBase = 0;
    Real dropped = Real(0);
    auto figureOf = [&](const ResourceProduction& p) { return ProductionOf(p, resource); };
    auto baseOf = [&](const CityFacts& c) { return BaseOf(c.bases, resource); };
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities,
        [&](const CityFacts& c) -> std::optional<Figure> {
            if (!cities.Produces(c)) return std::nullopt;
            CityRecord record = RecordOf(c);
            const ResourceRecord bases = ResourcesOf(c);
            const ResourceProduction p = CityResourceProduction(record, bases, facts.seasonFactor);
            const Figure made = figureOf(p);
            // What the city would make without its partisans (and, for the
            // alternative energy, before the cap), and the fraction each cut drops.
            record.Partisans = 0;
            const ResourceProduction free = CityResourceProduction(record, bases, facts.seasonFactor);
            const Figure base = baseOf(c);
            if (food) {
                dropped += FoodBeforeCut(facts.seasonFactor, c.adl, c.partisans, base) - Real(p.FOOD);
                lost += free.FOOD - p.FOOD;
            } else {
                dropped += ResourceBeforeCut(c.imdl, c.partisans, base) - Real(energy ? p.ENERGY : made);
                if (energy) {
                    fromBase += p.ENERGY;
                    uncapped += ResourceFromBase(c.imdl, c.partisans, c.bases.altEnergy);
                    capped += p.AltEnergy;
                    lost += free.ENERGY - p.ENERGY;
                } else {
                    lost += figureOf(free) - made;
                }
            }
            return made;
        },
        total, counted);
    std::string rule = food ? "each city makes trunc((season factor x (ADL / 10 x FOOD base)) x (1 - partisans x "
                              "0.05))"
                            : "each city makes trunc((IMDL / 10 x " + what + " base) x (1 - partisans x 0.05))";
    if (food) {
        b.Input("season factor", facts.seasonFactor, {facts.heading.seasonLine, 0});
        b.Step("season " + facts.heading.season + ": factor " + RealText(facts.seasonFactor));
    }
    const std::string over =
        cities.IsNetwork() ? "member cities with a resource line and a factory line" : "cities with a resource line";
    b.Step(rule + "; over the " + Num(static_cast<Figure>(counted)) + " " + over + ":");
    AddShares(
        b, facts, std::move(shares), what + " output",
        [&](std::size_t c) { return std::optional(CityFigure(c, FigureField::Production, resource)); },
        [&](std::size_t c) {
            return ReportPlace{facts.cities[c].resourceLine, 0};
        });
    std::string summary = rule;
    if (energy) {
        b.Step("made from the cities' ENERGY bases: " + Num(fromBase));
        std::string alt = "their alternative energy: " + Num(capped);
        if (capped != uncapped) {
            alt += " (" + Num(uncapped) +
                   " before each city's is capped at the energy its own factories use: it cannot be stocked)";
        }
        b.Step(alt);
        b.Step("ENERGY base output + alternative energy = " + Num(fromBase) + " + " + Num(capped));
        summary += "; plus the alternative energy, each city's capped at its factories' use" +
                   (capped != uncapped ? " (" + Num(uncapped) + " -> " + Num(capped) + ")" : std::string());
    }
    if (dropped >= Real(0.005L)) {
        b.Step("(each city's figure is cut toward zero: " + RealText(dropped) + " in all is left out)");
    }
    if (lost != 0) {
        b.Step("(partisans cost " + Num(lost) + ", already left out of each city's figure)");
        summary += "; partisans cost " + Num(lost);
    }
    b.Summary(summary);
    return b.Done(total);
}

Explanation Copied(const Cities& cities, FigureRef figure, std::string title, Figure value, ReportPlace place) {
    return CopiedFigure(figure, cities.Title(title), value, place);
}

std::optional<Explanation> Result(const Cities& cities, Resource resource) {
    const TurnFacts& facts = cities.Facts();
    const std::string what(NameOf(resource));
    Figure production, consumption;
    if (resource == Resource::MONEY) {
        consumption = facts.national.balance[0].consumption;
        production = facts.national.balance[0].production;
    } else {
        if (!InBalance(resource)) return std::nullopt;
        const Totals t = SumOf(cities);
        production = ProductionIn(t, resource);
        consumption = ConsumptionIn(t, resource);
    }
    Builder b(cities.Ref(FigureField::Result, resource), cities.Title(what + " result"));
    b.Input(what + " production", Real(production), {}, cities.Ref(FigureField::Production, resource));
    b.Input(what + " consumption", Real(consumption), {}, cities.Ref(FigureField::Consumption, resource));
    b.Step("production - consumption");
    b.Step("= " + Minus(production, consumption));
    const Figure result = production - consumption;
    b.Summary("production " + Num(production) + " - consumption " + Num(consumption) +
              (result < 0 ? " (negative: a shortfall)" : ""));
    return b.Done(result);
}

std::optional<Explanation> Needed(const Cities& cities, Resource resource) {
    if (!InBalance(resource)) return std::nullopt;
    const std::string what(NameOf(resource));
    const Totals t = SumOf(cities);
    Builder b(cities.Ref(FigureField::Needed, resource), cities.Title(what + " needed"));
    const Figure consumption = ConsumptionIn(t, resource);
    b.Input(what + " consumption", Real(consumption), {}, cities.Ref(FigureField::Consumption, resource));
    Figure needed;
    std::string rule;
    if (resource == Resource::ENERGY) {
        // ENERGY is made from PET and COAL: their stocks count against it.
        const Figure pet = ConsumptionIn(t, Resource::PET), petStock = StockIn(t, Resource::PET),
                     coal = StockIn(t, Resource::COAL);
        b.Input("PET consumption", Real(pet), {}, cities.Ref(FigureField::Consumption, Resource::PET));
        b.Input("PET stock", Real(petStock), {}, cities.Ref(FigureField::Stock, Resource::PET));
        b.Input("COAL stock", Real(coal), {}, cities.Ref(FigureField::Stock, Resource::COAL));
        rule = "ENERGY consumption + PET consumption - PET stock - COAL stock (ENERGY is made from PET and COAL)";
        b.Step(rule);
        b.Step("= " + Num(consumption) + " + " + Minus(pet, petStock) + (coal < 0 ? " + " : " - ") +
               Num(coal < 0 ? -coal : coal));
        needed = consumption + pet - petStock - coal;
    } else {
        const Figure stock = StockIn(t, resource);
        b.Input(what + " stock", Real(stock), {}, cities.Ref(FigureField::Stock, resource));
        rule = "consumption - stock";
        b.Step(rule);
        b.Step("= " + Minus(consumption, stock));
        needed = consumption - stock;
    }
    const std::string sign = needed < 0 ? "negative: the stock covers the turn's use with " + Num(-needed) + " to spare"
                                        : "to be brought in or made beyond the stock";
    b.Step(sign);
    b.Summary(rule + "\n" + sign);
    return b.Done(needed);
}

std::optional<Explanation> Balance(const Cities& cities, const FigureRef& figure) {
    const Resource resource = figure.resource;
    if (resource == Resource::MONEY && !cities.IsNetwork()) {
        const NationalFacts& n = cities.Facts().national;
        const LineNumber line = cities.Facts().heading.moneyLine;
        if (figure.field == FigureField::Consumption)
            return Copied(cities, figure, "MONEY consumption", n.balance[0].consumption, {line, at::kMoneyConsumption});
        if (figure.field == FigureField::Production)
            return Copied(cities, figure, "MONEY production", n.balance[0].production, {line, at::kMoneyProduction});
    }
    switch (figure.field) {
    case FigureField::Consumption: return Consumption(cities, resource);
    case FigureField::Production: return Production(cities, resource);
    case FigureField::Result: return Result(cities, resource);
    case FigureField::Needed: return cities.IsNetwork() ? Needed(cities, resource) : std::nullopt;
    default: return std::nullopt;
    }
}

// The sum of one city figure over the cities, the largest shares first.
Explanation CitySum(const Cities& cities, FigureRef figure, std::string_view title, FigureField field,
                    Figure CityFacts::*value, std::size_t column) {
    Builder b(std::move(figure), cities.Title(title));
    Figure total;
    std::size_t counted;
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
    Builder b(std::move(figure), cities.Title(title));
    Figure count = 0;
    cities.ForEach([&](std::size_t, const CityFacts& city) { count += counts(city) ? 1 : 0; });
    b.Step(std::string(rule) + ": " + Num(count));
    b.Summary(std::string(rule));
    return b.Done(count);
}

std::optional<Explanation> Sum(const Cities& cities, const FigureRef& figure) {
    switch (figure.field) {
    case FigureField::Stock:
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
    const bool inBalance = cities.IsNetwork() ? PlaceIn(kNetworkBalanceOrder, figure.resource).has_value()
                                              : PlaceIn(kNationalBalanceOrder, figure.resource).has_value();
    return inBalance ? Balance(cities, figure) : std::nullopt;
}

Explanation Employment(const Cities& cities, FigureField field) {
    const TurnFacts& facts = cities.Facts();
    Figure employment = 0, population = 0;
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
    if (field != FigureField::EmploymentPercent) {
        b.Step("employment summed " + over + ": " + Num(employment));
        b.Step("population summed " + over + ": " + Num(population));
        b.Summary("employment / population, summed " + over + ", with the employment percentage beside them");
        // The page shows the two as one figure, its percentage beside it.
        return b.Done(field == FigureField::Population ? population : employment,
                      Num(employment) + "/" + Num(population) + " " + percent);
    }
    if (population == 0) {
        b.Step("no population: shown as 0%");
    } else {
        const Real share = EmploymentShare(employment, population);
        b.Step("employment / population x 100 = " + Num(employment) + " / " + Num(population) +
               " x 100 = " + RealText(share));
        b.Step("rounded to a whole percentage (a half to the even neighbour)");
    }
    b.Summary("round(employment / population x 100): " + Num(employment) + " of " + Num(population));
    // "(88%)": the whole percentage between its signs.
    const Figure whole = std::stoll(percent.substr(1, percent.size() - 3));
    return b.Done(whole, percent);
}

std::optional<Explanation> CityFigureSum(const Cities& cities, FigureField field) {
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
        return CityCount(nation, figure, "cities in the AIC networks", "the cities the AIC map placed in a network",
                         [](const CityFacts& c) { return c.network >= 0; });
    case FigureField::CitiesOutside:
        return CityCount(nation, figure, "cities outside the AIC networks",
                         "the cities the AIC map placed in no network",
                         [](const CityFacts& c) { return c.network < 0; });
    case FigureField::CitiesBuild:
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
        if (!heading.securityLevel) return std::nullopt;
        return Copied(nation, figure, "security training level", *heading.securityLevel, {heading.securityLine, 0});
    case FigureField::Stock:
        if (figure.resource != Resource::MONEY) break;
        return Copied(nation, figure, "MONEY stock", facts.national.stock[0],
                      {heading.moneyStockLine, at::kMoneyStock});
    case FigureField::Cities:
    case FigureField::Factories:
    case FigureField::FactoryProduction:
    case FigureField::Consumption:
    case FigureField::Production:
    case FigureField::Result: break;
    default:
        if (auto sum = CityFigureSum(nation, figure.field)) return sum;
        return NationalCount(nation, figure.field);
    }
    return Sum(nation, figure);
}

std::optional<Explanation> ExplainNetwork(const TurnFacts& facts, const FigureRef& figure) {
    if (figure.subject >= facts.networks.size()) return std::nullopt;
    return Sum(Cities(facts, figure.subject), figure);
}

} // namespace zm::explain
