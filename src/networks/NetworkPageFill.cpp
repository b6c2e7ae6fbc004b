// The network page fill.
#include "networks/NetworkPageFill.h"

#include "report/TextRules.h"

#include <initializer_list>

namespace zm {
namespace {

constexpr std::size_t kStockWidth = 9;
constexpr std::size_t kConsWidth = 8;
constexpr std::size_t kProdWidth = 8;
constexpr std::size_t kResultWidth = 7;
constexpr std::size_t kNeededWidth = 7;
constexpr std::size_t kFactoryWidth = 9;

} // namespace

void FillNetworkPage(const NetworkRecord& n, Grid& StringGrid6, Grid& StringGrid7, Grid& StringGrid8) {
    const StockTotals& s = n.Stocks;
    StringGrid6.WriteNumbers(1, 1,
                {s.HVY, s.LGT, s.PET, s.COAL, s.FUEL, s.MUN, s.GEN, s.AIR, s.ARM, s.SHIP, s.CP, s.FOOD, s.AR, s.IR},
                kStockWidth);

    const Figure energy = n.ProdEnergy + n.ProdAltEnergy;
    const Figure foodCons = n.ConsFoodPop + n.ConsFoodGen;
    StringGrid7.WriteNumbers(1, 1, {n.ConsHvy, n.ConsLgt, n.ConsPet, n.ConsEnergy, foodCons}, kConsWidth);
    StringGrid7.WriteNumbers(2, 1, {n.ProdHvy, n.ProdLgt, n.ProdPet, energy, n.ProdFood}, kProdWidth);
    StringGrid7.WriteNumbers(3, 1,
                {n.ProdHvy - n.ConsHvy, n.ProdLgt - n.ConsLgt, n.ProdPet - n.ConsPet, energy - n.ConsEnergy,
                 n.ProdFood - n.ConsFoodGen - n.ConsFoodPop},
                kResultWidth);
    // Need compares consumption with stock only; ENERGY is made from PET and COAL.
    StringGrid7.WriteNumbers(4, 1,
                {n.ConsHvy - s.HVY, n.ConsLgt - s.LGT, n.ConsPet - s.PET, n.ConsEnergy + n.ConsPet - s.PET - s.COAL,
                 foodCons - s.FOOD},
                kNeededWidth);

    const FactoryFigures& q = n.Quantity;
    StringGrid8.WriteNumbers(1, 1, {q.AIR, q.ARM, q.HVY, q.SHIP, q.GEN, q.MUN, q.OIL}, kFactoryWidth);
    const FactoryFigures& f = n.FactoryProd;
    StringGrid8.WriteNumbers(2, 1, {f.AIR, f.ARM, f.HVY, f.SHIP, f.GEN, f.MUN, f.OIL}, kFactoryWidth);
}

void ComboBox1Change(const NetworkList& networks, Pages& pages) {
    const int index = pages.ComboBox1Index;
    if (index < 0 || static_cast<std::size_t>(index) >= networks.size()) return;
    FillNetworkPage(networks[static_cast<std::size_t>(index)], pages.StringGrid6, pages.StringGrid7,
                    pages.StringGrid8);
}

std::vector<NetworkPage> NetworkPages(const NetworkList& networks, const Pages& pages) {
    std::vector<NetworkPage> result;
    result.reserve(networks.size());
    for (const NetworkRecord& network : networks) {
        NetworkPage& page = result.emplace_back(NetworkPage{network.Name, pages.StringGrid6, pages.StringGrid7,
                                                            pages.StringGrid8});
        FillNetworkPage(network, page.StringGrid6, page.StringGrid7, page.StringGrid8);
    }
    return result;
}

} // namespace zm
