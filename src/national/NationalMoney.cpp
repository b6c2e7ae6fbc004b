// The national money routine.
#include "national/NationalMoney.h"

#include "report/ReportColumns.h"
#include "report/TextRules.h"

namespace zm {

void NationalMoney(ReportFile& file, Figure moneyStock, Pages& pages, NationalFacts& facts) {
    // Takes the line after the "Beginning" line out of the file, so the caller's next read
    // continues behind it.
    const std::string_view line = file.ReadLine();
    const Figure consumption =
        CleanedInteger(Field(line, column::kMoneyConsumption.first, column::kMoneyConsumption.width));
    const Figure production =
        CleanedInteger(Field(line, column::kMoneyProduction.first, column::kMoneyProduction.width));
    // Both figures are converted by now, so a failed conversion leaves cells and facts untouched.
    pages.StringGrid4.SetCell(1, 1, NumberText(moneyStock, 8));
    pages.StringGrid5.SetCell(1, 1, NumberText(consumption, 11));
    pages.StringGrid5.SetCell(2, 1, NumberText(production, 11));
    pages.StringGrid5.SetCell(3, 1, NumberText(production - consumption, 10));
    facts.stock[0] = moneyStock;
    // In the order consumption, production, result: 650 consumed and 900 made gives 250.
    facts.balance[0] = {consumption, production, production - consumption};
}

} // namespace zm
