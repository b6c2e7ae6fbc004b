// The next turn, from the pages' own analysis of the edited turn.
#include "projection/Projection.h"

#include "base/UserError.h"
#include "load/Reanalysis.h"
#include "national/CityEconomy.h"
#include "projection/CityInputs.h"
#include "projection/Messages.h"

#include <algorithm>

namespace zm {
namespace {

// Carries a turn forward by analysing an edited copy of its facts once for each of the four coming
// seasons. Project makes the edits, runs the analyses and passes them with the unedited facts to
// ProjectScope, first for the nation and then for each network. The first run supplies the next
// turn's figures; the stock results of all four form the yearly cycle from which running out is
// counted. NextSeason depends on this array being in the order of the year.
constexpr std::array<std::string_view, 4> kSeasons = {"Spring", "Summer", "Autumn", "Winter"};

// The rows of a scope's balance that are stocked too (ENERGY cannot be).
template <std::size_t N, std::size_t M>
std::vector<std::pair<std::size_t, std::size_t>> StockedRows(const std::array<Resource, N>& balanceOrder,
                                                             const std::array<Resource, M>& stockOrder) {
    std::vector<std::pair<std::size_t, std::size_t>> rows; // balance row, stock row
    for (std::size_t b = 0; b < N; ++b) {
        if (const auto s = PlaceIn(stockOrder, balanceOrder[b])) rows.emplace_back(b, *s);
    }
    return rows;
}

// A scope's stocks and balance, as the report has them or as a run gives them.
template <std::size_t M, std::size_t N>
struct ScopeFigures {
    // Both members are references, so the facts and runs they point into must outlive the scope.
    // The lambdas in Project therefore take each run by reference, as a copy would be gone once
    // they return.
    const std::array<Figure, M>& stock;
    const std::array<Balance, N>& balance;
};
template <std::size_t M, std::size_t N>
using SeasonRuns = std::array<ScopeFigures<M, N>, 4>;

// One scope's figures, the nation's or a network's: now, and in the runs of
// the coming seasons.
template <std::size_t M, std::size_t N, class MakeId>
void ProjectScope(const std::array<Resource, M>& stockOrder, const std::array<Resource, N>& balanceOrder,
                  const ScopeFigures<M, N>& now, const SeasonRuns<M, N>& runs, MakeId id, Projection& projection) {
    for (const auto& [b, s] : StockedRows(balanceOrder, stockOrder)) {
        const FigureId figure = id(FigureField::Stock, balanceOrder[b]);
        // The run's stock is the report's with the stock edits made.
        const Figure next = NextStock(runs[0].stock[s], now.balance[b].result);
        projection.figures.push_back({figure, now.stock[s], next});
        SeasonResults results{};
        for (std::size_t k = 0; k < results.size(); ++k) results[k] = runs[k].balance[b].result;
        // Must follow the push above directly, as back() has to be the stock just added.
        projection.figures.back().results = results;
        if (const auto turns = TurnsBeforeRunningOut(next, results)) projection.runsOut.push_back({figure, *turns});
    }
    // Member pointers let one loop fill the three groups in turn: every consumption, then every
    // production, then every result. Resources that cannot be stocked are included here.
    const std::array<std::pair<FigureField, Figure Balance::*>, 3> parts = {
        {{FigureField::Consumption, &Balance::consumption},
         {FigureField::Production, &Balance::production},
         {FigureField::Result, &Balance::result}}};
    for (const auto& [field, part] : parts) {
        for (std::size_t b = 0; b < N; ++b) {
            projection.figures.push_back({id(field, balanceOrder[b]), now.balance[b].*part, runs[0].balance[b].*part});
        }
    }
}

template <std::size_t M, std::size_t N, class Of>
SeasonRuns<M, N> RunsOf(const std::array<AnalysedFigures, 4>& runs, Of of) {
    // Filled in one go because ScopeFigures, with its reference members, can be neither
    // default-constructed nor assigned later.
    return {of(runs[0]), of(runs[1]), of(runs[2]), of(runs[3])};
}

std::vector<EditMade> MakeEdits(TurnFacts& edited, const std::vector<CityEdit>& edits) {
    std::vector<EditMade> made;
    for (const CityEdit& edit : edits) {
        Figure& input = InputOf(edited.cities[edit.figure.subject], edit.figure);
        // The old value has to be recorded before the next line overwrites it through the
        // reference.
        made.push_back({edit.figure, input, edit.to});
        input = edit.to;
    }
    return made;
}

} // namespace

std::optional<std::string> NextSeason(std::string_view season) {
    for (std::size_t s = 0; s < kSeasons.size(); ++s) {
        // The remainder closes the year: Winter is at 3, and (3 + 1) % 4 = 0 is Spring. The match
        // is exact, so "spring" has no next season.
        if (kSeasons[s] == season) return std::string(kSeasons[(s + 1) % kSeasons.size()]);
    }
    return std::nullopt;
}

std::optional<int> TurnsBeforeRunningOut(Figure startOfNext, const SeasonResults& results) {
    Figure stock = startOfNext;
    for (int turn = 0; turn < kProjectionTurns; ++turn) {
        // Tested before the turn's result is added, and 0 still counts as lasting. From 5 with
        // results -3, -3, 1, -3 the starts are 5, 2 and -1, so the answer is 2. A stock already
        // below 0 at the start of the next turn gives 0.
        if (stock < 0) return turn;
        stock += results[static_cast<std::size_t>(turn) % results.size()];
    }
    return std::nullopt;
}

namespace {

// The four coming seasons, the next turn's first.
std::array<std::string, 4> ComingSeasons(const std::string& season) {
    std::array<std::string, 4> seasons;
    for (std::size_t k = 0; k < seasons.size(); ++k) {
        // Only the first step can fail, since the later ones start from a word NextSeason itself
        // returned.
        const std::optional<std::string> next = NextSeason(k == 0 ? season : seasons[k - 1]);
        if (!next) {
            std::string message(kUnknownSeason);
            message.replace(message.find("%1"), 2, season);
            throw UserError(message);
        }
        seasons[k] = *next;
    }
    return seasons;
}

} // namespace

const StockRunningOut* RunningOut(const Projection& projection, const FigureId& figure) {
    const auto at = std::find_if(projection.runsOut.begin(), projection.runsOut.end(),
                                 [&](const StockRunningOut& r) { return r.figure == figure; });
    // The pointer leads into projection.runsOut, so it holds only while that projection lives and
    // its list is unchanged. A figure that is not a stock gives null as well.
    return at == projection.runsOut.end() ? nullptr : &*at;
}

ProjectedTurn NextTurnOf(const TurnFacts& now) {
    const std::optional<Figure> turn = now.heading.turn;
    // A missing turn number stays missing, but an unknown season throws.
    return {turn ? std::optional<Figure>(*turn + 1) : std::nullopt, ComingSeasons(now.heading.season)[0]};
}

// Only the edits, the season's word and its factor differ from `now`: heading.turn keeps the old
// number, and NextTurnOf gives the new one.
TurnFacts NextTurnFacts(const TurnFacts& now, const ProjectionPlan& plan) {
    const std::string season = ComingSeasons(now.heading.season)[0];
    TurnFacts next = now;
    MakeEdits(next, EditsOfPlan(now, plan));
    next.heading.season = season;
    // Has to change together with the word above, or the facts would name one season and carry the
    // factor of another.
    next.seasonFactor = SeasonFactor(season);
    return next;
}

Projection Project(const TurnFacts& now, const ProjectionPlan& plan, LoadServices& services) {
    Projection projection;
    const std::string& season = now.heading.season;
    const std::array<std::string, 4> seasons = ComingSeasons(season);
    projection.seasons = seasons;
    projection.from = {now.heading.turn, season};
    projection.to = NextTurnOf(now);

    TurnFacts edited = now;
    projection.edits = MakeEdits(edited, EditsOfPlan(now, plan));
    // Built after the edits so that all four analyses start from them; between the runs only the
    // season passed in differs.
    const TurnRecords records(edited);
    std::array<AnalysedFigures, 4> runs;
    for (std::size_t k = 0; k < runs.size(); ++k) runs[k] = records.Analyse(seasons[k], services);

    using NationalScope = ScopeFigures<kNationalStockOrder.size(), kNationalBalanceOrder.size()>;
    // The sizes are spelled out for RunsOf because they cannot be deduced from a lambda.
    ProjectScope(
        kNationalStockOrder, kNationalBalanceOrder, NationalScope{now.national.stock, now.national.balance},
        RunsOf<kNationalStockOrder.size(), kNationalBalanceOrder.size()>(
            runs,
            [](const AnalysedFigures& run) {
                return NationalScope{run.national.stock, run.national.balance};
            }),
        [](FigureField field, Resource r) { return NationalFigure(field, r); }, projection);
    using NetworkScope = ScopeFigures<kNetworkStockOrder.size(), kNetworkBalanceOrder.size()>;
    // One index serves both the report's networks and those of each run, so the analysis must keep
    // their number and order.
    for (std::size_t n = 0; n < now.networks.size(); ++n) {
        ProjectScope(
            kNetworkStockOrder, kNetworkBalanceOrder, NetworkScope{now.networks[n].stock, now.networks[n].balance},
            RunsOf<kNetworkStockOrder.size(), kNetworkBalanceOrder.size()>(
                runs,
                [n](const AnalysedFigures& run) {
                    return NetworkScope{run.networks[n].stock, run.networks[n].balance};
                }),
            [n](FigureField field, Resource r) { return NetworkFigure(n, field, r); }, projection);
    }
    projection.notModelled.assign(kNotModelled.begin(), kNotModelled.end());
    if (plan.recommended) projection.notModelled.emplace_back(kPartisansLeft);
    return projection;
}

} // namespace zm
