// The figure catalogue: every figure a turn has, as a typed id, and its one
// name. A name is SCOPE.SUBJECT.FIELD or SCOPE.SUBJECT.FIELD.ITEM:
//   city.xAlisfield.build          city.xAlisfield.stock.HVY
//   national.employment            national.consumption.FOOD
//   network.Faloora.cities         network.Faloora.needed.PET
// (the nation has no subject). The second city or network of a name is
// NAME#2, the third NAME#3, and so on. The CSV files, the trends, the
// comparison, the explanations and the desktop all take their names from here.
#pragma once

#include "base/TextPositions.h"
#include "facts/TurnFacts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zm {

enum class Scope : std::uint8_t { City, National, Network };

// What a figure is of its subject. The city fields are the columns of
// cities.csv; a field with an item (a resource or a factory kind) is one
// figure per item.
enum class FigureField : std::uint8_t {
    Aic,
    Link,
    Network,
    NetworkName,
    Imdl,
    Adl,
    Emp,
    Pop,
    AirBase,
    NavalBase,
    SubBase,
    Partisans,
    Security,
    Build,
    CanRaiseImdl,
    CanRaiseAdl,
    Occupied,
    Raise,
    EnergyUse,
    AltEnergy,
    Stock,
    Consumption,
    Production,
    Result,
    Needed,
    Factories,
    FactoryProduction,
    Employment,
    Population,
    EmploymentPercent,
    AirBases,
    NavalBases,
    SubBases,
    SecurityLevel,
    Cities,
    CitiesNetworked,
    CitiesOutside,
    CitiesBuild,
    Networks,
};

// One figure: whose (the city or the network by its position in the turn
// facts; 0 for the nation), which field, and for a field by resource or by
// factory kind which one (the other stays at its first value).
struct FigureId {
    Scope scope = Scope::National;
    std::size_t subject = 0;
    FigureField field = FigureField::Stock;
    Resource resource = Resource::MONEY;
    FactoryKind kind = FactoryKind::AIR;

    bool operator==(const FigureId&) const = default;
};

FigureId CityFigure(std::size_t city, FigureField field);
FigureId CityFigure(std::size_t city, FigureField field, Resource resource);
FigureId CityFigure(std::size_t city, FigureField field, FactoryKind kind);
FigureId NationalFigure(FigureField field);
FigureId NationalFigure(FigureField field, Resource resource);
FigureId NationalFigure(FigureField field, FactoryKind kind);
FigureId NetworkFigure(std::size_t network, FigureField field);
FigureId NetworkFigure(std::size_t network, FigureField field, Resource resource);
FigureId NetworkFigure(std::size_t network, FigureField field, FactoryKind kind);

// "build", "stock", "factory_production", ...
std::string_view FieldName(FigureField field);
// "city", "national", "network".
std::string_view ScopeName(Scope scope);

// A figure's name without its scope and subject: "build", "stock.HVY". This is
// how an output whose rows say whose figures they are names its columns.
std::string FieldPart(const FigureId& figure);

// The names of cities or networks as the figure names give them: each as it is
// printed, the second of a name NAME#2, and so on. One walk over the names.
std::vector<std::string> NumberedNames(std::size_t count, const std::function<const std::string&(std::size_t)>& nameOf);

// The names of one turn's figures. Made once for a turn (one walk over its
// cities and networks), it names a figure and reads a name back without
// walking them again. Names are the report's Windows-1252 text; a name read
// back may also be given in UTF-8, as a terminal types it.
class FigureCatalogue {
public:
    explicit FigureCatalogue(const TurnFacts& facts);
    // The label tables hold views of the labels: a copy would look into the
    // labels of the catalogue it was copied from. Moved, the labels stay put.
    FigureCatalogue(const FigureCatalogue&) = delete;
    FigureCatalogue& operator=(const FigureCatalogue&) = delete;
    FigureCatalogue(FigureCatalogue&&) = default;

    std::string Name(const FigureId& figure) const;
    // The figure of a name; empty for a name of no city, network or field.
    // Whether the turn holds a value of it: HasValue.
    std::optional<FigureId> Find(std::string_view name) const;

    const std::string& CityLabel(std::size_t city) const { return cityLabels_[city]; }
    const std::string& NetworkLabel(std::size_t network) const { return networkLabels_[network]; }
    const std::vector<std::string>& CityLabels() const { return cityLabels_; }
    const std::vector<std::string>& NetworkLabels() const { return networkLabels_; }
    const TurnFacts& Facts() const { return facts_; }

private:
    std::optional<FigureId> FindIn(std::string_view name) const;

    const TurnFacts& facts_;
    std::vector<std::string> cityLabels_, networkLabels_;
    TextPositions cityOf_, networkOf_; // by label
};

// One-off forms of the two, for a single name.
std::string FigureName(const TurnFacts& facts, const FigureId& figure);
std::optional<FigureId> FigureNamed(const TurnFacts& facts, std::string_view name);

// Whether the turn holds a value for the figure: a city with no stock line
// has no stocks, one without a row on the IMDL and ADL page no level to raise.
bool HasValue(const TurnFacts& facts, const FigureId& figure);

// Every figure of the turn that has a value: the cities' in report order, the
// nation's, then the networks' in list order, each subject's in the order of
// the field list above and the pages' orders of the items.
void ForEachFigure(const TurnFacts& facts, const std::function<void(const FigureId&)>& visit);

} // namespace zm
