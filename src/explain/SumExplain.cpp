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

    FigureRef Ref(std::string item, std::string column = {}) const {
        return network_ ? FigureRef{FigureRef::Scope::Network, *network_, std::move(item), std::move(column)}
                        : FigureRef{FigureRef::Scope::National, 0, std::move(item), std::move(column)};
    }
    std::string Title(std::string_view what) const {
        return network_ ? "Network " + facts_.networks[*network_].name + ": " + std::string(what)
                        : "National " + std::string(what);
    }
    std::string Whose() const { return network_ ? "the network's" : "the nation's"; }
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

Figure ConsumptionIn(const Totals& t, std::string_view resource) {
    const FactoryConsumption c = ConsumptionOf(t.quantities);
    if (resource == "HVY") return c.HVY;
    if (resource == "LGT") return c.LGT;
    if (resource == "PET") return c.PET;
    if (resource == "ENERGY") return c.ENERGY;
    return t.populationFood + c.FoodGen; // FOOD
}

Figure ProductionIn(const Totals& t, std::string_view resource) {
    const ResourceProduction& p = t.production;
    if (resource == "HVY") return p.HVY;
    if (resource == "LGT") return p.LGT;
    if (resource == "PET") return p.PET;
    if (resource == "ENERGY") return p.ENERGY + p.AltEnergy;
    return p.FOOD;
}

Figure StockIn(const Totals& t, std::string_view resource) { return t.stock[*IndexOfName(kStockNames, resource)]; }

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

Explanation StockSum(const Cities& cities, std::string_view item) {
    const std::size_t k = *IndexOfName(kStockNames, item);
    const std::string what(item);
    Builder b(cities.Ref(what, "stock"), cities.Title(what + " stock"));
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
        [&](std::size_t c) { return std::optional(CityFigure(c, what, "stock")); },
        [&](std::size_t c) {
            return ReportPlace{cities.Facts().cities[c].stockLine, column::kStock[k]};
        });
    b.Summary("sum of " + over);
    return b.Done(Num(total));
}

std::optional<Explanation> FactoryQuantity(const Cities& cities, std::string_view item) {
    const auto at = IndexOfName(kCityFactoryNames, item);
    if (!at) return std::nullopt;
    const std::string kind(item);
    Builder b(cities.Ref(kind, "factories"), cities.Title(kind + " factories"));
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
        [&](std::size_t c) { return std::optional(CityFigure(c, kind, "factories")); },
        [&](std::size_t c) {
            return ReportPlace{cities.Facts().cities[c].factoryLine, column::kFactories[*at]};
        });
    b.Summary("sum of " + over);
    return b.Done(Num(total));
}

std::optional<Explanation> FactoryProductionSum(const Cities& cities, std::string_view item) {
    const auto at = IndexOfName(kFactoryNames, item);
    if (!at) return std::nullopt;
    const TurnFacts& facts = cities.Facts();
    const std::string kind(item);
    Builder b(cities.Ref(kind, "factory-production"), cities.Title(kind + " factory production"));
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
        [&](std::size_t c) { return std::optional(CityFigure(c, kind, "factory-output")); },
        [](std::size_t) { return ReportPlace{}; });
    if (lost != 0) b.Step("partisans cost " + Num(lost) + " (" + Num(total + lost) + " without them)");
    b.Summary("sum over the cities: " + rule + (lost != 0 ? "; partisans cost " + Num(lost) : ""));
    return b.Done(Num(total));
}

// The weight of each factory kind in a consumption, from the rule itself.
Figure Weight(std::size_t kind, std::string_view resource) {
    FactoryFigures one;
    Figure* kinds[] = {&one.AIR, &one.ARM, &one.HVY, &one.SHIP, &one.GEN, &one.MUN, &one.OIL};
    *kinds[kind] = 1;
    Totals t;
    t.quantities = one;
    return ConsumptionIn(t, resource);
}

