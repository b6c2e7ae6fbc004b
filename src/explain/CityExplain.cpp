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

// Works out, for one city, how a figure shown for it comes about, as inputs, steps, a summary and
// a result. ExplainCity at the end checks the city's index and picks the helper by field; the
// helpers then use that index unchecked. Plain figures go through the kCityFields table to
// CopiedFigure, while computed ones write the formula out as text but take their result from the
// shared rule functions. The wording and those functions therefore have to change together. A
// helper returning an optional gives none when the city lacks the report line behind the figure.
struct CityField {
    FigureField field;
    std::string_view title;
    // A pointer to member, so that one table and one lookup can read the value of whichever field
    // is asked for.
    Figure CityFacts::*value;
    // Paired with city.line to give the place in the report; every field in this table stands on
    // that same line.
    std::size_t column;
};

// The fields of the city line the explanations quote.
constexpr std::array<CityField, 10> kCityFields = {{
    {FigureField::Aic, "AIC level", &CityFacts::aic, at::kAic},
    {FigureField::Partisans, "partisans", &CityFacts::partisans, at::kPartisans},
    {FigureField::Security, "security troops", &CityFacts::security, at::kSecurity},
    {FigureField::Imdl, "IMDL level", &CityFacts::imdl, at::kImdl},
    {FigureField::Adl, "ADL level", &CityFacts::adl, at::kAdl},
    {FigureField::Pop, "population", &CityFacts::population, at::kPopulation},
    {FigureField::Emp, "employment", &CityFacts::employment, at::kEmployment},
    {FigureField::AirBase, "air base", &CityFacts::airBase, at::kAirBase},
    {FigureField::NavalBase, "naval base", &CityFacts::navalBase, at::kNavalBase},
    {FigureField::SubBase, "submarine base", &CityFacts::subBase, at::kSubBase},
}};

// The null result is also how ExplainCity learns that a field is not one of the plainly copied
// ones. The pointer stays valid, since it points into the constant table.
const CityField* CityFieldOf(FigureField field) {
    for (const CityField& entry : kCityFields)
        if (entry.field == field) return &entry;
    return nullptr;
}

// The lookup is dereferenced without a test, so pass only fields that have a row in kCityFields.
ExplainedInput FieldInput(const CityFacts& city, std::size_t index, FigureField which) {
    const CityField& field = *CityFieldOf(which);
    return {std::string(field.title), Real(city.*field.value), {city.line, field.column}, CityFigure(index, which)};
}

// Takes the input by value so that its name and figure can be moved on into the builder.
Builder& Add(Builder& b, ExplainedInput input) {
    return b.Input(std::move(input.name), input.value, input.place, std::move(input.figure));
}

