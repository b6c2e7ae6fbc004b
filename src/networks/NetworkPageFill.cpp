// The network page fill.
#include "networks/NetworkPageFill.h"

namespace zm {
namespace {

// Derives the figures shown for a network from its accumulated record and writes them into three
// grids. The derivation is separate from the writing: NetworkPages works out every network by
// position, and the fill then only copies ready figures, either into the page's own grids through
// ComboBox1Change or into copies of them through NetworkPageGrids.
constexpr std::size_t kStockWidth = 9;
constexpr std::size_t kFactoryWidth = 9;
// Consumption, production, result and need.
constexpr std::size_t kBalanceWidths[] = {8, 8, 7, 7};

} // namespace

NetworkPage NetworkPageOf(const NetworkRecord& n) {
    NetworkPage page;
    page.name = n.Name;
    const StockTotals& s = n.Stocks;
    page.Stocks = {s.HVY, s.LGT, s.PET, s.COAL, s.FUEL, s.MUN, s.GEN, s.AIR, s.ARM, s.SHIP, s.CP, s.FOOD, s.AR, s.IR};

    const Figure energy = n.ProdEnergy + n.ProdAltEnergy;
    const Figure foodCons = n.ConsFoodPop + n.ConsFoodGen;
    // The four Balance lists become columns 1 to 4 of StringGrid7 and their figures the rows HVY,
    // LGT, PET, ENERGY and FOOD, so all four must keep this order.
    page.Balance[0] = {n.ConsHvy, n.ConsLgt, n.ConsPet, n.ConsEnergy, foodCons};
    page.Balance[1] = {n.ProdHvy, n.ProdLgt, n.ProdPet, energy, n.ProdFood};
    // Here a shortage is negative, while in the need below it is positive: ENERGY consumption 100
    // and PET consumption 30 against stocks of 50 PET and 60 COAL give an ENERGY need of 20.
    page.Balance[2] = {n.ProdHvy - n.ConsHvy, n.ProdLgt - n.ConsLgt, n.ProdPet - n.ConsPet, energy - n.ConsEnergy,
                       n.ProdFood - n.ConsFoodGen - n.ConsFoodPop};
    // Need compares consumption with stock only; ENERGY is made from PET and COAL.
    page.Balance[3] = {n.ConsHvy - s.HVY, n.ConsLgt - s.LGT, n.ConsPet - s.PET,
                       n.ConsEnergy + n.ConsPet - s.PET - s.COAL, foodCons - s.FOOD};

    const FactoryFigures& q = n.Quantity;
    page.Factories[0] = {q.AIR, q.ARM, q.HVY, q.SHIP, q.GEN, q.MUN, q.OIL};
    const FactoryFigures& f = n.FactoryProd;
    page.Factories[1] = {f.AIR, f.ARM, f.HVY, f.SHIP, f.GEN, f.MUN, f.OIL};
    return page;
}

std::vector<NetworkPage> NetworkPages(const NetworkList& networks) {
    std::vector<NetworkPage> pages;
    pages.reserve(networks.size());
    for (const NetworkRecord& network : networks) pages.push_back(NetworkPageOf(network));
    return pages;
}

void FillNetworkPage(const NetworkPage& network, Grid& StringGrid6, Grid& StringGrid7, Grid& StringGrid8) {
    StringGrid6.WriteNumbers(1, 1, network.Stocks, kStockWidth);
    for (std::size_t i = 0; i < network.Balance.size(); ++i) {
        // The need, Balance[3], goes to column 4 with width 7. A further Balance list would also
        // need its own entry in kBalanceWidths, which is read by the same index.
        StringGrid7.WriteNumbers(static_cast<int>(i) + 1, 1, network.Balance[i], kBalanceWidths[i]);
    }
    for (std::size_t i = 0; i < network.Factories.size(); ++i) {
        StringGrid8.WriteNumbers(static_cast<int>(i) + 1, 1, network.Factories[i], kFactoryWidth);
    }
}

void ComboBox1Change(Pages& pages) {
    const int index = pages.ComboBox1Index;
    // With three networks only 0 to 2 pass; otherwise the grids keep the figures they had.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.Networks.size()) return;
    FillNetworkPage(pages.Networks[static_cast<std::size_t>(index)], pages.StringGrid6, pages.StringGrid7,
                    pages.StringGrid8);
}

NetworkGrids NetworkPageGrids(const Pages& pages, std::size_t position) {
    // These are copies, so the page itself goes on showing its own network. A position past the
    // last network returns them as copied, with whatever figures the page holds.
    NetworkGrids grids{pages.StringGrid6, pages.StringGrid7, pages.StringGrid8};
    if (position < pages.Networks.size()) {
        FillNetworkPage(pages.Networks[position], grids.StringGrid6, grids.StringGrid7, grids.StringGrid8);
    }
    return grids;
}

} // namespace zm
