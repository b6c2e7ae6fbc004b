// The team's figures from its countries' turn facts.
#include "team/TeamFigures.h"

#include "base/CsvField.h"
#include "base/Encoding.h"
#include "national/NationalEconomy.h"

#include <ostream>

namespace zm {
namespace {

// Lists the figures of the national and network pages as ids and reads each id's value out of a
// turn's facts. The page lists fix the order of everything built from them: TeamFiguresOf walks
// the national list, gathering a value a country and a sum, and WriteTeamCsv prints the result,
// while NetworksOf walks the network list once for each network of one turn. The value readers
// find array entries through Place, so the facts' arrays must stand in the same catalogue orders
// as the constants used here. Nothing is kept between calls.
template <typename Id, std::size_t N>
std::size_t Place(const std::array<Id, N>& order, Id id) {
    // An id that the order does not hold gives place 0, so the caller reads the first entry.
    return PlaceIn(order, id).value_or(0);
}

// A figure of a balance row.
Figure BalanceValue(const Balance& row, FigureField field) {
    // The default stands for the result: both callers come here only with consumption, production
    // or result.
    switch (field) {
    case FigureField::Consumption: return row.consumption;
    case FigureField::Production: return row.production;
    default: return row.result;
    }
}

Figure EmploymentPercent(const NationalFacts& nation) {
    // With no population there is no share to work out, so the percentage is 0 and EmploymentShare
    // is not called.
    if (nation.population == 0) return 0;
    return Round(EmploymentShare(nation.employment, nation.population));
}

// The figures of a network's page, in the catalogue's order of its fields.
std::vector<FigureId> NetworkPageFigures() {
    std::vector<FigureId> figures;
    // The network number in these ids is 0 throughout. One list serves every network, because
    // NetworkValue is handed the network's facts and does not look at the number.
    for (const Resource r : kNetworkStockOrder) figures.push_back(NetworkFigure(0, FigureField::Stock, r));
    for (const FigureField field :
         {FigureField::Consumption, FigureField::Production, FigureField::Result, FigureField::Needed}) {
        for (const Resource r : kNetworkBalanceOrder) figures.push_back(NetworkFigure(0, field, r));
    }
    for (const FigureField field : {FigureField::Factories, FigureField::FactoryProduction}) {
        for (const FactoryKind k : kFactoryOrder) figures.push_back(NetworkFigure(0, field, k));
    }
    figures.push_back(NetworkFigure(0, FigureField::Cities));
    return figures;
}

Figure NetworkValue(const NetworkFacts& network, const FigureId& figure) {
    switch (figure.field) {
    // Stocks are placed by an order of their own, needs and balances by the balance order; mixing
    // the two would read another resource's entry.
    case FigureField::Stock: return network.stock[Place(kNetworkStockOrder, figure.resource)];
    case FigureField::Needed: return network.needed[Place(kNetworkBalanceOrder, figure.resource)];
    case FigureField::Consumption:
    case FigureField::Production:
    case FigureField::Result:
        return BalanceValue(network.balance[Place(kNetworkBalanceOrder, figure.resource)], figure.field);
    case FigureField::Factories: return network.factories[Place(kFactoryOrder, figure.kind)];
    case FigureField::FactoryProduction: return network.factoryProduction[Place(kFactoryOrder, figure.kind)];
    // Of the fields on the network page only the cities come down to here: their figure is the
    // number of members.
    default: return static_cast<Figure>(network.members.size());
    }
}

// Country names are held as Windows-1252, while the CSV is UTF-8.
std::string Utf8Name(const TeamCountry& country) { return Cp1252ToUtf8(country.Country()); }

} // namespace

// The order of the pushes is the order of the rows in the CSV and in the text table. A field added
// here also needs a case in NationalValue, or it shows as 0.
std::vector<FigureId> NationalPageFigures() {
    std::vector<FigureId> figures;
    for (const Resource r : kNationalStockOrder) figures.push_back(NationalFigure(FigureField::Stock, r));
    for (const FigureField field : {FigureField::Consumption, FigureField::Production, FigureField::Result}) {
        for (const Resource r : kNationalBalanceOrder) figures.push_back(NationalFigure(field, r));
    }
    for (const FigureField field : {FigureField::Factories, FigureField::FactoryProduction}) {
        for (const FactoryKind k : kFactoryOrder) figures.push_back(NationalFigure(field, k));
    }
    for (const FigureField field : {FigureField::Employment, FigureField::Population, FigureField::EmploymentPercent,
                                    FigureField::AirBases, FigureField::NavalBases, FigureField::SubBases}) {
        figures.push_back(NationalFigure(field));
    }
    return figures;
}

Figure NationalValue(const TurnFacts& facts, const FigureId& figure) {
    const NationalFacts& nation = facts.national;
    switch (figure.field) {
    case FigureField::Stock: return nation.stock[Place(kNationalStockOrder, figure.resource)];
    case FigureField::Consumption:
    case FigureField::Production:
    case FigureField::Result:
        return BalanceValue(nation.balance[Place(kNationalBalanceOrder, figure.resource)], figure.field);
    case FigureField::Factories: return nation.factories[Place(kFactoryOrder, figure.kind)];
    case FigureField::FactoryProduction: return nation.factoryProduction[Place(kFactoryOrder, figure.kind)];
    case FigureField::Employment: return nation.employment;
    case FigureField::Population: return nation.population;
    // Worked out from employment and population at each call, as no percentage is read from the
    // facts.
    case FigureField::EmploymentPercent: return EmploymentPercent(nation);
    case FigureField::AirBases: return nation.airBases;
    case FigureField::NavalBases: return nation.navalBases;
    case FigureField::SubBases: return nation.subBases;
    default: return 0;
    }
}

// The text returned is a literal, so the view kept in a TeamFigure stays valid. TeamFiguresOf
// leaves the team's value out for any text but "".
std::string_view WhyNoTeamSum(const FigureId& figure) {
    // The team's share of employment is not the sum of its countries' shares.
    if (figure.field == FigureField::EmploymentPercent) return "a percentage is not summed";
    return "";
}

std::vector<TeamFigure> TeamFiguresOf(std::span<const TeamCountry> countries) {
    // A national figure's name is asked for with an empty turn, so the names are there even when
    // the team has no country.
    const TurnFacts noTurn;
    std::vector<TeamFigure> figures;
    for (const FigureId& id : NationalPageFigures()) {
        TeamFigure figure{id, FigureName(noTurn, id), {}, std::nullopt, WhyNoTeamSum(id)};
        // With no countries a summed figure has the team value 0, not an empty one.
        Figure sum = 0;
        for (const TeamCountry& country : countries) {
            figure.countries.push_back(NationalValue(country.facts, id));
            sum += figure.countries.back();
        }
        // The sum was added up for percentages too and is dropped here: 50 and 70 percent do not
        // make a team figure of 120.
        if (figure.whyNoSum.empty()) figure.team = sum;
        figures.push_back(std::move(figure));
    }
    return figures;
}

std::vector<std::string> NetworkFigureNames() {
    std::vector<std::string> names;
    // Same list as in NetworksOf, so name i belongs to figure i of each network.
    for (const FigureId& figure : NetworkPageFigures()) names.push_back(FieldPart(figure));
    return names;
}

std::vector<CountryNetwork> NetworksOf(const TurnFacts& facts) {
    // The loop below pairs names[n] with facts.networks[n], so the names must stay in list order,
    // one a network.
    const std::vector<std::string> names = NumberedNames(
        facts.networks.size(), [&](std::size_t i) -> const std::string& { return facts.networks[i].name; });
    const std::vector<FigureId> page = NetworkPageFigures();
    std::vector<CountryNetwork> networks;
    networks.reserve(names.size());
    for (std::size_t n = 0; n < names.size(); ++n) {
        CountryNetwork network{names[n], {}};
        network.figures.reserve(page.size());
        for (const FigureId& figure : page) network.figures.push_back(NetworkValue(facts.networks[n], figure));
        networks.push_back(std::move(network));
    }
    return networks;
}

void WriteTeamCsv(std::span<const TeamCountry> countries, std::ostream& out) {
    out << "figure";
    for (const TeamCountry& country : countries) out << ',' << CsvField(Utf8Name(country));
    // The line ends are written out as CR LF; a stream in text mode on Windows would add a second
    // CR.
    out << ",team\r\n";
    for (const TeamFigure& figure : TeamFiguresOf(countries)) {
        out << CsvField(figure.name);
        for (const Figure value : figure.countries) out << ',' << value;
        // The comma comes before the test, so a line without a sum has as many fields as the
        // header: with two countries four, the last one empty.
        out << ',';
        if (figure.team) out << *figure.team;
        out << "\r\n";
    }
}

} // namespace zm
