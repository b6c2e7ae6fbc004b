// The explanations of the projected figures.
#include "projection/ProjectionExplain.h"

#include "explain/Explain.h"
#include "projection/ProjectionText.h"

#include <algorithm>
#include <string>

namespace zm {
namespace {

// Turns one projected figure into an Explanation. ExplainProjected finds the figure in the
// projection and then takes one of two paths: a stock is rebuilt by StockAtNextTurn from the
// projection's own rows, while another field goes through Explain on the facts from NextTurnFacts,
// with the title, inputs and steps amended afterwards. The facts, the plan and the projection must
// therefore belong together, or the steps would not add up to the value shown.
std::string Num(Figure value) { return std::to_string(value); }

// The figure as the report has it, for its title.
std::string TitleOf(const TurnFacts& now, const FigureId& figure) {
    const std::optional<Explanation> e = Explain(now, figure);
    return e ? e->title : std::string();
}

// The result row of the stock's resource in its scope's balance.
FigureId ResultOf(const FigureId& stock) {
    FigureId result = stock;
    result.field = FigureField::Result;
    return result;
}

Explanation StockAtNextTurn(const TurnFacts& now, const Projection& projection, const ProjectedFigure& stock) {
    // This turn's result is the report's, as the projection holds it beside the stock.
    const FigureId resultId = ResultOf(stock.figure);
    const auto resultRow = std::find_if(projection.figures.begin(), projection.figures.end(),
                                        [&](const ProjectedFigure& f) { return f.figure == resultId; });
    // A stock with no result row counts as having a result of 0, so its start then equals its next
    // value.
    const Figure result = resultRow != projection.figures.end() ? resultRow->now : 0;
    // Worked backwards from the projected value. With next 120 and result -30 the start is 150; if
    // the report's stock is 100, the two differ and the edited stock gets a step of its own below.
    const Figure start = stock.next - result; // the stock with the stock edits made
    Explanation e;
    e.figure = stock.figure;
    e.title = TitleOf(now, stock.figure) + " at the start of " + ProjectedTurnText(projection.to);
    e.value = stock.next;
    e.shown = Num(stock.next);
    e.summary = "stock + this turn's result: " + Num(start) + " + " + Num(result);
    e.inputs.push_back({"stock of this turn", Real(start), {}, std::nullopt});
    e.inputs.push_back({"result of this turn, as the report has it", Real(result), {}, std::nullopt});
    if (start != stock.now)
        e.steps.push_back("the report's stock " + Num(stock.now) + ", with the stocks edited: " + Num(start));
    e.steps.push_back("stock at the start of the next turn = stock + this turn's result");
    e.steps.push_back("= " + Num(start) + " + " + Num(result) + " = " + Num(stock.next));
    std::string seasons = "the results of the coming turns, with the edits kept:";
    for (std::size_t k = 0; k < stock.results.size(); ++k) {
        // Each result is paired with the season at the same index, so the projection must hold at
        // least as many seasons as the stock has results.
        seasons += (k == 0 ? " " : ", ") + projection.seasons[k] + " " + Num(stock.results[k]);
    }
    e.steps.push_back(seasons + ", then again season by season");
    // A null answer means the stock lasts the whole projection. Otherwise turns counts the turn
    // starts it still reaches at 0 or above: 0 is below 0 already at the next turn, 1 reads "1
    // coming turn" and "in 1 turn".
    if (const StockRunningOut* out = RunningOut(projection, stock.figure)) {
        e.steps.push_back(out->turns == 0 ? "below 0 at the start of the next turn"
                                          : "reached at 0 or above at the start of " + Num(out->turns) +
                                                (out->turns == 1 ? " coming turn" : " coming turns") +
                                                ", then below 0: runs out in " + Num(out->turns) +
                                                (out->turns == 1 ? " turn" : " turns"));
    } else {
        e.steps.push_back("at 0 or above for the next " + Num(kProjectionTurns) + " turns");
    }
    return e;
}

} // namespace

std::optional<Explanation> ExplainProjected(const TurnFacts& now, const ProjectionPlan& plan,
                                            const Projection& projection, const FigureId& figure) {
    const auto at = std::find_if(projection.figures.begin(), projection.figures.end(),
                                 [&](const ProjectedFigure& f) { return f.figure == figure; });
    if (at == projection.figures.end()) return std::nullopt;
    if (figure.field == FigureField::Stock) return StockAtNextTurn(now, projection, *at);
    // The next turn's figure is the pages' figure of the edited turn under the next season.
    std::optional<Explanation> e = Explain(NextTurnFacts(now, plan), figure);
    // The projection can hold a figure that Explain has nothing for; the caller then gets none, as
    // for an unknown figure.
    if (!e) return std::nullopt;
    e->title += ", " + ProjectedTurnText(projection.to);
    for (ExplainedInput& input : e->inputs) input.figure.reset();
    const std::size_t edits = projection.edits.size();
    // Put in front of the pages' own steps, because those already work with the edited inputs and
    // the next season.
    e->steps.insert(e->steps.begin(),
                    "the next turn: the report with " +
                        (edits == 0 ? std::string("no edits")
                                    : Num(static_cast<Figure>(edits)) + (edits == 1 ? " edit" : " edits")) +
                        " made, in the season " + projection.to.season + " (this turn: " + projection.from.season +
                        ")");
    return e;
}

} // namespace zm
