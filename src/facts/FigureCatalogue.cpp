// The figure catalogue: the field table, names and their reading back.
#include "facts/FigureCatalogue.h"

#include "base/Encoding.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zm {
namespace {

// Gives figures dotted names such as "national.cities", reads such names back, and tells which
// figures exist and have a value. The table kFields drives all of it: naming finds an entry by its
// place, reading back searches by word and scope, and listing walks it from top to bottom. A
// FigureCatalogue numbers repeated city and network names once, when it is built, and keeps the
// position of each label for Find. Fields by resource or factory kind carry an item as a further
// part of the name, and the lists of items depend on the scope.
enum class Items : std::uint8_t { None, Resources, Kinds };

// Which scopes have a field, and which items it takes at each.
struct FieldEntry {
    // Equals the entry's place in the table; it is stored so that InFieldOrder can check this.
    FigureField field;
    // The word used in figure names and as a column name. It has to be unique within a scope, as
    // FieldNamedIn returns the first match.
    std::string_view name;
    // Decides whether a name needs an item after the field, and whether that item is a resource or
    // a factory kind.
    Items items;
    // These say only that the scope has the field; which resources it takes there is left to
    // ResourcesOf.
    bool city, national, network;
};

// In the order --figures lists a subject's figures.
constexpr std::array<FieldEntry, 39> kFields = {{
    {FigureField::Aic, "aic", Items::None, true, false, false},
    {FigureField::Link, "link", Items::None, true, false, false},
    {FigureField::Network, "network", Items::None, true, false, false},
    {FigureField::NetworkName, "network_name", Items::None, true, false, false},
    {FigureField::Imdl, "imdl", Items::None, true, false, false},
    {FigureField::Adl, "adl", Items::None, true, false, false},
    {FigureField::Emp, "emp", Items::None, true, false, false},
    {FigureField::Pop, "pop", Items::None, true, false, false},
    {FigureField::AirBase, "air_base", Items::None, true, false, false},
    {FigureField::NavalBase, "naval_base", Items::None, true, false, false},
    {FigureField::SubBase, "sub_base", Items::None, true, false, false},
    {FigureField::Partisans, "partisans", Items::None, true, true, false},
    {FigureField::Security, "security", Items::None, true, true, false},
    {FigureField::Build, "build", Items::None, true, false, false},
    {FigureField::CanRaiseImdl, "can_raise_imdl", Items::None, true, false, false},
    {FigureField::CanRaiseAdl, "can_raise_adl", Items::None, true, false, false},
    {FigureField::Occupied, "occupied", Items::None, true, false, false},
    {FigureField::Raise, "raise", Items::None, true, false, false},
    {FigureField::EnergyUse, "energy_use", Items::None, true, false, false},
    {FigureField::AltEnergy, "alt_energy", Items::None, true, false, false},
    {FigureField::Stock, "stock", Items::Resources, true, true, true},
    {FigureField::Consumption, "consumption", Items::Resources, false, true, true},
    {FigureField::Production, "production", Items::Resources, true, true, true},
    {FigureField::Result, "result", Items::Resources, false, true, true},
    {FigureField::Needed, "needed", Items::Resources, false, false, true},
    {FigureField::Factories, "factories", Items::Kinds, true, true, true},
    {FigureField::FactoryProduction, "factory_production", Items::Kinds, true, true, true},
    {FigureField::Employment, "employment", Items::None, false, true, false},
    {FigureField::Population, "population", Items::None, false, true, false},
    {FigureField::EmploymentPercent, "employment_percent", Items::None, false, true, false},
    {FigureField::AirBases, "air_bases", Items::None, false, true, false},
    {FigureField::NavalBases, "naval_bases", Items::None, false, true, false},
    {FigureField::SubBases, "sub_bases", Items::None, false, true, false},
    {FigureField::SecurityLevel, "security_level", Items::None, false, true, false},
    {FigureField::Cities, "cities", Items::None, false, true, true},
    {FigureField::CitiesNetworked, "cities_networked", Items::None, false, true, false},
    {FigureField::CitiesOutside, "cities_outside", Items::None, false, true, false},
    {FigureField::CitiesBuild, "cities_build", Items::None, false, true, false},
    {FigureField::Networks, "networks", Items::None, false, true, false},
}};

// Compares each entry's place with the value of its field. An entry left out in the middle shifts
// the later ones, and one missing at the end leaves a zeroed field there, so both stop the build.
// A new field needs its entry at its place in the enum and a larger array size.
constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i) return false;
    return true;
}
static_assert(InFieldOrder(),
              "the table lists the fields in the order of FigureField, so that a field finds its entry");