std::optional<Explanation> Consumption(const Cities& cities, std::string_view resource) {
    if (!IndexOfName(kNetworkBalanceNames, resource)) return std::nullopt;
    const std::string what(resource);
    Builder b(cities.Ref(what, "consumption"), cities.Title(what + " consumption"));
    const Totals t = SumOf(cities);
    const auto quantities = InPageOrder(t.quantities);
    std::string rule, numbers;
    for (std::size_t k = 0; k < kFactoryNames.size(); ++k) {
        const Figure weight = Weight(k, resource);
        if (weight == 0) continue;
        const std::string kind(kFactoryNames[k]);
        b.Input(kind + " factories", Real(quantities[k]), {}, cities.Ref(kind, "factories"));
        rule += (rule.empty() ? "" : " + ") + Num(weight) + " x " + kind;
        numbers += (numbers.empty() ? "" : " + ") + Num(weight) + " x " + Num(quantities[k]);
    }
    const Figure value = ConsumptionIn(t, resource);
    std::string summary = what + " used by the factories: " + rule;
    b.Step(summary);
    b.Step("= " + numbers);
    if (resource == "FOOD") {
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
    return b.Done(Num(value));
}

std::optional<Explanation> Production(const Cities& cities, std::string_view resource) {
    if (!IndexOfName(kNetworkBalanceNames, resource)) return std::nullopt;
    const TurnFacts& facts = cities.Facts();
    const std::string what(resource);
    const bool energy = resource == "ENERGY", food = resource == "FOOD";
    Builder b(cities.Ref(what, "production"), cities.Title(what + " production"));
    Figure lost = 0, uncapped = 0, capped = 0, fromBase = 0;
    Real dropped = Real(0);
    auto figureOf = [&](const ResourceProduction& p) {
        if (resource == "HVY") return p.HVY;
        if (resource == "LGT") return p.LGT;
        if (resource == "PET") return p.PET;
        if (energy) return p.ENERGY + p.AltEnergy;
        return p.FOOD;
    };
    auto baseOf = [&](const CityFacts& c) {
        if (resource == "HVY") return c.bases.hvy;
        if (resource == "LGT") return c.bases.lgt;
        if (resource == "PET") return c.bases.pet;
        if (energy) return c.bases.energy;
        return c.bases.food;
    };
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
        [&](std::size_t c) { return std::optional(CityFigure(c, what, "output")); },
        [&](std::size_t c) {
            return ReportPlace{facts.cities[c].resourceLine, 0};
        });
    std::string summary = rule;
    if (energy) {
        b.Step("from the ENERGY base: " + Num(fromBase));
        std::string alt = "alternative energy: " + Num(capped);
        if (capped != uncapped) {
            alt += ", capped from " + Num(uncapped) +
                   " (each city's at the energy its own factories use: it cannot "
                   "be stocked)";
        }
        b.Step(alt);
        b.Step(Num(fromBase) + " + " + Num(capped));
        summary += "; plus the alternative energy, each city's capped at its factories' use" +
                   (capped != uncapped ? " (" + Num(uncapped) + " -> " + Num(capped) + ")" : std::string());
    }
    if (dropped >= Real(0.005L)) {
        b.Step("cutting each city's figure toward zero dropped " + RealText(dropped) + " in all");
    }
    if (lost != 0) {
        b.Step("partisans cost " + Num(lost));
        summary += "; partisans cost " + Num(lost);
    }
    b.Summary(summary);
    return b.Done(Num(total));
}

Explanation Copied(const Cities& cities, std::string item, std::string column, std::string title, Figure value,
                   ReportPlace place) {
    return CopiedFigure(cities.Ref(std::move(item), std::move(column)), cities.Title(title), value, place);
}

