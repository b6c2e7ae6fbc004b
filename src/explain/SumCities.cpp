// The cities a sum runs over and their shares.
#include "explain/SumCities.h"

namespace zm::explain {

// Sets both outputs itself, so callers may pass them uninitialised. A zero counts as a city but
// gives no share: values 5, 0 and none give total 5, counted 2 and one share. The shares come in
// city order; AddShares sorts them.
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

Explanation Copied(const Cities& cities, FigureRef figure, std::string title, Figure value, ReportPlace place) {
    return CopiedFigure(figure, cities.Title(title), value, place);
}

} // namespace zm::explain
