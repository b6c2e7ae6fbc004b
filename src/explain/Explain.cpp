// The explanations by figure.
#include "explain/Explain.h"

#include "explain/CityExplain.h"
#include "explain/ExplainSteps.h"
#include "explain/PageCells.h"
#include "explain/SumExplain.h"

namespace zm {

// Routes a figure to the explainer of its scope, and tells which figures a city has on the pages
// or why it has none there. CityPageFigures and WhyNotListed test the same two conditions, page
// membership and a positive population, so they must change together.
std::optional<Explanation> Explain(const TurnFacts& facts, const FigureRef& figure) {
    switch (figure.scope) {
    case Scope::City: return explain::ExplainCity(facts, figure);
    case Scope::National: return explain::ExplainNational(facts, figure);
    case Scope::Network: return explain::ExplainNetwork(facts, figure);
    }
    return std::nullopt;
}

std::vector<FigureRef> CityPageFigures(const TurnFacts& facts, std::size_t city) {
    std::vector<FigureRef> figures;
    // An index past the list gives an empty result, not an error.
    if (city >= facts.cities.size()) return figures;
    const CityFacts& c = facts.cities[city];
    if (c.onPartisansPage) {
        for (const FigureField field : kPartisansColumns) figures.push_back(CityFigure(city, field));
    }
    if (c.population > 0) {
        for (const FigureField field : kDefenceColumns) figures.push_back(CityFigure(city, field));
    }
    return figures;
}

std::string WhyNotListed(const CityFacts& city) {
    std::string why;
    if (!city.onPartisansPage) {
        why = city.name + " is not on the Partisans page: it has neither partisans nor security troops.";
    }
    if (city.population <= 0) {
        // The line break goes in only when both reasons apply.
        if (!why.empty()) why += "\n";
        why += city.name + " is not on the IMDL and ADL page: it has no population.";
    }
    return why;
}

} // namespace zm