const FieldEntry& EntryOf(FigureField field) {
    const auto place = static_cast<std::size_t>(field);
    // A value beyond the table gets the first entry, so the returned reference is always valid and
    // nothing is read past the end.
    return place < kFields.size() ? kFields[place] : kFields.front();
}

bool InScope(const FieldEntry& entry, Scope scope) {
    switch (scope) {
    case Scope::City: return entry.city;
    case Scope::National: return entry.national;
    case Scope::Network: return entry.network;
    }
    // Reached only by a value that is none of the enumerators, which then has no fields at all.
    return false;
}

const FieldEntry* FieldNamedIn(std::string_view name, Scope scope) {
    // The scope is part of the match: "needed" is found for a network and gives null for a city.
    for (const FieldEntry& entry : kFields)
        if (entry.name == name && InScope(entry, scope)) return &entry;
    return nullptr;
}

// The resources a field by resource takes in a scope, in the page's order.
std::span<const Resource> ResourcesOf(Scope scope, FigureField field) {
    switch (field) {
    case FigureField::Stock:
        if (scope == Scope::City) return kCityStockOrder;
        // The explicit span gives both branches one type, as arrays of different lengths have none
        // in common.
        return scope == Scope::National ? std::span<const Resource>(kNationalStockOrder) : kNetworkStockOrder;
    case FigureField::Production:
        // A city has a production list of its own; the nation and the networks share the balance
        // list with consumption and result below.
        if (scope == Scope::City) return kCityProductionOrder;
        [[fallthrough]];
    case FigureField::Consumption:
    case FigureField::Result:
        // Any scope but the national one gets the network's list here, a city included, so callers
        // check InScope first.
        return scope == Scope::National ? std::span<const Resource>(kNationalBalanceOrder) : kNetworkBalanceOrder;
    case FigureField::Needed: return kNetworkBalanceOrder;
    // An empty list, in which Holds finds nothing.
    default: return {};
    }
}

// The kinds depend on the scope alone; the field is taken so that the call looks like that of
// ResourcesOf.
std::span<const FactoryKind> KindsOf(Scope scope, FigureField) {
    return scope == Scope::City ? std::span<const FactoryKind>(kCityFactoryOrder) : kFactoryOrder;
}

template <typename Id>
bool Holds(std::span<const Id> ids, Id id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether a figure id is one of the catalogue's (its field in its scope, its
// item one that field takes there).
bool IsCatalogued(const FigureId& figure) {
    const FieldEntry& entry = EntryOf(figure.field);
    // Comes before the item check because ResourcesOf returns a list even for some scopes that do
    // not have the field.
    if (!InScope(entry, figure.scope)) return false;
    if (entry.items == Items::Resources) return Holds(ResourcesOf(figure.scope, figure.field), figure.resource);
    if (entry.items == Items::Kinds) return Holds(KindsOf(figure.scope, figure.field), figure.kind);
    // A field without items ignores the resource and kind in the id, whatever they hold.
    return true;
}

// A name typed in UTF-8 as the report's Windows-1252, when it is UTF-8 of
// characters that code page has; empty otherwise.
std::optional<std::string> AsCp1252(std::string_view name) {
    // Plain ASCII reads the same in both encodings, so converting it would only repeat the lookup
    // that has just failed.
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::nullopt;
    return Utf8ToCp1252(name);
}

// Cuts at the last dot: "a.b.c" gives "a.b" and "c", and a text without a dot gives an empty front
// and itself. Both parts are views into the argument, which has to outlive them.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) return {{}, text};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

} // namespace

