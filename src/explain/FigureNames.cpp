// Cities by name, and the names nearest to an unknown one.
#include "explain/FigureNames.h"

#include "base/Encoding.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace zm {
namespace {

// Works byte by byte and keeps the length, so offsets found in the lowered text also hold in the
// original. The cast to unsigned char is required because std::tolower is undefined for negative
// values, which a plain char may hold for bytes from 0x80 up.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The name in the report's code page when it was typed in UTF-8.
std::string AsTyped(std::string_view name) {
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII reads the same in both encodings and needs no conversion. Other text that does not
    // convert is kept byte for byte and so taken as Windows-1252 already.
    if (!ascii) {
        if (std::optional<std::string> decoded = Utf8ToCp1252(name)) return *decoded;
    }
    return std::string(name);
}

// The edit distance of the first kComparedLength characters of each.
std::size_t Distance(std::string_view a, std::string_view b) {
    a = a.substr(0, kComparedLength);
    b = b.substr(0, kComparedLength);
    // One row of the Levenshtein table, reused for each character of a: after round i, row[j] is
    // the distance from the first i characters of a to the first j of b. For "hvy" against "hv"
    // the row goes 0 1 2, then 1 0 1, 2 1 0 and 3 2 1, so the result is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] must be saved before it is overwritten, since it is the diagonal
            // neighbour of the next column.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The nearest few of the names offered, by their distance to one name.
class Nearest {
public:
    Nearest(std::string_view wanted, std::size_t count)
        : wanted_(Lower(wanted.substr(0, kComparedLength))), count_(count) {}

    // The text compared and the name handed back may differ, so a prefix or a suffix of the
    // suggestion adds nothing to its distance.
    void Offer(std::string_view compared, std::string name) {
        scored_.emplace_back(Distance(wanted_, Lower(compared.substr(0, kComparedLength))), std::move(name));
    }

    // Pairs sort by distance and then by name, so equal distances come out in byte order of the
    // names. The kept names are moved out of scored_, so call this once per object.
    std::vector<std::string> Best() {
        const std::size_t kept = std::min(count_, scored_.size());
        std::partial_sort(scored_.begin(), scored_.begin() + static_cast<std::ptrdiff_t>(kept), scored_.end());
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kept; ++i) names.push_back(std::move(scored_[i].second));
        return names;
    }
    std::size_t BestDistance() {
        const auto best = std::min_element(scored_.begin(), scored_.end());
        // With nothing offered the result is kComparedLength, the largest distance two cut names
        // can have.
        return best == scored_.end() ? kComparedLength : best->first;
    }

private:
    std::string wanted_;
    std::size_t count_;
    std::vector<std::pair<std::size_t, std::string>> scored_;
};

// The field parts of one subject's figures ("build", "stock.HVY", ...).
std::vector<std::string> FieldPartsOf(const TurnFacts& facts, Scope scope, std::size_t subject) {
    std::vector<std::string> parts;
    ForEachFigure(facts, [&](const FigureId& figure) {
        if (figure.scope == scope && figure.subject == subject) parts.push_back(FieldPart(figure));
    });
    return parts;
}

// Every field part a scope has, whatever its subject lacks.
std::vector<std::string> FieldPartsOf(Scope scope) {
    // A made-up turn with one city and one network, the city's data flags set and its population
    // above zero, so that the walk over the figures stays small and does not depend on what the
    // loaded turn happens to lack.
    TurnFacts one;
    one.cities.emplace_back();
    one.cities.back().hasStock = one.cities.back().hasFactories = one.cities.back().hasResources = true;
    one.cities.back().population = 1;
    one.networks.emplace_back();
    one.heading.securityLevel = 0;
    return FieldPartsOf(one, scope, 0);
}

// "SUBJECT.FIELD" split where the field part is nearest to one of the
// scope's: after the last dot, or the last but one, its two parts either way
// round (the item written before its field, "ENERGY.needed").
std::pair<std::string_view, std::string> SplitSubject(std::string_view rest, const std::vector<std::string>& parts) {
    // Without a dot the whole text is the subject, paired with the scope's first field part so
    // that a full figure name can still be suggested.
    std::pair<std::string_view, std::string> best{rest, parts.empty() ? "" : parts.front()};
    // One more than the largest possible distance, so the first split offered is taken. Later ones
    // must be strictly nearer, and a tie keeps the earlier split.
    std::size_t bestDistance = kComparedLength + 1;
    auto offer = [&](std::string_view subject, std::string_view tail) {
        Nearest nearest(tail, 1);
        for (const std::string& part : parts) nearest.Offer(part, part);
        const std::size_t distance = nearest.BestDistance();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {subject, nearest.Best().front()};
        }
    };
    const std::size_t last = rest.rfind('.');
    if (last == std::string_view::npos) return best;
    offer(rest.substr(0, last), rest.substr(last + 1));
    // With the dot at position 0, last - 1 would wrap round to npos and rfind would find the same
    // dot again.
    const std::size_t before = last == 0 ? std::string_view::npos : rest.rfind('.', last - 1);
    if (before == std::string_view::npos) return best;
    // For "Alisfield.HVY.stock" the parts are "HVY" and "stock". The swapped reading "stock.HVY"
    // matches a field part at distance 0, so the subject becomes "Alisfield".
    const std::string_view first = rest.substr(before + 1, last - before - 1), second = rest.substr(last + 1);
    offer(rest.substr(0, before), std::string(first) + "." + std::string(second));
    offer(rest.substr(0, before), std::string(second) + "." + std::string(first));
    return best;
}

