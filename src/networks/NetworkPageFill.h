// The "Network &summary" page: the network names of ComboBox1 and the fill of
// StringGrid6 (stocks), StringGrid7 (consumption, production, result, need) and
// StringGrid8 (factories) for the chosen network.
#pragma once

#include "networks/NetworkRecord.h"
#include "pages/Pages.h"

#include <cstddef>
#include <vector>

namespace zm {

// The figures the page shows for a network.
NetworkPage NetworkPageOf(const NetworkRecord& network);

// Every network's page figures by position.
std::vector<NetworkPage> NetworkPages(const NetworkList& networks);

// Writes the network's cells; headings and every other cell stay as they are.
void FillNetworkPage(const NetworkPage& network, Grid& StringGrid6, Grid& StringGrid7, Grid& StringGrid8);

// The change handler of ComboBox1: fills the page's grids for the selected item.
// Networks are chosen by position, so two networks of the same name can both be
// shown; without a selected network the page does not change.
void ComboBox1Change(Pages& pages);

// The three grids as the page shows the network at `position`: the page's grids
// as they stand (the headings) with that network's figures written in.
struct NetworkGrids {
    Grid StringGrid6, StringGrid7, StringGrid8;
};
NetworkGrids NetworkPageGrids(const Pages& pages, std::size_t position);

} // namespace zm