std::optional<Explanation> Result(const Cities& cities, std::string_view resource) {
    const TurnFacts& facts = cities.Facts();
    const std::string what(resource);
    Figure production, consumption;
    if (resource == "MONEY") {
        consumption = facts.national.balance[0].consumption;
        production = facts.national.balance[0].production;
    } else {
        if (!IndexOfName(kNetworkBalanceNames, resource)) return std::nullopt;
        const Totals t = SumOf(cities);
        production = ProductionIn(t, resource);
        consumption = ConsumptionIn(t, resource);
    }
    Builder b(cities.Ref(what, "result"), cities.Title(what + " result"));
    b.Input(what + " production", Real(production), {}, cities.Ref(what, "production"));
    b.Input(what + " consumption", Real(consumption), {}, cities.Ref(what, "consumption"));
    b.Step("production - consumption");
    b.Step("= " + Num(production) + " - " + Num(consumption));
    const Figure result = production - consumption;
    b.Summary("production " + Num(production) + " - consumption " + Num(consumption) +
              (result < 0 ? " (negative: a shortfall)" : ""));
    return b.Done(Num(result));
}

std::optional<Explanation> Needed(const Cities& cities, std::string_view resource) {
    if (!IndexOfName(kNetworkBalanceNames, resource)) return std::nullopt;
    const std::string what(resource);
    const Totals t = SumOf(cities);
    Builder b(cities.Ref(what, "needed"), cities.Title(what + " needed"));
    const Figure consumption = ConsumptionIn(t, resource);
    b.Input(what + " consumption", Real(consumption), {}, cities.Ref(what, "consumption"));
    Figure needed;
    std::string rule;
    if (resource == "ENERGY") {
        // ENERGY is made from PET and COAL: their stocks count against it.
        const Figure pet = ConsumptionIn(t, "PET"), petStock = StockIn(t, "PET"), coal = StockIn(t, "COAL");
        b.Input("PET consumption", Real(pet), {}, cities.Ref("PET", "consumption"));
        b.Input("PET stock", Real(petStock), {}, cities.Ref("PET", "stock"));
        b.Input("COAL stock", Real(coal), {}, cities.Ref("COAL", "stock"));
        rule = "ENERGY consumption + PET consumption - PET stock - COAL stock (ENERGY is made from PET and COAL)";
        b.Step(rule);
        b.Step("= " + Num(consumption) + " + " + Num(pet) + " - " + Num(petStock) + " - " + Num(coal));
        needed = consumption + pet - petStock - coal;
    } else {
        const Figure stock = StockIn(t, resource);
        b.Input(what + " stock", Real(stock), {}, cities.Ref(what, "stock"));
        rule = "consumption - stock";
        b.Step(rule);
        b.Step("= " + Num(consumption) + " - " + Num(stock));
        needed = consumption - stock;
    }
    const std::string sign = needed < 0 ? "negative: the stock covers the turn's use with " + Num(-needed) + " to spare"
                                        : "to be brought in or made beyond the stock";
    b.Step(sign);
    b.Summary(rule + "\n" + sign);
    return b.Done(Num(needed));
}

std::optional<Explanation> Balance(const Cities& cities, const FigureRef& figure) {
    const std::string& item = figure.item;
    const std::string& column = figure.column;
    if (item == "MONEY" && !cities.IsNetwork()) {
        const NationalFacts& n = cities.Facts().national;
        const LineNumber line = cities.Facts().heading.moneyLine;
        if (column == "consumption")
            return Copied(cities, item, column, "MONEY consumption", n.balance[0].consumption,
                          {line, column::kMoneyConsumption});
        if (column == "production")
            return Copied(cities, item, column, "MONEY production", n.balance[0].production,
                          {line, column::kMoneyProduction});
    }
    if (column == "consumption") return Consumption(cities, item);
    if (column == "production") return Production(cities, item);
    if (column == "result") return Result(cities, item);
    if (column == "needed" && cities.IsNetwork()) return Needed(cities, item);
    return std::nullopt;
}

