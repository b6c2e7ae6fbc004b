// The four tables of the turn facts.
#include "export/TurnTables.h"

#include "base/Encoding.h"
#include "facts/FigureCatalogue.h"

#include <algorithm>
#include <optional>

namespace zm {
namespace {

// Lays the turn facts out as four tables and hands each to a sink, the columns first and then row
// by row. Nothing but its place ties a cell to its column, so each emitter has to push its cells
// in the order in which it listed the names. A figure that is not there becomes an empty cell
// rather than a skipped one, which keeps the rows at full width. Texts taken from the facts are
// Windows-1252 and pass through Text, since cells hold UTF-8.
TableCell Number(Figure value) { return value; }
TableCell Flag(bool value) { return Figure{value ? 1 : 0}; }
TableCell Text(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// A network's number in the list, counted from 1, so that two networks of one
// name stay apart.
TableCell NetworkNumber(int index) { return index < 0 ? TableCell{} : Number(index + 1); }

// Pushes N cells either way, so an absent block does not shift the columns after it; absent
// figures come out empty, not as 0.
template <std::size_t N>
void AddFigures(std::vector<TableCell>& cells, bool present, const std::array<Figure, N>& figures) {
    for (Figure figure : figures) cells.push_back(present ? Number(figure) : TableCell{});
}

// The resources of the National and network pages: the stock rows in the
// pages' order with ENERGY, which has a balance and no stock, after PET.
template <std::size_t N>
std::vector<std::string_view> ResourcesOf(const std::array<std::string_view, N>& stockNames) {
    std::vector<std::string_view> resources(stockNames.begin(), stockNames.end());
    // The list must hold PET: find gives the end when it is missing, and one past the end is no
    // place to insert.
    resources.insert(std::find(resources.begin(), resources.end(), "PET") + 1, "ENERGY");
    return resources;
}

// stock, consumption, production, result of one resource: a figure the page
// does not show for it is no value.
template <std::size_t S, std::size_t B>
void AddResourceFigures(std::vector<TableCell>& cells, std::string_view resource,
                        const std::array<std::string_view, S>& stockNames, const std::array<Figure, S>& stock,
                        const std::array<std::string_view, B>& balanceNames, const std::array<Balance, B>& balance) {
    // Stock and balance figures lie in separate arrays with name lists of their own, so the
    // resource is looked up in each and one index never serves for both.
    const auto s = IndexOfName(stockNames, resource);
    cells.push_back(s ? Number(stock[*s]) : TableCell{});
    const auto b = IndexOfName(balanceNames, resource);
    // This order, after the stock, is the order of the columns that EmitNational and EmitNetworks
    // announce.
    for (Figure Balance::*figure : {&Balance::consumption, &Balance::production, &Balance::result}) {
        cells.push_back(b ? Number(balance[*b].*figure) : TableCell{});
    }
}

std::vector<std::string> Strings(std::initializer_list<std::string_view> names) { return {names.begin(), names.end()}; }

} // namespace

void EmitCities(const TurnFacts& facts, TableSink& sink) {
    // The figures' columns are named as the catalogue names a city's figures.
    std::vector<std::string> columns = {"name"};
    // Together with "name" these 15 fields head the 16 cells that open each row below; a field
    // added or moved here needs the same change there.
    for (const FigureField field :
         {FigureField::Aic, FigureField::Link, FigureField::Network, FigureField::Imdl, FigureField::Adl,
          FigureField::Emp, FigureField::Pop, FigureField::AirBase, FigureField::NavalBase, FigureField::SubBase,
          FigureField::Partisans, FigureField::Security, FigureField::Build, FigureField::CanRaiseImdl,
          FigureField::CanRaiseAdl})
        columns.emplace_back(FieldName(field));
    // City 0 only fills the id: FieldPart reads the field and the item, not the subject, so the
    // header comes out even when there are no cities.
    for (const Resource resource : kCityStockOrder)
        columns.push_back(FieldPart(CityFigure(0, FigureField::Stock, resource)));
    for (const FactoryKind kind : kCityFactoryOrder)
        columns.push_back(FieldPart(CityFigure(0, FigureField::Factories, kind)));
    columns.emplace_back(FieldName(FigureField::Occupied));
    columns.emplace_back("line");
    sink.Columns(columns);

    std::vector<TableCell> cells;
    for (const CityFacts& city : facts.cities) {
        cells = {Text(city.name),       Number(city.aic),       Text(city.link),         NetworkNumber(city.network),
                 Number(city.imdl),     Number(city.adl),       Number(city.employment), Number(city.population),
                 Number(city.airBase),  Number(city.navalBase), Number(city.subBase),    Number(city.partisans),
                 Number(city.security), Number(city.build),     Flag(city.canRaiseImdl), Flag(city.canRaiseAdl)};
        // The stocks are copied by place, so city.stock has to lie in the order of
        // kCityStockOrder, and the factories likewise in that of kCityFactoryOrder.
        AddFigures(cells, city.hasStock, city.stock);
        AddFigures(cells, city.hasFactories, city.factories);
        cells.push_back(Flag(city.occupied));
        cells.push_back(Number(static_cast<Figure>(city.line)));
        sink.Row(cells);
    }
}

void EmitNational(const TurnFacts& facts, TableSink& sink) {
    sink.Columns(Strings({"resource", FieldName(FigureField::Stock), FieldName(FigureField::Consumption),
                          FieldName(FigureField::Production), FieldName(FigureField::Result)}));
    std::vector<TableCell> cells;
    for (std::string_view resource : ResourcesOf(kNationalStockNames)) {
        // Resource names are the program's own constants, not report text, so they go in without
        // the conversion of Text.
        cells = {std::string(resource)};
        AddResourceFigures(cells, resource, kNationalStockNames, facts.national.stock, kNationalBalanceNames,
                           facts.national.balance);
        sink.Row(cells);
    }
}

void EmitNetworks(const TurnFacts& facts, TableSink& sink) {
    sink.Columns(Strings({"network", "network_name", "resource", FieldName(FigureField::Stock),
                          FieldName(FigureField::Consumption), FieldName(FigureField::Production),
                          FieldName(FigureField::Result), FieldName(FigureField::Needed)}));
    std::vector<TableCell> cells;
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        const NetworkFacts& network = facts.networks[n];
        for (std::string_view resource : ResourcesOf(kNetworkStockNames)) {
            // The number comes from NetworkNumber, as in the cities table, so index 0 is network 1
            // in both and rows can be matched by it.
            cells = {NetworkNumber(static_cast<int>(n)), Text(network.name), std::string(resource)};
            AddResourceFigures(cells, resource, kNetworkStockNames, network.stock, kNetworkBalanceNames,
                               network.balance);
            // The needed amounts share the index of the balance names; a resource without a
            // balance gets an empty cell here too.
            const auto b = IndexOfName(kNetworkBalanceNames, resource);
            cells.push_back(b ? Number(network.needed[*b]) : TableCell{});
            sink.Row(cells);
        }
    }
}

void EmitNetworkMembers(const TurnFacts& facts, TableSink& sink) {
    sink.Columns(Strings({"network", "network_name", "city", "aic", "link"}));
    std::vector<TableCell> cells;
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        const NetworkFacts& network = facts.networks[n];
        for (std::size_t member : network.members) {
            // A member is an index into facts.cities and is used unchecked, so it must be in
            // range.
            const CityFacts& city = facts.cities[member];
            cells = {NetworkNumber(static_cast<int>(n)), Text(network.name), Text(city.name), Number(city.aic),
                     Text(city.link)};
            sink.Row(cells);
        }
    }
}

} // namespace zm