std::optional<Resource> ResourceNamed(std::string_view name) {
    for (std::size_t i = 0; i < kResourceNames.size(); ++i)
        if (kResourceNames[i] == name) return static_cast<Resource>(i);
    return std::nullopt;
}

std::optional<FactoryKind> FactoryKindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kFactoryKindNames.size(); ++i)
        if (kFactoryKindNames[i] == name) return static_cast<FactoryKind>(i);
    return std::nullopt;
}

FigureId CityFigure(std::size_t city, FigureField field) { return {Scope::City, city, field}; }
FigureId CityFigure(std::size_t city, FigureField field, Resource resource) {
    return {Scope::City, city, field, resource};
}
FigureId CityFigure(std::size_t city, FigureField field, FactoryKind kind) {
    // The kind comes after the resource in FigureId, so MONEY merely fills the place; it is not
    // read for a field by factory kind.
    return {Scope::City, city, field, Resource::MONEY, kind};
}
// The nation is a single subject, so its number is 0 throughout.
FigureId NationalFigure(FigureField field) { return {Scope::National, 0, field}; }
FigureId NationalFigure(FigureField field, Resource resource) { return {Scope::National, 0, field, resource}; }
FigureId NationalFigure(FigureField field, FactoryKind kind) {
    return {Scope::National, 0, field, Resource::MONEY, kind};
}
FigureId NetworkFigure(std::size_t network, FigureField field) { return {Scope::Network, network, field}; }
FigureId NetworkFigure(std::size_t network, FigureField field, Resource resource) {
    return {Scope::Network, network, field, resource};
}
FigureId NetworkFigure(std::size_t network, FigureField field, FactoryKind kind) {
    return {Scope::Network, network, field, Resource::MONEY, kind};
}

std::string_view FieldName(FigureField field) { return EntryOf(field).name; }

std::string_view ScopeName(Scope scope) {
    switch (scope) {
    case Scope::City: return "city";
    case Scope::National: return "national";
    case Scope::Network: return "network";
    }
    return {};
}

// Leaves out scope and subject, which lets EmitCities use it for column names: a field by resource
// gives "stock." and the resource's name, one without items just its own name.
std::string FieldPart(const FigureId& figure) {
    const FieldEntry& entry = EntryOf(figure.field);
    std::string part(entry.name);
    if (entry.items == Items::Resources) part += "." + std::string(NameOf(figure.resource));
    if (entry.items == Items::Kinds) part += "." + std::string(NameOf(figure.kind));
    return part;
}

// The first bearer of a name keeps it bare and later ones get their count: A, B, A becomes A, B,
// A#2. The labels follow the order of the subjects, so a label's index is its subject's index.
std::vector<std::string> NumberedNames(std::size_t count,
                                       const std::function<const std::string&(std::size_t)>& nameOf) {
    std::vector<std::string> labels;
    labels.reserve(count);
    TextPositions seen(count); // by name: how many so far
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = nameOf(i);
        std::size_t& so = seen[name];
        // A name not met before holds kNone and starts at 1; otherwise its count goes up by one.
        // The new count is stored in the map and kept as nth in the same step.
        const std::size_t nth = so = so == TextPositions::kNone ? 1 : so + 1;
        labels.push_back(nth == 1 ? name : name + "#" + std::to_string(nth));
    }
    return labels;
}