std::optional<Explanation> Sum(const Cities& cities, const FigureRef& figure) {
    if (figure.column == "stock") {
        if (!IndexOfName(kStockNames, figure.item)) return std::nullopt;
        return StockSum(cities, figure.item);
    }
    if (figure.column == "factories") return FactoryQuantity(cities, figure.item);
    if (figure.column == "factory-production") return FactoryProductionSum(cities, figure.item);
    if (cities.IsNetwork() ? IndexOfName(kNetworkBalanceNames, figure.item).has_value()
                           : IndexOfName(kNationalBalanceNames, figure.item).has_value()) {
        return Balance(cities, figure);
    }
    return std::nullopt;
}

Explanation Employment(const Cities& cities, bool percent) {
    const TurnFacts& facts = cities.Facts();
    Figure employment = 0, population = 0;
    for (const CityFacts& city : facts.cities) {
        employment += city.employment;
        population += city.population;
    }
    Builder b(cities.Ref(percent ? "employment-percent" : "employment"),
              cities.Title(percent ? "employment percentage" : "employment"));
    b.Input("employment", Real(employment));
    b.Input("population", Real(population));
    const std::string over = "over the " + CountOf(facts.cities.size(), "city", "cities") + " of the city table";
    if (!percent) {
        b.Step("employment summed " + over + ": " + Num(employment));
        b.Step("population summed " + over + ": " + Num(population));
        b.Summary("employment / population, summed " + over);
        return b.Done(Num(employment) + "/" + Num(population));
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
    return b.Done(EmploymentPercentText(employment, population));
}

std::optional<Explanation> Bases(const Cities& cities, std::string_view item) {
    static const struct {
        std::string_view item, field, title;
        Figure CityFacts::*value;
        std::size_t column;
    } kBases[] = {{"air-bases", "air-base", "air bases", &CityFacts::airBase, column::kAirBase},
                  {"naval-bases", "naval-base", "naval bases", &CityFacts::navalBase, column::kNavalBase},
                  {"sub-bases", "sub-base", "submarine bases", &CityFacts::subBase, column::kSubBase}};
    for (const auto& base : kBases) {
        if (base.item != item) continue;
        Builder b(cities.Ref(std::string(item)), cities.Title(std::string(base.title)));
        Figure total;
        std::size_t counted;
        std::vector<Share> shares = SharesOf(
            cities, [&](const CityFacts& c) { return std::optional(c.*base.value); }, total, counted);
        const std::string over = "the " + std::string(base.title) + " of the " + CountOf(counted, "city", "cities");
        b.Step("sum of " + over + ":");
        AddShares(
            b, cities.Facts(), std::move(shares), std::string(base.field),
            [&](std::size_t c) { return std::optional(CityFigure(c, std::string(base.field))); },
            [&](std::size_t c) {
                return ReportPlace{cities.Facts().cities[c].line, base.column};
            });
        b.Summary("sum of " + over);
        return b.Done(Num(total));
    }
    return std::nullopt;
}

} // namespace

std::optional<Explanation> ExplainNational(const TurnFacts& facts, const FigureRef& figure) {
    const Cities nation(facts, std::nullopt);
    const HeadingFacts& heading = facts.heading;
    if (figure.column.empty()) {
        if (figure.item == "employment") return Employment(nation, false);
        if (figure.item == "employment-percent") return Employment(nation, true);
        if (figure.item == "security-level") {
            if (!heading.securityLevel) return std::nullopt;
            return Copied(nation, figure.item, "", "security training level", *heading.securityLevel,
                          {heading.securityLine, 0});
        }
        return Bases(nation, figure.item);
    }
    if (figure.item == "MONEY" && figure.column == "stock") {
        return Copied(nation, figure.item, figure.column, "MONEY stock", facts.national.stock[0],
                      {heading.moneyStockLine, column::kMoneyStock});
    }
    return Sum(nation, figure);
}

std::optional<Explanation> ExplainNetwork(const TurnFacts& facts, const FigureRef& figure) {
    if (figure.index >= facts.networks.size()) return std::nullopt;
    return Sum(Cities(facts, figure.index), figure);
}

} // namespace zm::explain
