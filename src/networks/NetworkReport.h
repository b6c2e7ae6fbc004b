// The printed network summary: the network page of each chosen network, two
// networks a page, in one print job; and the print loop of the network print
// dialog's OK button. Networks are chosen by their position in ComboBox1.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"

#include <functional>
#include <vector>

namespace zm {

// What ComboBox1Change leaves on the page for item `position`: the network
// page's grids and the selected index. A position outside the list leaves the
// page as it is.
void SelectNetworkPage(Pages& pages, int position);

// The print loop: prints the networks at `chosen`, in that order, the first of
// each page in its upper half with the title, the next in the lower half; the
// closing message follows the first network. Each network is selected first
// with SelectNetworkPage and then `showNetwork` (the window's own refill, when
// there is one); afterwards the network selected before is shown again. An
// error stops the loop after that network's closing steps: the pages drawn are
// handed over and the error goes on to the caller.
void PrintNetworkSummary(ReportLayout& layout, Pages& pages, const std::vector<int>& chosen,
                         const std::function<void(int)>& showNetwork = {});

} // namespace zm