// Shows the unlimited build first and then the limit, if it applies. With 5 partisans, 30 security
// and level 10 the text works out (2 x 10 + 100) x 30 - 2000 = 1600, cut to 1 by the division,
// hence 5 - 1 = 4.
Explanation Build(const TurnFacts& facts, std::size_t index) {
    const CityFacts& city = facts.cities[index];
    // A heading without a security level counts as level 0.
    const Figure p = city.partisans, s = city.security, level = facts.heading.securityLevel.value_or(0);
    Builder b(CityFigure(index, FigureField::Build), "BUILD of " + city.name);
    Add(b, FieldInput(city, index, FigureField::Partisans));
    Add(b, FieldInput(city, index, FigureField::Security));
    // Leaves before the formula: a city that is off the page gets a plain 0, not the outcome of
    // the rule for zero troops.
    if (!city.onPartisansPage) {
        b.Step(city.name + " has neither partisans nor security troops: it is not on the Partisans page, and no "
                           "build is recommended");
        b.Summary("not on the Partisans page: no build recommended");
        return b.Done(0);
    }
    // Without partisans the rule does not use the level.
    if (p != 0) {
        b.Input("security training level", Real(level), {facts.heading.securityLine, 0},
                NationalFigure(FigureField::SecurityLevel));
    }
    // Kept apart from the limited build below, so that the formula line ends in its own result and
    // the limit can be shown as a separate step.
    const Figure raw = UnlimitedBuild(p, s, level);
    std::string rule;
    if (p != 0) {
        // Only for the text. The integer division by 1000 further down cuts toward zero like the
        // trunc in the rule, and a negative quotient is printed by Minus as an addition: security
        // 10 at level 0 gives -1000, so 5 partisans read \"5 + 1\".
        const Figure strength = (2 * level + 100) * s - 2000;
        rule = "with partisans: partisans - trunc(((2 x level + 100) x security - 2000) / 1000)";
        b.Step(rule);
        b.Step("= " + Num(p) + " - trunc(((2 x " + Num(level) + " + 100) x " + Num(s) + " - 2000) / 1000) = " + Num(p) +
               " - trunc(" + Num(strength) + " / 1000) = " + Minus(p, strength / 1000) + " = " + Num(raw));
    } else {
        // Security 37 gives -trunc(27 / 10) = -2, so two troops can be disbanded; from 1 to 19 the
        // quotient is cut to 0 and nothing changes.
        rule = "without partisans: -trunc((security - 10) / 10)";
        b.Step(rule);
        b.Step("= -trunc((" + Num(s) + " - 10) / 10) = -trunc(" + Num(s - 10) + " / 10) = " + Num(raw));
    }
    const Figure build = RecommendedBuild(p, s, level);
    std::string limit;
    // The two differ only when the limit has changed the build; otherwise limit stays empty and
    // the summary leaves it out.
    if (build != raw) {
        limit = "limited to " + Num(build) + ", was " + Num(raw);
        b.Step(limit + " (a build stays within -" + Num(kBuildLimit) + ".." + Num(kBuildLimit) + ")");
    }
    std::string meaning;
    if (build > 0) {
        meaning = "\"=>\" marks a build: raise " +
                  CountOf(static_cast<std::size_t>(build), "security troop", "security troops");
    } else if (build < 0) {
        // The sign is turned before the cast, because CountOf takes an unsigned count and a
        // negative build would wrap to a huge number.
        meaning =
            "negative: " + CountOf(static_cast<std::size_t>(-build), "security troop can", "security troops can") +
            " be disbanded";
    } else {
        meaning = "0: keep the security troops as they are";
    }
    b.Step(meaning);
    b.Summary("BUILD " + rule + "; partisans " + Num(p) + ", security " + Num(s) + ", level " + Num(level) +
              (limit.empty() ? "" : "; " + limit) + "\n" + meaning);
    // The result carries both the number and the text of the page's BUILD column, stripped of its
    // padding.
    return b.Done(build, Unpadded(BuildText(build)));
}

