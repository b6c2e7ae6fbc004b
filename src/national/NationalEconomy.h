// The national economy on the "&National summary" page: the season and stock
// pass (season factor, stocks, production from resources, base totals) and the
// production and employment pass (factories, consumption, results, employment).
#pragma once

#include "cities/CityRecord.h"
#include "facts/TurnFacts.h"
#include "national/CityIndexPass.h"
#include "national/CityOutputs.h"
#include "pages/Pages.h"

#include <string_view>

namespace zm {

// The national production from resources; ENERGY includes the capped
// alternative energy. The one thing the second pass takes from the first.
struct NationalProduction {
    Figure HVY = 0, LGT = 0, PET = 0, ENERGY = 0, FOOD = 0;
};

// Adds up every indexed city's stocks, resource production (when it has a
// resource line) and base levels, and writes StringGrid4 rows 2-15,
// StringGrid5 column 2 and Label14-Label16.
// The figures go into `facts` too.
NationalProduction SeasonAndStockPass(const CityIndex& index, const CityOutputList& outputs, Pages& pages,
                                      NationalFacts& facts);

// Adds up the factories of every indexed city with factory data and their
// production, works out the consumption and the results, and writes
// StringGrid3, StringGrid5 columns 1 and 3, Label8 and Label10.
// The figures go into `facts` too.
void ProductionAndEmploymentPass(const CityIndex& index, const CityOutputList& outputs,
                                 const NationalProduction& production, const CityList& cities, Pages& pages,
                                 NationalFacts& facts);

// "(p%)" with p the employment rounded to a whole percentage, "(0%)" without
// population.
std::string EmploymentPercentText(Figure totalEmployment, Figure totalPopulation);
// The employment as a percentage of the population, before it is rounded:
// employment / population x 100 (the population not 0).
template <class R = Real>
R EmploymentShare(Figure totalEmployment, Figure totalPopulation) {
    return R(totalEmployment) / R(totalPopulation) * R(100.0L);
}

} // namespace zm
