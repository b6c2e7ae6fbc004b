// The balance explanations.
#include "explain/BalanceExplain.h"

#include "national/NationalEconomy.h"

#include <array>

namespace zm::explain {
namespace {

// Everything a result or a need is worked out from, in one walk over the cities.
struct Totals {
    FactoryFigures quantities;
    Figure populationFood = 0;
    Figure factoryPopulation = 0;  // the people of the cities with a factory line
    ResourceProduction production; // summed; AltEnergy after each city's cap
    std::array<Figure, kStockNames.size()> stock{};
};

// Consumption, Result and Needed all take their figures from this one walk, so their explanations
// agree with each other.
Totals SumOf(const Cities& cities) {
    Totals t;
    const TurnFacts& facts = cities.Facts();
    cities.ForEach([&](std::size_t, const CityFacts& city) {
        // Comes before the early return below, because a city with neither factories nor
        // production still adds its stock.
        if (city.hasStock)
            for (std::size_t k = 0; k < t.stock.size(); ++k) t.stock[k] += city.stock[k];
        const bool produces = cities.Produces(city);
        if (!city.hasFactories && !produces) return;
        const CityRecord record = CityRecordOf(city);
        if (city.hasFactories) {
            t.quantities += CityFactoryCounts(record);
            // Food for the people is counted only where there is a factory line, and the
            // population is summed under the same condition, so that the step in Consumption
            // multiplies the right head count.
            t.populationFood += PopulationFoodNeed(record);
            t.factoryPopulation += city.population;
        }
        if (produces) {
            const ResourceProduction p = CityResourceProduction(record, ResourceRecordOf(city), facts.seasonFactor);
            for (const Resource made : kCityProductionOrder) MadeMember(t.production, made) += MadeMember(p, made);
            // Added city by city after the cap, so what one city cannot use of its alternative
            // energy does not cover another city's need.
            t.production.AltEnergy += p.AltEnergy;
        }
    });
    return t;
}

// The inner call turns factory counts into consumptions; the outer one picks the resource and
// takes the people's food into account.
Figure ConsumptionIn(const Totals& t, Resource resource) {
    return ConsumptionOf(ConsumptionOf(t.quantities), t.populationFood, resource);
}

Figure ProductionIn(const Totals& t, Resource resource) { return ProductionOf(t.production, resource); }

// The place is used without a test, so the resource must be one that cities stock. Needed keeps
// ENERGY away from here by handling it in a branch of its own.
Figure StockIn(const Totals& t, Resource resource) { return t.stock[*PlaceIn(kCityStockOrder, resource)]; }

bool InBalance(Resource resource) { return PlaceIn(kNetworkBalanceOrder, resource).has_value(); }

// The weight of a factory kind in a consumption, from the rule itself.
Figure Weight(FactoryKind kind, Resource resource) {
    // Asks the rule for the consumption of one factory of this kind and no people. The steps shown
    // as weight x quantity add up to the real value only while the rule stays a plain sum of this
    // form.
    FactoryFigures one;
    KindMember(one, kind) = 1;
    return ConsumptionOf(ConsumptionOf(one), 0, resource);
}

std::optional<Explanation> Consumption(const Cities& cities, Resource resource) {
    if (!InBalance(resource)) return std::nullopt;
    const std::string what(NameOf(resource));
    Builder b(cities.Ref(FigureField::Consumption, resource), cities.Title(what + " consumption"));
    const Totals t = SumOf(cities);
    std::string rule, numbers;
    for (const FactoryKind k : kFactoryOrder) {
        const Figure weight = Weight(k, resource);
        // Kinds that do not use the resource are left out of the inputs, the rule and the numbers
        // alike.
        if (weight == 0) continue;
        const std::string kind(NameOf(k));
        const Figure quantity = KindMember(t.quantities, k);
        b.Input(kind + " factories", Real(quantity), {}, cities.Ref(FigureField::Factories, k));
        rule += (rule.empty() ? "" : " + ") + Num(weight) + " x " + kind;
        numbers += (numbers.empty() ? "" : " + ") + Num(weight) + " x " + Num(quantity);
    }
    // Taken from the rule and not from adding up the printed terms, so the explained value is the
    // calculated one.
    const Figure value = ConsumptionIn(t, resource);
    std::string summary = what + " used by the factories: " + rule;
    b.Step(summary);
    b.Step("= " + numbers);
    if (resource == Resource::FOOD) {
        CityRecord head;
        // A record with a single inhabitant gives the need per head from the same rule that SumOf
        // applies to each city.
        head.Population = 1;
        const Figure perHead = PopulationFoodNeed(head);
        const Figure population = t.factoryPopulation;
        b.Input("population of the cities with a factory line", Real(population));
        const std::string people = "the people of the cities with a factory line eat " + Num(perHead) +
                                   " per head: " + Num(perHead) + " x " + Num(population) + " = " +
                                   Num(t.populationFood);
        b.Step(people);
        // The people's part plus the rest, which is what the factories use.
        b.Step(Num(t.populationFood) + " + " + Num(value - t.populationFood));
        summary += "; " + people;
    }
    b.Summary(summary);
    return b.Done(value);
}

// A resource without a case of its own gets the FOOD base, so a new balance resource needs a case
// here. Production calls this only after InBalance has accepted the resource.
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
    // These sums are filled as a side effect of the function passed to SharesOf, so they can only
    // be read after that call, and calling the function twice for a city would count it twice.
    Figure lost = 0, uncapped = 0, capped = 0, fromBase = 0;
    Real dropped = Real(0);
    auto figureOf = [&](const ResourceProduction& p) { return ProductionOf(p, resource); };
    auto baseOf = [&](const CityFacts& c) { return BaseOf(c.bases, resource); };
    Figure total;
    std::size_t counted;
    std::vector<Share> shares = SharesOf(
        cities,
        [&](const CityFacts& c) -> std::optional<Figure> {
            // No value leaves the city out of the shares, which is different from a city that
            // produces 0.
            if (!cities.Produces(c)) return std::nullopt;
            CityRecord record = CityRecordOf(c);
            const ResourceRecord bases = ResourceRecordOf(c);
            const ResourceProduction p = CityResourceProduction(record, bases, facts.seasonFactor);
            const Figure made = figureOf(p);
            // What the city would make without its partisans (and, for the
            // alternative energy, before the cap), and the fraction each cut drops.
            record.Partisans = 0;
            // The same city worked out again without partisans; the difference between the two
            // whole results is what they cost. With IMDL 7, base 15 and 2 partisans, 10.5 x 0.9 =
            // 9.45 is cut to 9, against 10 without them: 1 is lost and 0.45 is dropped by the cut.
            const ResourceProduction free = CityResourceProduction(record, bases, facts.seasonFactor);
            const Figure base = baseOf(c);
            if (food) {
                dropped += FoodBeforeCut(facts.seasonFactor, c.adl, c.partisans, base) - Real(p.FOOD);
                lost += free.FOOD - p.FOOD;
            } else {
                // For ENERGY the comparison is with the base output alone, because `made` also
                // holds the alternative energy, which does not come from this base.
                dropped += ResourceBeforeCut(c.imdl, c.partisans, base) - Real(energy ? p.ENERGY : made);
                if (energy) {
                    fromBase += p.ENERGY;
                    // The alternative energy under the same IMDL and partisans but before the cap,
                    // so that the two sums show how much the cap takes away.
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
    // Fixed wording, unlike the weights in Consumption, which come from the rule: when the
    // production rule changes, this text has to be changed with it.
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
    // `shares` is moved from and must not be used afterwards. The place c given to both functions
    // is a place in the turn's whole city list, not among a network's members.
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
        // The cap is mentioned only when it took something away: with 12 before and 9 after, the
        // step reads 9 and gives the 12 in brackets.
        if (capped != uncapped) {
            alt += " (" + Num(uncapped) +
                   " before each city's is capped at the energy its own factories use: it cannot be stocked)";
        }
        b.Step(alt);
        b.Step("ENERGY base output + alternative energy = " + Num(fromBase) + " + " + Num(capped));
        summary += "; plus the alternative energy, each city's capped at its factories' use" +
                   (capped != uncapped ? " (" + Num(uncapped) + " -> " + Num(capped) + ")" : std::string());
    }
    // A smaller sum gets no step, so that cities whose figures come out whole are not followed by
    // a note about next to nothing.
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

std::optional<Explanation> Result(const Cities& cities, Resource resource) {
    const TurnFacts& facts = cities.Facts();
    const std::string what(NameOf(resource));
    Figure production, consumption;
    if (resource == Resource::MONEY) {
        // MONEY is not made by the cities, so both figures come from the first row of the national
        // balance. It has to be handled before InBalance, which would refuse it.
        consumption = facts.national.balance[0].consumption;
        production = facts.national.balance[0].production;
    } else {
        if (!InBalance(resource)) return std::nullopt;
        // Worked out anew from the cities, through the same functions that Consumption and Needed
        // use.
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
        // A negative COAL stock is printed as an addition: -5 reads "+ 5" instead of "- -5".
        b.Step("= " + Num(consumption) + " + " + Minus(pet, petStock) + (coal < 0 ? " + " : " - ") +
               Num(coal < 0 ? -coal : coal));
        // ENERGY consumption 30, PET consumption 12, PET stock 20 and COAL stock 5 give 30 + 12 -
        // 20 - 5 = 17.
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

} // namespace

std::optional<Explanation> ExplainBalance(const Cities& cities, const FigureRef& figure) {
    const Resource resource = figure.resource;
    // National MONEY consumption and production are figures printed in the report, so they are
    // shown as copied from their line and not worked out. The MONEY result is not caught here: it
    // goes on to the switch and is explained as a subtraction.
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
    // The need is a figure of networks only; for the whole nation there is nothing to explain.
    case FigureField::Needed: return cities.IsNetwork() ? Needed(cities, resource) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace zm::explain