// The level to raise (FigureField::Raise, the text the page shows), or whether it
// is IMDL (FigureField::CanRaiseImdl) or ADL (FigureField::CanRaiseAdl): 1 or 0.
Explanation Raise(const TurnFacts& facts, std::size_t index, FigureField field) {
    // The three fields share all inputs and steps and part only at the end, where Raise returns a
    // text and the other two return 1 or 0.
    const CityFacts& city = facts.cities[index];
    const Figure imdl = city.imdl, adl = city.adl, population = city.population;
    const std::string title = field == FigureField::CanRaiseImdl  ? "Can raise IMDL in "
                              : field == FigureField::CanRaiseAdl ? "Can raise ADL in "
                                                                  : "IMDL or ADL to raise in ";
    Builder b(CityFigure(index, field), title + city.name);
    Add(b, FieldInput(city, index, FigureField::Pop));
    Add(b, FieldInput(city, index, FigureField::Imdl));
    Add(b, FieldInput(city, index, FigureField::Adl));
    // Only the two yes-or-no fields get here through ExplainCity, which gives no explanation at
    // all for Raise when the population is not positive. That is why a numeric 0 fits.
    if (population <= 0) {
        b.Step(city.name + " has no population: it is not on the IMDL and ADL page, and neither level can be raised");
        b.Summary("no population: neither level can be raised");
        return b.Done(0);
    }
    const Figure required = ImdlRequirement(imdl) + AdlRequirement(adl);
    b.Step("IMDL " + Num(imdl) + " needs a population of " + Num(ImdlRequirement(imdl)) + ", ADL " + Num(adl) +
           " needs " + Num(AdlRequirement(adl)) + ": the levels need " + Num(required) + " in all");
    std::string why;
    // The decision is made here by the rule itself. The branches below only put the reason into
    // words, so they must test the same conditions in a way that agrees with it.
    const DefenceIncrease increase = PossibleIncrease(imdl, adl, population);
    // Tested before the population, so a city that is at the limit and also short of people is
    // told about the limit.
    if (imdl + adl >= kDefenceLevelLimit) {
        why = "IMDL + ADL = " + Num(imdl + adl) + ": the levels are at their limit of " + Num(kDefenceLevelLimit) +
              ", neither can be raised";
        b.Step(why);
    } else if (required > population) {
        why = "the population of " + Num(population) + " is below the " + Num(required) +
              " the levels need: neither can be raised";
        b.Step(why);
    } else {
        // Never negative here, as the branch above has taken every case where the requirement
        // exceeds the population.
        const Figure spare = population - required;
        b.Step("surplus = population - requirement = " + Num(population) + " - " + Num(required) + " = " + Num(spare));
        // Records the step and also returns its text, so that the caller can reuse it in the
        // summary. A population of 50 against a requirement of 40 leaves 10: a next level needing
        // 8 more is covered, one needing 12 is not. A step of 0 is covered by whatever surplus
        // there is.
        auto next = [&](std::string_view name, Figure level, Figure step) {
            std::string text =
                std::string(name) + " " + Num(level) + " -> " + Num(level + 1) + " needs " + Num(step) + " more";
            if (step == 0) text += " (a free level)";
            text += spare >= step ? ": the surplus is enough" : ": the surplus is short";
            b.Step(text);
            return text;
        };
        why = next("IMDL", imdl, ImdlNextStep(imdl));
        // ADL is weighed only when IMDL is not chosen. Its text then replaces the IMDL text in the
        // summary, while the steps keep both.
        if (increase != DefenceIncrease::Imdl) why = next("ADL", adl, AdlNextStep(adl));
        b.Step(increase == DefenceIncrease::Imdl  ? "IMDL is preferred: raise IMDL"
               : increase == DefenceIncrease::Adl ? "raise ADL"
                                                  : "neither can be raised");
    }
    b.Summary("population " + Num(population) + ", IMDL " + Num(imdl) + " and ADL " + Num(adl) + " need " +
              Num(required) + "\n" + why);
    if (field == FigureField::Raise) {
        // The page shows a text for this figure, so the text serves as the value and as its
        // display.
        const std::string text = Unpadded(IncreaseText(increase));
        return b.Done(text, text);
    }
    // Each yes-or-no field compares the one decision with its own level, so the two can never both
    // be 1 for a city: where IMDL is chosen, CanRaiseAdl gives 0.
    const bool can = increase == (field == FigureField::CanRaiseImdl ? DefenceIncrease::Imdl : DefenceIncrease::Adl);
    return b.Done(can ? 1 : 0);
}

// Value, title and column all come from the same table row, so a new copied field needs only a row
// in kCityFields.
Explanation Copied(const TurnFacts& facts, std::size_t index, const CityField& field) {
    const CityFacts& city = facts.cities[index];
    return CopiedFigure(CityFigure(index, field.field), city.name + " " + std::string(field.title), city.*field.value,
                        {city.line, field.column});
}

// A text of the city line, or its place in the networks, as it stands.
Explanation CopiedText(const TurnFacts& facts, std::size_t index, FigureField field) {
    // Serves four fields: Link and Occupied return early, and what remains is the network, as a
    // name or as a number.
    const CityFacts& city = facts.cities[index];
    if (field == FigureField::Link) {
        Builder b(CityFigure(index, field), city.name + " AIC link");
        const std::string where = "copied from the report, line " + Num(static_cast<Figure>(city.line)) + ", column " +
                                  Num(static_cast<Figure>(at::kLink));
        b.Step(where);
        b.Summary(where);
        // The placeholder is display text only; the value remains the link as the facts hold it.
        return b.Done(city.link, city.link.empty() ? "(none)" : city.link);
    }
    if (field == FigureField::Occupied) {
        Builder b(CityFigure(index, field), "Is " + city.name + " occupied");
        b.Step(city.occupied ? "listed in an occupied section of the city table: 1"
                             : "listed in the city table outside every occupied section: 0");
        b.Summary(city.occupied ? "in an occupied section" : "not in an occupied section");
        return b.Done(city.occupied ? 1 : 0);
    }
    // The sign is tested before the cast, since a negative network would wrap to a large index. An
    // index past the end of the list counts as no network too.
    const bool placed = city.network >= 0 && static_cast<std::size_t>(city.network) < facts.networks.size();
    const std::string name = placed ? facts.networks[static_cast<std::size_t>(city.network)].name : "";
    Builder b(CityFigure(index, field), "Network of " + city.name);
    if (placed) {
        // Networks are counted from 0 in the facts and from 1 for the reader, so index 0 is shown
        // as number 1, here and in the returned value.
        b.Step("placed by the AIC network map in the network " + name + ", number " + Num(city.network + 1) +
               " of the network list");
    } else {
        b.Step("placed in no AIC network");
    }
    b.Summary(placed ? "the network " + name : "no network");
    if (field == FigureField::NetworkName) return b.Done(name, placed ? name : "(none)");
    // A city in no network gives a text and not a number, so it cannot be mistaken for a network
    // number.
    if (!placed) return b.Done(std::string(), "(none)");
    return b.Done(Figure{city.network + 1});
}

