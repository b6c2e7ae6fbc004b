// The team's load: the files of the paths loaded one after another, and the
// choice of the turn and of one report a country.
#include "team/Team.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "report/Messages.h"

#include <algorithm>
#include <map>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

namespace zm {
namespace {

namespace fs = std::filesystem;

std::string Display(const std::string& reportText) { return Cp1252ToUtf8(reportText); }

bool HasErrors(const TeamReport& report) { return CountFindings(report.findings).errors > 0; }

// The team's turn: the turn most of the numbered reports have; on a tie, the latest.
std::optional<Figure> TeamTurn(const std::vector<TeamReport>& reports, const std::vector<std::size_t>& numbered) {
    std::map<Figure, std::size_t> count;
    for (std::size_t i : numbered) ++count[*reports[i].facts.heading.turn];
    std::optional<Figure> best;
    std::size_t most = 0;
    for (const auto& [turn, reportsOfTurn] : count) {
        // The map goes up by turn: on a tie the later turn wins.
        if (reportsOfTurn >= most) {
            best = turn;
            most = reportsOfTurn;
        }
    }
    return best;
}

// Whether report `a` is the better copy of a country's turn than `b`: the one
// without check errors, then the newer file, then the one given later.
bool BetterCopy(const TeamReport& a, std::size_t aPlace, const TeamReport& b, std::size_t bPlace) {
    if (HasErrors(a) != HasErrors(b)) return !HasErrors(a);
    if (a.modified != b.modified) return a.modified > b.modified;
    return aPlace > bPlace;
}

// Why a copy of a country's turn is left out for the one that is used.
std::string WhyNotThisCopy(const TeamReport& copy, const TeamReport& used) {
    const std::string whose = Display(used.facts.heading.country) + "'s turn " +
                              std::to_string(*used.facts.heading.turn) + ": " + used.file + " is used";
    if (HasErrors(copy) && !HasErrors(used)) return "a copy with check errors of " + whose;
    if (copy.modified < used.modified) return "an older copy of " + whose;
    return "another copy of " + whose;
}

} // namespace

Team ChooseTeam(std::vector<TeamReport> reports, std::vector<SkippedFile> skipped) {
    Team team;
    std::vector<std::pair<std::size_t, SkippedFile>> dropped; // by the report's place among the files
    const auto drop = [&](std::size_t i, std::string reason) {
        dropped.push_back({i, {reports[i].file, std::move(reason)}});
    };

    std::vector<std::size_t> numbered;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].facts.heading.turn)
            numbered.push_back(i);
        else
            drop(i, "its turn \"" + Display(reports[i].facts.heading.turnText) + "\" is not a number");
    }
    const std::optional<Figure> turn = TeamTurn(reports, numbered);
    if (turn) team.turn = *turn;

    // The copy used of each country's turn.
    std::map<std::string, std::size_t> used;
    std::vector<std::size_t> ofTurn;
    for (std::size_t i : numbered) {
        const Figure reportTurn = *reports[i].facts.heading.turn;
        if (reportTurn != *turn) {
            drop(i, "turn " + std::to_string(reportTurn) + "; the team's turn is " + std::to_string(*turn));
            continue;
        }
        ofTurn.push_back(i);
        const auto [place, fresh] = used.try_emplace(reports[i].facts.heading.country, i);
        if (!fresh && BetterCopy(reports[i], i, reports[place->second], place->second)) place->second = i;
    }
    std::vector<std::size_t> countries;
    for (std::size_t i : ofTurn) {
        const std::size_t copy = used.at(reports[i].facts.heading.country);
        if (copy == i)
            countries.push_back(i);
        else
            drop(i, WhyNotThisCopy(reports[i], reports[copy]));
    }

    std::sort(dropped.begin(), dropped.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [i, file] : dropped) skipped.push_back(std::move(file));
    team.skipped = std::move(skipped);
    for (std::size_t i : countries) {
        TeamReport& report = reports[i];
        const std::size_t errors = CountFindings(report.findings).errors;
        team.countries.push_back({report.file, std::move(report.facts), std::move(report.findings), errors});
    }
    return team;
}

Team LoadTeam(const std::vector<std::string>& paths, const LoadOptions& options, MemoryProbe& memory,
              HistoryProgress& progress) {
    std::vector<SkippedFile> unreadFolders;
    const std::vector<std::string> named = HistoryFiles(paths, unreadFolders);
    std::vector<std::pair<std::size_t, SkippedFile>> notLoaded; // by the file's place among those named
    const std::vector<std::string> files = OnceEach(named, notLoaded);

    std::vector<TeamReport> reports;
    std::vector<std::string> warnings;
    bool cancelled = false;
    for (std::size_t i = 0; i < files.size() && !cancelled; ++i) {
        const std::string& file = files[i];
        CollectingObserver observer;
        LoadServices services{observer, memory};
        try {
            LoadedTurn turn = LoadTurnFile(file, options, services);
            std::error_code ec;
            const fs::file_time_type modified = fs::last_write_time(file, ec);
            // The pages go here: the team keeps each country's facts and findings.
            reports.push_back(
                {file, std::move(turn.facts), std::move(turn.findings), ec ? fs::file_time_type::min() : modified});
        } catch (const MemoryExhaustedError&) {
            throw;
        } catch (const NotEnoughMemoryError& e) {
            throw UserError(file + ": " + e.what());
        } catch (const UserError& e) {
            const auto place = static_cast<std::size_t>(std::find(named.begin(), named.end(), file) - named.begin());
            notLoaded.push_back({place + 1, {file, e.what()}});
        } catch (const std::bad_alloc&) {
            throw MemoryExhaustedError(std::string(kMemoryExhausted));
        }
        for (const std::string& warning : observer.warnings) warnings.push_back(file + ": " + warning);
        progress.FileLoaded(i + 1, files.size(), file);
        cancelled = i + 1 < files.size() && progress.Cancelled();
    }

    Team team = ChooseTeam(std::move(reports), {});
    // Every skipped file in the order the files were given (a folder that
    // could not be read first).
    std::map<std::string, std::size_t> place;
    for (std::size_t i = 0; i < named.size(); ++i) place.try_emplace(named[i], i + 1);
    for (SkippedFile& file : team.skipped) notLoaded.push_back({place[file.file], std::move(file)});
    std::stable_sort(notLoaded.begin(), notLoaded.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    team.skipped = std::move(unreadFolders);
    for (auto& entry : notLoaded) team.skipped.push_back(std::move(entry.second));
    team.warnings = std::move(warnings);
    team.cancelled = cancelled;
    return team;
}

} // namespace zm
