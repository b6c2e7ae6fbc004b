// The cities a national or a network explanation sums over, and each city's
// share of a sum: what the balance explanations and the other sums share.
#pragma once

#include "explain/ExplainSteps.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm::explain {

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

// The shares of a city figure (the cities `of` gives a value for), the largest
// first; `total` and `counted` take their sum and how many cities gave one.
std::vector<Share> SharesOf(const Cities& cities, const std::function<std::optional<Figure>(const CityFacts&)>& of,
                            Figure& total, std::size_t& counted);

// A figure the report gives as it stands, titled as the nation's or the network's.
Explanation Copied(const Cities& cities, FigureRef figure, std::string title, Figure value, ReportPlace place);

} // namespace zm::explain