std::optional<Explanation> Stock(const TurnFacts& facts, std::size_t index, Resource resource) {
    const CityFacts& city = facts.cities[index];
    // The position in the stock order picks both the value and the report column, so the array and
    // the columns must keep that order. A resource outside the order gives no explanation.
    const auto at = PlaceIn(kCityStockOrder, resource);
    if (!at || !city.hasStock) return std::nullopt;
    const std::string item(NameOf(resource));
    return CopiedFigure(CityFigure(index, FigureField::Stock, resource), city.name + " " + item + " stock",
                        city.stock[*at], {city.stockLine, at::Stock(*at)});
}

std::optional<Explanation> FactoryCount(const TurnFacts& facts, std::size_t index, FactoryKind kind) {
    const CityFacts& city = facts.cities[index];
    // As for the stock, one position selects the count and its column; without a factory line
    // there is nothing to explain.
    const auto at = PlaceIn(kCityFactoryOrder, kind);
    if (!at || !city.hasFactories) return std::nullopt;
    const std::string item(NameOf(kind));
    return CopiedFigure(CityFigure(index, FigureField::Factories, kind), city.name + " " + item + " factories",
                        city.factories[*at], {city.factoryLine, at::Factories(*at)});
}

// Always gives an explanation, unlike the other factory figures: a city without a factory line is
// explained as using no energy.
Explanation EnergyUse(const TurnFacts& facts, std::size_t index) {
    const CityFacts& city = facts.cities[index];
    Builder b(CityFigure(index, FigureField::EnergyUse), city.name + " energy use");
    const CityRecord record = CityRecordOf(city);
    std::string rule = "the energy its factories use:", sum;
    // The index runs through the names, the kinds, the city's counts and the report columns side
    // by side, so all four must keep the same order.
    for (std::size_t k = 0; k < kCityFactoryNames.size(); ++k) {
        // Each kind's weight, from the rule itself.
        CityRecord one;
        // The record holds a single factory of this kind, so its energy use is the weight of the
        // kind, and the text follows when a weight changes. This works as long as the rule is a
        // plain weighted sum. A kind of weight 2 with 7 factories adds \"2 x 7\" to the sum.
        one.Factories.Present = true;
        KindMember(one.Factories, kCityFactoryOrder[k]) = 1;
        const Figure weight = CityEnergyUse(one);
        const std::string kind(kCityFactoryNames[k]);
        b.Input(kind + " factories", Real(city.factories[k]), {city.factoryLine, at::Factories(k)},
                CityFigure(index, FigureField::Factories, kCityFactoryOrder[k]));
        rule += (k == 0 ? " " : " + ") + Num(weight) + " x " + kind;
        sum += (k == 0 ? "" : " + ") + Num(weight) + " x " + Num(city.factories[k]);
    }
    if (!city.hasFactories) {
        b.Step("no factory line: no factories known, no energy used");
    } else {
        b.Step(rule);
        b.Step("= " + sum);
    }
    // Taken from the rule on the city's own record, not from adding up the terms written in the
    // text.
    const Figure use = CityEnergyUse(record);
    b.Summary(city.hasFactories ? rule : "no factory line: no energy used");
    return b.Done(use);
}

// Ties a resource to its base in the city's facts, the report column of that base and the member
// of the production result that holds its output.
struct ResourceOutput {
    std::optional<Resource> resource; // none: the alternative energy
    Figure ResourceBases::*base;
    std::size_t column;
    Figure ResourceProduction::*output;
};