// Members are initialised in the order the class declares them, so the labels have to be declared
// before the two position maps that take their size.
FigureCatalogue::FigureCatalogue(const TurnFacts& facts)
    : facts_(facts),
      cityLabels_(NumberedNames(facts.cities.size(),
                                [&](std::size_t i) -> const std::string& { return facts.cities[i].name; })),
      networkLabels_(NumberedNames(facts.networks.size(),
                                   [&](std::size_t i) -> const std::string& { return facts.networks[i].name; })),
      cityOf_(cityLabels_.size()), networkOf_(networkLabels_.size()) {
    // A label that comes again (a name that looks like another's number)
    // keeps its first subject.
    const auto note = [](TextPositions& of, const std::vector<std::string>& labels) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            std::size_t& at = of[labels[i]];
            // Only an unset position is written. Cities named A, A and A#2 get the labels A, A#2
            // and A#2, and the label A#2 then leads to the second city.
            if (at == TextPositions::kNone) at = i;
        }
    };
    note(cityOf_, cityLabels_);
    note(networkOf_, networkLabels_);
}

// The subject must exist: at() throws std::out_of_range for a number beyond the labels. For the
// nation the subject is not read. Whether the figure is catalogued or has a value is not checked
// here.
std::string FigureCatalogue::Name(const FigureId& figure) const {
    std::string name(ScopeName(figure.scope));
    if (figure.scope == Scope::City) name += "." + cityLabels_.at(figure.subject);
    if (figure.scope == Scope::Network) name += "." + networkLabels_.at(figure.subject);
    return name + "." + FieldPart(figure);
}

std::optional<FigureId> FigureCatalogue::Find(std::string_view name) const {
    // The text is tried as given first, which finds names already in the report's encoding; only
    // after that is it taken for UTF-8 and converted.
    if (std::optional<FigureId> figure = FindIn(name)) return figure;
    if (const std::optional<std::string> decoded = AsCp1252(name)) return FindIn(*decoded);
    return std::nullopt;
}

// Read from the right, so that a subject may hold a dot: the last part is an
// item when the part before it is a field that takes one, else a field.
std::optional<FigureId> FigureCatalogue::FindIn(std::string_view name) const {
    // The scope is the one part read from the left, up to the first dot; a name without a dot
    // cannot be a figure.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view scopeWord = name.substr(0, dot);
    Scope scope;
    if (scopeWord == "city") {
        scope = Scope::City;
    } else if (scopeWord == "national") {
        scope = Scope::National;
    } else if (scopeWord == "network") {
        scope = Scope::Network;
    } else {
        return std::nullopt;
    }
    auto subjectOf = [&](std::string_view label) -> std::optional<std::size_t> {
        // The nation takes no label, so extra text before the field makes the name unknown instead
        // of being passed over.
        if (scope == Scope::National) return label.empty() ? std::optional<std::size_t>(0) : std::nullopt;
        const std::size_t at = (scope == Scope::City ? cityOf_ : networkOf_).Find(label);
        if (at == TextPositions::kNone) return std::nullopt;
        return at;
    };
    // "national.FIELD" has no subject: put an empty one in front.
    const std::string_view rest = name.substr(dot + 1);
    // Kept in a local string because the parts split off below are views into it.
    // "national.cities" becomes ".cities", which splits into an empty subject and the field
    // "cities".
    const std::string withSubject = scope == Scope::National ? "." + std::string(rest) : std::string(rest);
    const auto [front, last] = SplitLast(withSubject);
    const auto [beforeField, fieldWord] = SplitLast(front);
    // Tries the reading with an item first. When that fails at any point, control goes on to the
    // reading without one: for a city labelled "X.stock", "city.X.stock.aic" first looks like an
    // item "aic" of the field stock, and as no such resource is known, it is then read as the
    // field aic of "X.stock".
    if (const FieldEntry* entry = FieldNamedIn(fieldWord, scope); entry != nullptr && entry->items != Items::None) {
        if (const auto subject = subjectOf(beforeField)) {
            FigureId figure{scope, *subject, entry->field};
            bool known = false;
            if (entry->items == Items::Resources) {
                const auto resource = ResourceNamed(last);
                known = resource.has_value();
                if (known) figure.resource = *resource;
            } else {
                const auto kind = FactoryKindNamed(last);
                known = kind.has_value();
                if (known) figure.kind = *kind;
            }
            // A known item is not enough: it must also be one the field takes in this scope, so
            // that Find returns only ids the catalogue holds.
            if (known && IsCatalogued(figure)) return figure;
        }
    }
    // Only fields without items are accepted here, so "national.stock" with no resource after it
    // gives nothing.
    if (const FieldEntry* entry = FieldNamedIn(last, scope); entry != nullptr && entry->items == Items::None) {
        if (const auto subject = subjectOf(front)) return FigureId{scope, *subject, entry->field};
    }
    return std::nullopt;
}

