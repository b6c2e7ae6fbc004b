// The network summary report and its print loop.
#include "networks/NetworkReport.h"

#include "networks/NetworkPageFill.h"
#include "report/TextRules.h"

#include <exception>

namespace zm {
namespace {

// The lower network of a page stands this far below the upper one.
constexpr int kLowerHalfOffset = 1500;
constexpr std::string_view kNetworkBefore = "  >> Network:    ";
constexpr std::string_view kNetworkAfter = " <<";

struct LoopState {
    int printedCount = 0;
    bool lowerHalf = true;
    bool lastNetwork = false;
};

// The network page as it stands, at the half given by the loop state.
void DrawNetwork(ReportLayout& layout, const Pages& pages, const LoopState& state) {
    const int b = state.lowerHalf ? kLowerHalfOffset : 0;
    layout.Rectangle(10, b + 120, 2100, b + 200);
    if (!state.lowerHalf) {
        layout.SetBold(true);
        layout.TextOut(20, b + 30, layout.ReportTitle());
    }
    layout.SetFont(kBodyFont, FontStyle::Regular);
    layout.TextOut(20, b + 130, "Resources");
    layout.TextOut(370, b + 130, "Consumption");
    layout.TextOut(820, b + 130, "Production");
    layout.TextOut(1350, b + 130, "Result");
    layout.TextOut(1800, b + 130, "Needed");
    constexpr int kBalanceX[] = {20, 370, 800, 1280, 1750};
    for (int r = 1; r <= 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            layout.TextOut(kBalanceX[c], b + 250 + kRowPitch * (r - 1), Left(pages.StringGrid7.Cell(c, r), 8));
        }
    }
    layout.Rectangle(10, b + 620, 750, b + 700);
    layout.TextOut(20, b + 630, "Resources");
    layout.TextOut(470, b + 630, "Stock");
    for (int r = 1; r <= 14; ++r) {
        layout.TextOut(20, b + 745 + kRowPitch * (r - 1), Left(pages.StringGrid6.Cell(0, r), 9));
        layout.TextOut(350, b + 745 + kRowPitch * (r - 1), Left(pages.StringGrid6.Cell(1, r), 9));
    }
    layout.Rectangle(900, b + 620, 2100, b + 700);
    layout.TextOut(910, b + 630, "Factory");
    layout.TextOut(1320, b + 630, "Quantity");
    layout.TextOut(1730, b + 630, "Production");
    constexpr int kFactoryX[] = {910, 1210, 1680};
    for (int r = 1; r <= 7; ++r) {
        for (int c = 0; c < 3; ++c) {
            layout.TextOut(kFactoryX[c], b + 740 + kRowPitch * (r - 1), Left(pages.StringGrid8.Cell(c, r), 9));
        }
    }
    const int index = pages.ComboBox1Index;
    const bool selected = index >= 0 && index < static_cast<int>(pages.ComboBox1.size());
    const std::string name = selected ? pages.ComboBox1[static_cast<std::size_t>(index)] : std::string();
    layout.SetBold(true);
    layout.TextOut(920, b + 1235, std::string(kNetworkBefore) + name + std::string(kNetworkAfter));
    layout.SetBold(false);
}

void ClosingSteps(ReportLayout& layout, const LoopState& state) {
    if (state.lowerHalf && !state.lastNetwork) layout.NewPage();
    if (state.lastNetwork) layout.EndJob();
    if (state.printedCount == 1) layout.ShowClosingMessage(ReportId::NetworkSummary);
}

// One network: the job opens with the first; the closing steps run whatever
// happens while it is drawn.
void PrintOneNetwork(ReportLayout& layout, const Pages& pages, const LoopState& state) {
    layout.BeginReport(ReportId::NetworkSummary, state.printedCount == 1);
    RunThenClose([&] { DrawNetwork(layout, pages, state); }, [&] { ClosingSteps(layout, state); });
}

} // namespace

void SelectNetworkPage(Pages& pages, int position) {
    if (position < 0 || position >= static_cast<int>(pages.Networks.size())) return;
    pages.ComboBox1Index = position;
    ComboBox1Change(pages);
}

void PrintNetworkSummary(ReportLayout& layout, Pages& pages, const std::vector<int>& chosen,
                         const std::function<void(int)>& showNetwork) {
    const int remembered = pages.ComboBox1Index;
    const auto show = [&](int position) {
        if (position < 0 || position >= static_cast<int>(pages.Networks.size())) return;
        SelectNetworkPage(pages, position);
        if (showNetwork) showNetwork(position);
    };
    LoopState state;
    // A loop stopped early would leave the job open and the page on the
    // network that failed: what was drawn is handed over (the last network
    // has ended the job already) and the page shown as it was.
    RunThenClose(
        [&] {
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                ++state.printedCount;
                show(chosen[i]);
                state.lowerHalf = !state.lowerHalf;
                state.lastNetwork = i + 1 == chosen.size();
                layout.Host().SetBusyPointer(true);
                PrintOneNetwork(layout, pages, state);
                layout.Host().SetBusyPointer(false);
            }
        },
        [&] { layout.EndJob(); }, [&] { show(remembered); });
}

} // namespace zm
