// The city inputs the projection can change.
#include "projection/CityInputs.h"

namespace zm {

// Ties each city figure the projection may change to the width of its report field, to the place
// in CityFacts that holds it, and to the range that width allows. InputWidth decides what counts
// as an input. InputOf relies on that answer, because it checks neither the scope nor the field
// itself.
std::optional<std::size_t> InputWidth(const FigureId& figure) {
    if (figure.scope != Scope::City) return std::nullopt;
    switch (figure.field) {
    case FigureField::Imdl:
    case FigureField::Adl:
    case FigureField::Emp:
    case FigureField::Pop:
    case FigureField::AirBase:
    case FigureField::NavalBase:
    case FigureField::SubBase:
    case FigureField::Partisans:
    case FigureField::Factories: return 2;
    case FigureField::Security: return 3;
    case FigureField::Stock: return 5;
    default: return std::nullopt;
    }
}

namespace {

Figure PowerOfTen(std::size_t exponent) {
    Figure power = 1;
    for (std::size_t i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// One switch for both forms.
template <class City>
auto& InputIn(City& city, const FigureId& figure) {
    switch (figure.field) {
    case FigureField::Imdl: return city.imdl;
    case FigureField::Adl: return city.adl;
    case FigureField::Emp: return city.employment;
    case FigureField::Pop: return city.population;
    case FigureField::AirBase: return city.airBase;
    case FigureField::NavalBase: return city.navalBase;
    case FigureField::SubBase: return city.subBase;
    case FigureField::Partisans: return city.partisans;
    case FigureField::Security: return city.security;
    // The place is dereferenced unchecked, so the resource must be one of kCityStockOrder.
    case FigureField::Stock: return city.stock[*PlaceIn(kCityStockOrder, figure.resource)];
    // Any field without a case of its own ends here and is looked up by factory kind.
    default: return city.factories[*PlaceIn(kCityFactoryOrder, figure.kind)];
    }
}

} // namespace

Figure& InputOf(CityFacts& city, const FigureId& figure) { return InputIn(city, figure); }

Figure InputOf(const CityFacts& city, const FigureId& figure) { return InputIn(city, figure); }

// The minus sign takes one character: width 3 gives -(100 - 1) = -99, and width 1 leaves no room
// for it, so 0.
Figure SmallestOfWidth(std::size_t width) { return width <= 1 ? 0 : -(PowerOfTen(width - 1) - 1); }

Figure LargestOfWidth(std::size_t width) { return PowerOfTen(width) - 1; }

} // namespace zm