// Builds a whole catalogue, with labels and positions for all cities and networks, for a single
// name; code that needs many names does better to keep one FigureCatalogue. The same holds for
// FigureNamed.
std::string FigureName(const TurnFacts& facts, const FigureId& figure) { return FigureCatalogue(facts).Name(figure); }

std::optional<FigureId> FigureNamed(const TurnFacts& facts, std::string_view name) {
    return FigureCatalogue(facts).Find(name);
}

// Tells whether the facts hold a value for the figure, and may be asked about any id: one outside
// the catalogue, or with a city or network number out of range, gives false.
bool HasValue(const TurnFacts& facts, const FigureId& figure) {
    if (!IsCatalogued(figure)) return false;
    if (figure.scope == Scope::Network) return figure.subject < facts.networks.size();
    if (figure.scope == Scope::National) {
        // The security level is the one national figure that can be missing; the others count as
        // present even when they are 0.
        return figure.field != FigureField::SecurityLevel || facts.heading.securityLevel.has_value();
    }
    // Has to stand before the city is taken by index just below.
    if (figure.subject >= facts.cities.size()) return false;
    const CityFacts& city = facts.cities[figure.subject];
    switch (figure.field) {
    case FigureField::Stock: return city.hasStock;
    case FigureField::Factories:
    case FigureField::FactoryProduction: return city.hasFactories;
    case FigureField::Production:
    // Production and alternative energy depend on the resources flag, not on the stock or factory
    // flags, so a city can have one block and lack another.
    case FigureField::AltEnergy: return city.hasResources;
    // Without population there is no raise figure, so it is left out rather than given as 0.
    case FigureField::Raise: return city.population > 0;
    default: return true;
    }
}

// Visits the figures that have a value: the cities in order, then the nation, then the networks,
// each with its fields in table order and the items in page order. The id handed to visit is a
// working variable that changes from item to item, so a visitor that keeps it must copy it.
void ForEachFigure(const TurnFacts& facts, const std::function<void(const FigureId&)>& visit) {
    auto subject = [&](Scope scope, std::size_t index) {
        for (const FieldEntry& entry : kFields) {
            if (!InScope(entry, scope)) continue;
            FigureId figure{scope, index, entry.field};
            // Captures the id by reference, so each call sees the resource or kind set just before
            // it.
            auto offer = [&] {
                if (HasValue(facts, figure)) visit(figure);
            };
            if (entry.items == Items::Resources) {
                for (const Resource resource : ResourcesOf(scope, entry.field)) {
                    figure.resource = resource;
                    offer();
                }
            } else if (entry.items == Items::Kinds) {
                for (const FactoryKind kind : KindsOf(scope, entry.field)) {
                    figure.kind = kind;
                    offer();
                }
            } else {
                offer();
            }
        }
    };
    for (std::size_t c = 0; c < facts.cities.size(); ++c) subject(Scope::City, c);
    subject(Scope::National, 0);
    for (std::size_t n = 0; n < facts.networks.size(); ++n) subject(Scope::Network, n);
}

} // namespace zm