constexpr std::array<ResourceOutput, 6> kOutputs = {{
    {Resource::HVY, &ResourceBases::hvy, at::kHvyBase, &ResourceProduction::HVY},
    {Resource::LGT, &ResourceBases::lgt, at::kLgtBase, &ResourceProduction::LGT},
    {Resource::PET, &ResourceBases::pet, at::kPetBase, &ResourceProduction::PET},
    {Resource::ENERGY, &ResourceBases::energy, at::kEnergyBase, &ResourceProduction::ENERGY},
    {std::nullopt, &ResourceBases::altEnergy, at::kAltEnergyBase, &ResourceProduction::AltEnergy},
    {Resource::FOOD, &ResourceBases::food, at::kFoodBase, &ResourceProduction::FOOD},
}};

// A city's production of a resource; no resource: its alternative energy.
std::optional<Explanation> Output(const TurnFacts& facts, std::size_t index, std::optional<Resource> resource) {
    const CityFacts& city = facts.cities[index];
    // Comparing optionals makes an empty request match the alternative energy row and no other, so
    // that row needs no special case.
    const auto at =
        std::find_if(kOutputs.begin(), kOutputs.end(), [&](const auto& o) { return o.resource == resource; });
    if (at == kOutputs.end() || !city.hasResources) return std::nullopt;
    const bool food = resource == Resource::FOOD, alt = !resource;
    const std::string name = alt ? "alternative energy" : std::string(NameOf(*resource));
    Builder b(alt ? CityFigure(index, FigureField::AltEnergy) : CityFigure(index, FigureField::Production, *resource),
              city.name + " " + name + " output");
    const Figure base = city.bases.*(at->base), p = city.partisans;
    // FOOD grows with the ADL level, every other output with the IMDL level; the input and the
    // formula text below follow the same choice.
    const Figure level = food ? city.adl : city.imdl;
    const std::string levelName = food ? "ADL" : "IMDL";
    Add(b, FieldInput(city, index, food ? FigureField::Adl : FigureField::Imdl));
    Add(b, FieldInput(city, index, FigureField::Partisans));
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
        // With level 15, base 41 and 3 partisans the text reads (1.5 x 41) x 0.85 = 52.275, which
        // is then cut to 52.
        real = ResourceBeforeCut(level, p, base);
        rule = "(" + levelName + " / 10 x base) x (1 - partisans x 0.05)";
        b.Step(rule);
        b.Step("= (" + RealText(l) + " x " + Num(base) + ") x " + RealText(m5) + " = " + RealText(real));
    }
    const Figure cut = food ? FoodFromBase(facts.seasonFactor, level, p, base) : ResourceFromBase(level, p, base);
    // The step appears only when the cut changed something; a whole result needs no such line.
    if (Real(cut) != real) b.Step("cut toward zero: " + Num(cut));
    if (p != 0) {
        // The same rule with no partisans, so that the loss is the difference of two cut figures.
        // In the example above 61.5 is cut to 61, and 3 partisans cost 61 - 52 = 9.
        const Figure free = food ? FoodFromBase(facts.seasonFactor, level, 0, base) : ResourceFromBase(level, 0, base);
        // The maximum keeps a negative count from wrapping in the unsigned cast.
        b.Step(CountOf(static_cast<std::size_t>(std::max<Figure>(p, 0)), "partisan", "partisans") + " cost " +
               Num(free - cut) + " (" + Num(free) + " without them)");
    }
    const CityRecord record = CityRecordOf(city);
    // The city's whole production is worked out once more because the cap on alternative energy
    // depends on its factories, which the single formula above does not know.
    const ResourceProduction made = CityResourceProduction(record, ResourceRecordOf(city), facts.seasonFactor);
    const Figure value = made.*(at->output);
    std::string summary = rule + " = " + Num(cut);
    if (alt) {
        const Figure use = CityEnergyUse(record);
        // Given without a place, since the energy use is worked out and not read from the report;
        // the figure lets it be explained in turn.
        b.Input("energy use", Real(use), {}, CityFigure(index, FigureField::EnergyUse));
        // A difference from the cut figure means the cap took effect: 30 produced against a use of
        // 12 leaves 12, while 10 produced stays 10.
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
    if (resource == Resource::ENERGY) {
        // The city's ENERGY production takes its capped alternative energy too.
        b.Input("alternative energy", Real(made.AltEnergy), {city.resourceLine, at::kAltEnergyBase},
                CityFigure(index, FigureField::AltEnergy));
        b.Step("plus the alternative energy, capped at the city's energy use: " + Num(value) + " + " +
               Num(made.AltEnergy));
        summary += " plus the capped alternative energy " + Num(made.AltEnergy);
        b.Summary(summary);
        // Returns the sum and not the ENERGY formula's result alone: 52 from the base with 12 of
        // capped alternative energy makes 64.
        return b.Done(value + made.AltEnergy);
    }
    b.Summary(summary);
    return b.Done(value);
}

