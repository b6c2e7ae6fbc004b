// The explanations of a city's figures.
#include "explain/CityExplain.h"

#include "cities/SecurityBuild.h"
#include "defence/ImdlAdlRows.h"
#include "explain/ExplainSteps.h"
#include "national/CityEconomy.h"
#include "report/TextRules.h"

#include <algorithm>
#include <array>

namespace zm::explain {
namespace {

struct CityField {
    std::string_view item;
    std::string_view title;
    Figure CityFacts::*value;
    std::size_t column;
};

// The fields of the city line the explanations quote.
constexpr std::array<CityField, 9> kCityFields = {{
    {"partisans", "partisans", &CityFacts::partisans, column::kPartisans},
    {"security", "security troops", &CityFacts::security, column::kSecurity},
    {"imdl", "IMDL level", &CityFacts::imdl, column::kImdl},
    {"adl", "ADL level", &CityFacts::adl, column::kAdl},
    {"population", "population", &CityFacts::population, column::kPopulation},
    {"employment", "employment", &CityFacts::employment, column::kEmployment},
    {"air-base", "air base", &CityFacts::airBase, column::kAirBase},
    {"naval-base", "naval base", &CityFacts::navalBase, column::kNavalBase},
    {"sub-base", "submarine base", &CityFacts::subBase, column::kSubBase},
}};

const CityField* FieldNamed(std::string_view item) {
    for (const CityField& field : kCityFields)
        if (field.item == item) return &field;
    return nullptr;
}

ExplainedInput FieldInput(const CityFacts& city, std::size_t index, std::string_view item) {
    const CityField& field = *FieldNamed(item);
    return {std::string(field.title),
            Real(city.*field.value),
            {city.line, field.column},
            CityFigure(index, std::string(item))};
}

Builder& Add(Builder& b, ExplainedInput input) {
    return b.Input(std::move(input.name), input.value, input.place, std::move(input.figure));
}

Explanation Build(const TurnFacts& facts, std::size_t index) {
    const CityFacts& city = facts.cities[index];
    const Figure p = city.partisans, s = city.security, level = facts.heading.securityLevel.value_or(0);
    Builder b(CityFigure(index, "build"), "BUILD of " + city.name);
    Add(b, FieldInput(city, index, "partisans"));
    Add(b, FieldInput(city, index, "security"));
    b.Input("security training level", Real(level), {facts.heading.securityLine, 0},
            FigureRef{FigureRef::Scope::National, 0, "security-level", ""});
    const Figure raw = UnlimitedBuild(p, s, level);
    std::string rule;
    if (p != 0) {
        const Figure strength = (2 * level + 100) * s - 2000;
        rule = "with partisans: partisans - trunc(((2 x level + 100) x security - 2000) / 1000)";
        b.Step(rule);
        b.Step("= " + Num(p) + " - trunc(((2 x " + Num(level) + " + 100) x " + Num(s) + " - 2000) / 1000) = " + Num(p) +
               " - trunc(" + Num(strength) + " / 1000) = " + Num(p) + " - " + Num(strength / 1000) + " = " + Num(raw));
    } else {
        rule = "without partisans: -trunc((security - 10) / 10)";
        b.Step(rule);
        b.Step("= -trunc((" + Num(s) + " - 10) / 10) = -trunc(" + Num(s - 10) + " / 10) = " + Num(raw));
    }
    const Figure build = RecommendedBuild(p, s, level);
    std::string limit;
    if (build != raw) {
        limit = "limited to " + Num(build) + ", was " + Num(raw);
        b.Step(limit + " (a build stays within -" + Num(kBuildLimit) + ".." + Num(kBuildLimit) + ")");
    }
    std::string meaning;
    if (build > 0) {
        meaning = "\"=>\" marks a build: raise " +
                  CountOf(static_cast<std::size_t>(build), "security troop", "security troops");
    } else if (build < 0) {
        meaning =
            "negative: " + CountOf(static_cast<std::size_t>(-build), "security troop can", "security troops can") +
            " be disbanded";
    } else {
        meaning = "0: keep the security troops as they are";
    }
    b.Step(meaning);
    b.Summary("BUILD " + rule + "; partisans " + Num(p) + ", security " + Num(s) + ", level " + Num(level) +
              (limit.empty() ? "" : "; " + limit) + "\n" + meaning);
    return b.Done(Unpadded(BuildText(build)));
}

Explanation Raise(const TurnFacts& facts, std::size_t index) {
    const CityFacts& city = facts.cities[index];
    const Figure imdl = city.imdl, adl = city.adl, population = city.population;
    Builder b(CityFigure(index, "raise"), "IMDL or ADL to raise in " + city.name);
    Add(b, FieldInput(city, index, "population"));
    Add(b, FieldInput(city, index, "imdl"));
    Add(b, FieldInput(city, index, "adl"));
    const Figure required = ImdlRequirement(imdl) + AdlRequirement(adl);
    b.Step("IMDL " + Num(imdl) + " needs a population of " + Num(ImdlRequirement(imdl)) + ", ADL " + Num(adl) +
           " needs " + Num(AdlRequirement(adl)) + ": the levels need " + Num(required) + " in all");
    std::string why;
    const DefenceIncrease increase = PossibleIncrease(imdl, adl, population);
    if (imdl + adl >= kDefenceLevelLimit) {
        why = "IMDL + ADL = " + Num(imdl + adl) + ": the levels are at their limit of " + Num(kDefenceLevelLimit) +
              ", neither can be raised";
        b.Step(why);
    } else if (required > population) {
        why = "the population of " + Num(population) + " is below the " + Num(required) +
              " the levels need: neither can be raised";
        b.Step(why);
    } else {
        const Figure spare = population - required;
        b.Step("surplus = population - requirement = " + Num(population) + " - " + Num(required) + " = " + Num(spare));
        auto next = [&](std::string_view name, Figure level, Figure step) {
            std::string text =
                std::string(name) + " " + Num(level) + " -> " + Num(level + 1) + " needs " + Num(step) + " more";
            if (step == 0) text += " (a free level)";
            text += spare >= step ? ": the surplus is enough" : ": the surplus is short";
            b.Step(text);
            return text;
        };
        why = next("IMDL", imdl, ImdlNextStep(imdl));
        if (increase != DefenceIncrease::Imdl) why = next("ADL", adl, AdlNextStep(adl));
        b.Step(increase == DefenceIncrease::Imdl  ? "IMDL is preferred: raise IMDL"
               : increase == DefenceIncrease::Adl ? "raise ADL"
                                                  : "neither can be raised");
    }
    b.Summary("population " + Num(population) + ", IMDL " + Num(imdl) + " and ADL " + Num(adl) + " need " +
              Num(required) + "\n" + why);
    return b.Done(Unpadded(IncreaseText(increase)));
}

Explanation Copied(const TurnFacts& facts, std::size_t index, const CityField& field) {
    const CityFacts& city = facts.cities[index];
    return CopiedFigure(CityFigure(index, std::string(field.item)), city.name + " " + std::string(field.title),
                        city.*field.value, {city.line, field.column});
}

std::optional<Explanation> Stock(const TurnFacts& facts, std::size_t index, std::string_view item) {
    const CityFacts& city = facts.cities[index];
    const auto at = IndexOfName(kStockNames, item);
    if (!at || !city.hasStock) return std::nullopt;
    return CopiedFigure(CityFigure(index, std::string(item), "stock"), city.name + " " + std::string(item) + " stock",
                        city.stock[*at], {city.stockLine, column::kStock[*at]});
}

std::optional<Explanation> FactoryCount(const TurnFacts& facts, std::size_t index, std::string_view item) {
    const CityFacts& city = facts.cities[index];
    const auto at = IndexOfName(kCityFactoryNames, item);
    if (!at || !city.hasFactories) return std::nullopt;
    return CopiedFigure(CityFigure(index, std::string(item), "factories"),
                        city.name + " " + std::string(item) + " factories", city.factories[*at],
                        {city.factoryLine, column::kFactories[*at]});
}

Explanation EnergyUse(const TurnFacts& facts, std::size_t index) {
    const CityFacts& city = facts.cities[index];
    Builder b(CityFigure(index, "energy-use"), city.name + " energy use");
    const CityRecord record = RecordOf(city);
    std::string rule = "the energy its factories use:", sum;
    for (std::size_t k = 0; k < kCityFactoryNames.size(); ++k) {
        // Each kind's weight, from the rule itself.
        CityRecord one;
        one.Factories.Present = true;
        FieldFigure* counts[] = {&one.Factories.AIR, &one.Factories.ARM, &one.Factories.GEN, &one.Factories.HVY,
                                 &one.Factories.MUN, &one.Factories.OIL, &one.Factories.SHIP};
        *counts[k] = 1;
        const Figure weight = CityEnergyUse(one);
        const std::string kind(kCityFactoryNames[k]);
        b.Input(kind + " factories", Real(city.factories[k]), {city.factoryLine, column::kFactories[k]},
                CityFigure(index, kind, "factories"));
        rule += (k == 0 ? " " : " + ") + Num(weight) + " x " + kind;
        sum += (k == 0 ? "" : " + ") + Num(weight) + " x " + Num(city.factories[k]);
    }
    if (!city.hasFactories) {
        b.Step("no factory line: no factories known, no energy used");
    } else {
        b.Step(rule);
        b.Step("= " + sum);
    }
    const Figure use = CityEnergyUse(record);
    b.Summary(city.hasFactories ? rule : "no factory line: no energy used");
    return b.Done(Num(use));
}

struct ResourceOutput {
    std::string_view item;
    Figure ResourceBases::*base;
    std::size_t column;
    Figure ResourceProduction::*output;
};

constexpr std::array<ResourceOutput, 6> kOutputs = {{
    {"HVY", &ResourceBases::hvy, column::kHvyBase, &ResourceProduction::HVY},
    {"LGT", &ResourceBases::lgt, column::kLgtBase, &ResourceProduction::LGT},
    {"PET", &ResourceBases::pet, column::kPetBase, &ResourceProduction::PET},
    {"ENERGY", &ResourceBases::energy, column::kEnergyBase, &ResourceProduction::ENERGY},
    {"ALT", &ResourceBases::altEnergy, column::kAltEnergyBase, &ResourceProduction::AltEnergy},
    {"FOOD", &ResourceBases::food, column::kFoodBase, &ResourceProduction::FOOD},
}};

std::optional<Explanation> Output(const TurnFacts& facts, std::size_t index, std::string_view item) {
    const CityFacts& city = facts.cities[index];
    const auto at = std::find_if(kOutputs.begin(), kOutputs.end(), [&](const auto& o) { return o.item == item; });
    if (at == kOutputs.end() || !city.hasResources) return std::nullopt;
    const bool food = item == "FOOD", alt = item == "ALT";
    const std::string name = alt ? "alternative energy" : std::string(item);
    Builder b(CityFigure(index, std::string(item), "output"), city.name + " " + name + " output");
    const Figure base = city.bases.*(at->base), p = city.partisans;
    const Figure level = food ? city.adl : city.imdl;
    const std::string levelName = food ? "ADL" : "IMDL";
    Add(b, FieldInput(city, index, food ? "adl" : "imdl"));
    Add(b, FieldInput(city, index, "partisans"));
    b.Input(name + " base", Real(base), {city.resourceLine, at->column});
    // The real figure before it is cut, shown as the rule works it out.
    const Real m5 = Real(1.0L) - Real(p) * Real(0.05L);
    const Real l = Real(level) / Real(10.0L);
    std::string rule;
    Real real;
    if (food) {
        b.Input("season factor", facts.seasonFactor, {facts.heading.seasonLine, 0});
        real = FoodBeforeCut(facts.seasonFactor, level, p, base);
        rule = "(season factor x (ADL / 10 x base)) x (1 - partisans x 0.05)";
        b.Step(rule);
        b.Step("= (" + RealText(facts.seasonFactor) + " x (" + RealText(l) + " x " + Num(base) + ")) x " +
               RealText(m5) + " = " + RealText(real));
    } else {
        real = ResourceBeforeCut(level, p, base);
        rule = "(" + levelName + " / 10 x base) x (1 - partisans x 0.05)";
        b.Step(rule);
        b.Step("= (" + RealText(l) + " x " + Num(base) + ") x " + RealText(m5) + " = " + RealText(real));
    }
    const Figure cut = food ? FoodFromBase(facts.seasonFactor, level, p, base) : ResourceFromBase(level, p, base);
    if (Real(cut) != real) b.Step("cut toward zero: " + Num(cut));
    if (p != 0) {
        const Figure free = food ? FoodFromBase(facts.seasonFactor, level, 0, base) : ResourceFromBase(level, 0, base);
        b.Step(CountOf(static_cast<std::size_t>(std::max<Figure>(p, 0)), "partisan", "partisans") + " cost " +
               Num(free - cut) + " (" + Num(free) + " without them)");
    }
    const CityRecord record = RecordOf(city);
    const ResourceProduction made = CityResourceProduction(record, ResourcesOf(city), facts.seasonFactor);
    const Figure value = made.*(at->output);
    std::string summary = rule + " = " + Num(cut);
    if (alt) {
        const Figure use = CityEnergyUse(record);
        b.Input("energy use", Real(use), {}, CityFigure(index, "energy-use"));
        if (value != cut) {
            const std::string cap = "capped at the city's energy use, " + Num(use) +
                                    ": alternative energy cannot be "
                                    "stocked";
            b.Step(cap);
            summary += "; " + cap;
        } else {
            b.Step("within the city's energy use of " + Num(use) + ": not capped");
        }
    }
    if (item == "ENERGY") {
        // The city's ENERGY production takes its capped alternative energy too.
        b.Input("alternative energy", Real(made.AltEnergy), {city.resourceLine, column::kAltEnergyBase},
                CityFigure(index, "ALT", "output"));
        b.Step("plus the alternative energy, capped at the city's energy use: " + Num(value) + " + " +
               Num(made.AltEnergy));
        summary += " plus the capped alternative energy " + Num(made.AltEnergy);
        b.Summary(summary);
        return b.Done(Num(value + made.AltEnergy));
    }
    b.Summary(summary);
    return b.Done(Num(value));
}

std::optional<Explanation> FactoryOutput(const TurnFacts& facts, std::size_t index, std::string_view item) {
    const CityFacts& city = facts.cities[index];
    const auto at = IndexOfName(kFactoryNames, item);
    const auto cityAt = IndexOfName(kCityFactoryNames, item);
    if (!at || !cityAt || !city.hasFactories) return std::nullopt;
    const std::string kind(item);
    Builder b(CityFigure(index, kind, "factory-output"), city.name + " " + kind + " factory production");
    const Figure count = city.factories[*cityAt], p = city.partisans;
    const FactoryFigures rates = FactoryRates(facts.airFactoryProduction);
    const Figure rate = InPageOrder(rates)[*at];
    b.Input(kind + " factories", Real(count), {city.factoryLine, column::kFactories[*cityAt]},
            CityFigure(index, kind, "factories"));
    b.Input("production per factory", Real(rate));
    Add(b, FieldInput(city, index, "partisans"));
    const Real m2 = FactoryPartisanFactor(p);
    const Real real = FactoryBeforeRound(count, rate, m2);
    const std::string rule = "round((factories x production per factory) x (1 - partisans x 0.02))";
    b.Step(rule);
    b.Step("= (" + Num(count) + " x " + Num(rate) + ") x " + RealText(m2) + " = " + RealText(real));
    const FactoryFigures made = CityFactoryProduction(RecordOf(city), facts.airFactoryProduction);
    const Figure value = InPageOrder(made)[*at];
    if (Real(value) != real) b.Step("rounded (a half to the even neighbour): " + Num(value));
    b.Summary(rule + " = " + Num(value));
    return b.Done(Num(value));
}

} // namespace

std::optional<Explanation> ExplainCity(const TurnFacts& facts, const FigureRef& figure) {
    if (figure.index >= facts.cities.size()) return std::nullopt;
    const CityFacts& city = facts.cities[figure.index];
    const std::size_t index = figure.index;
    if (figure.column.empty()) {
        if (figure.item == "build") {
            if (!city.onPartisansPage) return std::nullopt;
            return Build(facts, index);
        }
        if (figure.item == "raise") {
            if (city.population <= 0) return std::nullopt;
            return Raise(facts, index);
        }
        if (figure.item == "energy-use") return EnergyUse(facts, index);
        if (const CityField* field = FieldNamed(figure.item)) return Copied(facts, index, *field);
        return std::nullopt;
    }
    if (figure.column == "stock") return Stock(facts, index, figure.item);
    if (figure.column == "factories") return FactoryCount(facts, index, figure.item);
    if (figure.column == "output") return Output(facts, index, figure.item);
    if (figure.column == "factory-output") return FactoryOutput(facts, index, figure.item);
    return std::nullopt;
}

} // namespace zm::explain