std::vector<std::string> ClosestInScope(const FigureCatalogue& catalogue, Scope scope, std::string_view rest,
                                        std::size_t count) {
    const std::string prefix = std::string(ScopeName(scope)) + ".";
    const std::vector<std::string> parts = FieldPartsOf(scope);
    // National figures have no subject, so the whole rest is compared with the field parts.
    if (scope == Scope::National) {
        Nearest nearest(rest, count);
        for (const std::string& part : parts) nearest.Offer(part, prefix + part);
        return nearest.Best();
    }
    const auto [subject, field] = SplitSubject(rest, parts);
    const std::vector<std::string>& labels = scope == Scope::City ? catalogue.CityLabels() : catalogue.NetworkLabels();
    Nearest subjects(subject, count);
    for (const std::string& label : labels) subjects.Offer(label, prefix + label + "." + field);
    // The subject is right and only its field is not: the subject's nearest
    // fields, under the subject as the catalogue spells it (its letter case).
    if (subjects.BestDistance() == 0) {
        const std::string typed = Lower(subject.substr(0, kComparedLength));
        // The exact spelling is looked for first because two labels may differ in letter case
        // alone. The second search lowers and cuts both sides just as Nearest does, so it finds
        // the label that gave distance 0.
        auto same = std::find(labels.begin(), labels.end(), subject);
        if (same == labels.end()) {
            same = std::find_if(labels.begin(), labels.end(), [&](const std::string& l) {
                return Lower(std::string_view(l).substr(0, kComparedLength)) == typed;
            });
        }
        const std::string label = same != labels.end() ? *same : std::string(subject);
        Nearest fields(field, count);
        for (const std::string& part : parts) fields.Offer(part, prefix + label + "." + part);
        return fields.Best();
    }
    return subjects.Best();
}

} // namespace

// Returns indexes into facts.cities in ascending order, several when cities share a name and none
// when nothing matches. The pass that ignores letter case runs only if the exact pass found
// nothing, so an exact spelling is not mixed with cities that differ from it in case.
std::vector<std::size_t> CitiesNamed(const TurnFacts& facts, std::string_view typed) {
    const std::string name = AsTyped(typed);
    std::vector<std::size_t> cities;
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        if (facts.cities[c].name == name || facts.cities[c].key == name) cities.push_back(c);
    }
    if (!cities.empty()) return cities;
    const std::string lower = Lower(name);
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        if (Lower(facts.cities[c].name) == lower || Lower(facts.cities[c].key) == lower) cities.push_back(c);
    }
    return cities;
}

std::vector<std::string> ClosestNames(const FigureCatalogue& catalogue, std::string_view typed, std::size_t count) {
    const std::string name = AsTyped(typed);
    // Only the scope prefix is tested in lower case. The rest is cut from the name as typed, so
    // that ClosestInScope can still prefer a label's exact letter case.
    const std::string lower = Lower(std::string_view(name).substr(0, kComparedLength));
    for (const Scope scope : {Scope::City, Scope::National, Scope::Network}) {
        const std::string prefix = std::string(ScopeName(scope)) + ".";
        if (lower.starts_with(prefix))
            return ClosestInScope(catalogue, scope, std::string_view(name).substr(prefix.size()), count);
    }
    // No scope: a city's name, a national figure or a network.
    Nearest nearest(name, count);
    // Sorted and made unique so that cities sharing a name take one of the `count` places, not
    // several.
    std::vector<std::string> cities;
    for (const CityFacts& city : catalogue.Facts().cities) cities.push_back(city.name);
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
    for (std::string& city : cities) nearest.Offer(city, city);
    for (const std::string& part : FieldPartsOf(Scope::National)) nearest.Offer(part, "national." + part);
    // A network is compared by its label alone but suggested with ".cities", a field that Sum in
    // SumExplain.cpp explains for a network whatever its data.
    for (const std::string& label : catalogue.NetworkLabels()) nearest.Offer(label, "network." + label + ".cities");
    return nearest.Best();
}

} // namespace zm