std::optional<Explanation> FactoryOutput(const TurnFacts& facts, std::size_t index, FactoryKind which) {
    const CityFacts& city = facts.cities[index];
    const auto cityAt = PlaceIn(kCityFactoryOrder, which);
    if (!cityAt || !city.hasFactories) return std::nullopt;
    const std::string kind(NameOf(which));
    Builder b(CityFigure(index, FigureField::FactoryProduction, which), city.name + " " + kind + " factory production");
    const Figure count = city.factories[*cityAt], p = city.partisans;
    // The rates of all kinds are built together, with the air factory production of this turn as
    // the one variable part, and the asked kind is picked from them.
    const FactoryFigures rates = FactoryRates(facts.airFactoryProduction);
    const Figure rate = KindMember(rates, which);
    b.Input(kind + " factories", Real(count), {city.factoryLine, at::Factories(*cityAt)},
            CityFigure(index, FigureField::Factories, which));
    b.Input("production per factory", Real(rate));
    Add(b, FieldInput(city, index, FigureField::Partisans));
    const Real m2 = FactoryPartisanFactor(p);
    // Kept unrounded so that the text can show it. 5 factories making 5 each with 25 partisans
    // give 25 x 0.5 = 12.5, which the half-to-even rounding turns into 12.
    const Real real = FactoryBeforeRound(count, rate, m2);
    const std::string rule = "round((factories x production per factory) x (1 - partisans x 0.02))";
    b.Step(rule);
    b.Step("= (" + Num(count) + " x " + Num(rate) + ") x " + RealText(m2) + " = " + RealText(real));
    const FactoryFigures made = CityFactoryProduction(CityRecordOf(city), facts.airFactoryProduction);
    const Figure value = KindMember(made, which);
    if (Real(value) != real) b.Step("rounded (a half to the even neighbour): " + Num(value));
    b.Summary(rule + " = " + Num(value));
    return b.Done(value);
}

} // namespace

// The single entry to the helpers above, and the only place where the city's index is checked
// against the list.
std::optional<Explanation> ExplainCity(const TurnFacts& facts, const FigureRef& figure) {
    if (figure.subject >= facts.cities.size()) return std::nullopt;
    const std::size_t index = figure.subject;
    switch (figure.field) {
    case FigureField::Build: return Build(facts, index);
    case FigureField::Raise:
        // The level to raise is a cell of a page on which an unpopulated city has no row, so there
        // is none to explain; the two yes-or-no fields still answer 0.
        if (facts.cities[index].population <= 0) return std::nullopt;
        return Raise(facts, index, figure.field);
    case FigureField::CanRaiseImdl:
    case FigureField::CanRaiseAdl: return Raise(facts, index, figure.field);
    case FigureField::EnergyUse: return EnergyUse(facts, index);
    // The missing resource is what asks Output for the alternative energy.
    case FigureField::AltEnergy: return Output(facts, index, std::nullopt);
    case FigureField::Production: return Output(facts, index, figure.resource);
    case FigureField::Stock: return Stock(facts, index, figure.resource);
    case FigureField::Factories: return FactoryCount(facts, index, figure.kind);
    case FigureField::FactoryProduction: return FactoryOutput(facts, index, figure.kind);
    case FigureField::Link:
    case FigureField::Occupied:
    case FigureField::Network:
    case FigureField::NetworkName: return CopiedText(facts, index, figure.field);
    default:
        // Any field without a case of its own is looked up among the copied ones; one that is not
        // there has no explanation for a city.
        if (const CityField* field = CityFieldOf(figure.field)) return Copied(facts, index, *field);
        return std::nullopt;
    }
}

} // namespace zm::explain
