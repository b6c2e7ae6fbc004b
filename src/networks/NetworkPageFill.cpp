// The network page fill.
#include "networks/NetworkPageFill.h"

#include "facts/Resources.h"

namespace zm {
namespace {

// Turns a network's summed figures into the columns of the network page and writes them into the
// three grids. NetworkPageOf reads one record through the order lists, and NetworkPages repeats it
// for the whole list in the same order, so a position in the list is also a position in
// Pages::Networks. FillNetworkPage is the one place where cells are written. ComboBox1Change uses
// it on the page's own grids, NetworkPageGrids on copies.
constexpr std::size_t kStockWidth = 9;
constexpr std::size_t kFactoryWidth = 9;
// Consumption, production, result and need.
constexpr std::size_t kBalanceWidths[] = {8, 8, 7, 7};

// What the network's factories and people use of a balance resource; FOOD is
// the population's and the GEN factories' together.
Figure ConsumedBy(const NetworkRecord& n, Resource r) {
    switch (r) {
    case Resource::HVY: return n.ConsHvy;
    case Resource::LGT: return n.ConsLgt;
    case Resource::PET: return n.ConsPet;
    case Resource::ENERGY: return n.ConsEnergy;
    // Whatever is not one of the four cases above gets the FOOD figure without an error, so only
    // balance resources may be passed.
    default: return n.ConsFoodPop + n.ConsFoodGen;
    }
}

// What the network's cities make of a balance resource; ENERGY takes the
// capped alternative energy with it.
Figure MadeBy(const NetworkRecord& n, Resource r) {
    switch (r) {
    case Resource::HVY: return n.ProdHvy;
    case Resource::LGT: return n.ProdLgt;
    case Resource::PET: return n.ProdPet;
    case Resource::ENERGY: return n.ProdEnergy + n.ProdAltEnergy;
    default: return n.ProdFood;
    }
}

// Need compares consumption with stock only; ENERGY is made from PET and COAL.
Figure NeededBy(const NetworkRecord& n, Resource r) {
    const StockTotals& s = n.Stocks;
    // The stock of ENERGY itself is not counted: with 100 ENERGY and 40 PET consumed, 30 PET and
    // 50 COAL in stock, the need is 100 + 40 - 30 - 50 = 60.
    if (r == Resource::ENERGY) return n.ConsEnergy + n.ConsPet - s.PET - s.COAL;
    // Negative when the stock covers the consumption: 50 used with 80 in stock gives -30.
    return ConsumedBy(n, r) - StockMember(s, r);
}

} // namespace

NetworkPage NetworkPageOf(const NetworkRecord& n) {
    NetworkPage page;
    page.name = n.Name;
    page.Stocks = InOrder(kNetworkStockOrder, [&](Resource r) { return StockMember(n.Stocks, r); });
    page.Balance[0] = InOrder(kNetworkBalanceOrder, [&](Resource r) { return ConsumedBy(n, r); });
    page.Balance[1] = InOrder(kNetworkBalanceOrder, [&](Resource r) { return MadeBy(n, r); });
    // All four balance columns use the same order list, so a row means the same resource in each.
    // The result is negative when more is consumed than made.
    page.Balance[2] = InOrder(kNetworkBalanceOrder, [&](Resource r) { return MadeBy(n, r) - ConsumedBy(n, r); });
    page.Balance[3] = InOrder(kNetworkBalanceOrder, [&](Resource r) { return NeededBy(n, r); });
    page.Factories[0] = InOrder(kFactoryOrder, [&](FactoryKind k) { return KindMember(n.Quantity, k); });
    page.Factories[1] = InOrder(kFactoryOrder, [&](FactoryKind k) { return KindMember(n.FactoryProd, k); });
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
        // Balance[0] goes to column 1 and Balance[3] to column 4, since column 0 holds the row
        // headings; kBalanceWidths needs a width for each of these columns.
        StringGrid7.WriteNumbers(static_cast<int>(i) + 1, 1, network.Balance[i], kBalanceWidths[i]);
    }
    for (std::size_t i = 0; i < network.Factories.size(); ++i) {
        StringGrid8.WriteNumbers(static_cast<int>(i) + 1, 1, network.Factories[i], kFactoryWidth);
    }
}

void ComboBox1Change(Pages& pages) {
    const int index = pages.ComboBox1Index;
    // An index of -1 means nothing is selected; the grids then keep the figures they showed last.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.Networks.size()) return;
    FillNetworkPage(pages.Networks[static_cast<std::size_t>(index)], pages.StringGrid6, pages.StringGrid7,
                    pages.StringGrid8);
}

NetworkGrids NetworkPageGrids(const Pages& pages, std::size_t position) {
    // These are copies, so the page itself stays unchanged; a position past the end returns them
    // without new figures.
    NetworkGrids grids{pages.StringGrid6, pages.StringGrid7, pages.StringGrid8};
    if (position < pages.Networks.size()) {
        FillNetworkPage(pages.Networks[position], grids.StringGrid6, grids.StringGrid7, grids.StringGrid8);
    }
    return grids;
}

} // namespace zm
