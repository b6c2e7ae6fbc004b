// The projection's plan: settings read and the recommendations as edits.
#include "projection/ProjectionPlan.h"

#include "base/Encoding.h"
#include "explain/FigureNames.h"
#include "projection/CityInputs.h"
#include "projection/Messages.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace zm {
namespace {

// The pattern with %1, %2, ... replaced by the texts in turn.
std::string Filled(std::string_view pattern, std::initializer_list<std::string> texts) {
    std::string message(pattern);
    // The mark is one digit long, so a pattern can take nine texts at most, %1 to %9.
    char digit = '1';
    for (const std::string& text : texts) {
        const std::string mark{'%', digit++};
        // The first place of each mark is filled, and a text whose mark the pattern lacks is left
        // out.
        if (const std::size_t at = message.find(mark); at != std::string::npos) message.replace(at, 2, text);
    }
    return message;
}

bool HasEditOf(const std::vector<CityEdit>& edits, const FigureId& figure) {
    return std::any_of(edits.begin(), edits.end(), [&](const CityEdit& e) { return e.figure == figure; });
}

bool IsInput(const FigureCatalogue& catalogue, const FigureId& figure) {
    // Two separate conditions: the field must be one that can be set, and this report must have a
    // value for the figure.
    return InputWidth(figure) && HasValue(catalogue.Facts(), figure);
}

// The inputs nearest to a name no figure has, in UTF-8: the nearest names of
// every figure, those that can be set.
std::vector<std::string> ClosestInputs(const FigureCatalogue& catalogue, std::string_view name) {
    // A city's figures, every one of them, are fewer than this.
    constexpr std::size_t kCandidates = 64, kShown = 5;
    std::vector<std::string> inputs;
    // Many more names are asked for than are shown, since the nearest ones may be figures that
    // cannot be set. The order of ClosestNames is kept and the loop stops at the fifth input
    // found.
    for (const std::string& candidate : ClosestNames(catalogue, name, kCandidates)) {
        const std::optional<FigureId> figure = catalogue.Find(candidate);
        if (figure && IsInput(catalogue, *figure)) inputs.push_back(Cp1252ToUtf8(candidate));
        if (inputs.size() == kShown) break;
    }
    return inputs;
}

// Finds the input a typed name stands for, or throws. An unknown name gets the closest inputs
// added to its message; a figure without a value in this report gets the same message without
// them; a figure that cannot be set gets its own. A figure that is returned has an input width,
// which ValueFor relies on.
FigureId InputNamed(const FigureCatalogue& catalogue, const std::string& name) {
    const std::string shown = TypedAsUtf8(name);
    const std::optional<FigureId> figure = catalogue.Find(name);
    if (!figure) {
        std::string message = Filled(kNoSuchFigure, {shown});
        const std::vector<std::string> closest = ClosestInputs(catalogue, name);
        for (std::size_t i = 0; i < closest.size(); ++i) message.append(i == 0 ? kClosest : ", ").append(closest[i]);
        throw EditError(message);
    }
    if (!HasValue(catalogue.Facts(), *figure)) throw EditError(Filled(kNoSuchFigure, {shown}));
    if (!InputWidth(*figure)) throw EditError(Filled(kNotAnInput, {shown}));
    return *figure;
}

// Reads a number and checks it against the field's range. The figure must have an input width, as
// the width is taken without a test; SetInput and AddSetting both make sure of that first.
Figure ValueFor(const FigureId& figure, const std::string& name, const std::string& text) {
    Figure value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts no leading space or plus sign and stops at the first character that is
    // not part of the number, so "12x" fails because stop is short of the end. A number too large
    // for Figure comes back as an error.
    if (text.empty() || error != std::errc() || stop != end) throw EditError(Filled(kNoNumber, {name, text}));
    const std::size_t width = *InputWidth(figure);
    const Figure smallest = SmallestOfWidth(width), largest = LargestOfWidth(width);
    // Both ends of the range are allowed values.
    if (value < smallest || value > largest) {
        throw EditError(Filled(kOutsideWidth, {name, text, std::to_string(smallest), std::to_string(largest)}));
    }
    return value;
}

// The pointer is into the vector passed in, so it holds only while that vector lives and is not
// changed.
const CityEdit* EditOf(const std::vector<CityEdit>& edits, const FigureId& figure) {
    const auto at = std::find_if(edits.begin(), edits.end(), [&](const CityEdit& e) { return e.figure == figure; });
    return at == edits.end() ? nullptr : &*at;
}

} // namespace

Figure PlannedValue(const TurnFacts& facts, const ProjectionPlan& plan, const FigureId& figure) {
    if (const CityEdit* edit = EditOf(plan.edits, figure)) return edit->to;
    if (plan.recommended) {
        // The recommendations are made afresh: keep them while the edit found in them is read.
        const std::vector<CityEdit> recommended = RecommendedEdits(facts.cities[figure.subject], figure.subject);
        if (const CityEdit* edit = EditOf(recommended, figure)) return edit->to;
    }
    // The figure's subject is used as the index of its city, so the figure must be a city input of
    // these same facts.
    return InputOf(facts.cities[figure.subject], figure);
}

void SetInput(const FigureCatalogue& catalogue, const FigureId& figure, std::string_view text, ProjectionPlan& plan) {
    const std::string name = Cp1252ToUtf8(catalogue.Name(figure));
    if (!InputWidth(figure) || !HasValue(catalogue.Facts(), figure)) throw EditError(Filled(kNotAnInput, {name}));
    // The figure and the text are checked before the plan is touched, so a throw leaves the
    // earlier edit in place.
    const Figure value = ValueFor(figure, name, std::string(text));
    // The earlier edit has to go before PlannedValue is asked, or it would answer with that edit.
    // With 3 in the report and 4 recommended and applied, entering 4 leaves no edit, while
    // entering 3 stores one that overrides the recommendation.
    std::erase_if(plan.edits, [&](const CityEdit& e) { return e.figure == figure; });
    if (value != PlannedValue(catalogue.Facts(), plan, figure)) plan.edits.push_back({figure, value});
}

// The plan is changed only after the checks have passed. Unlike SetInput, this keeps an edit even
// when its value equals the report's, and refuses a second edit of a figure instead of replacing
// the first.
void AddSetting(const FigureCatalogue& catalogue, std::string_view setting, ProjectionPlan& plan) {
    const std::string text = TypedAsUtf8(setting);
    if (setting == kRecommended) {
        if (plan.recommended) throw EditError(Filled(kGivenTwice, {text}));
        plan.recommended = true;
        return;
    }
    // The split is at the first equals sign; a second one lands in the value and makes it fail as
    // a number.
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos) throw EditError(Filled(kNoEquals, {text}));
    const std::string name(setting.substr(0, equals));
    const FigureId figure = InputNamed(catalogue, name);
    const std::string shown = TypedAsUtf8(name);
    const Figure value = ValueFor(figure, shown, TypedAsUtf8(setting.substr(equals + 1)));
    // Compared by figure and not by the typed text, so two spellings that the catalogue resolves
    // to one figure still count as twice.
    if (HasEditOf(plan.edits, figure)) throw EditError(Filled(kGivenTwice, {shown}));
    plan.edits.push_back({figure, value});
}

std::vector<CityEdit> RecommendedEdits(const CityFacts& city, std::size_t c) {
    std::vector<CityEdit> edits;
    if (city.canRaiseImdl) edits.push_back({CityFigure(c, FigureField::Imdl), city.imdl + 1});
    if (city.canRaiseAdl) edits.push_back({CityFigure(c, FigureField::Adl), city.adl + 1});
    if (city.onPartisansPage && city.build != 0) {
        // An edit holds the new value, not the change: security 5 with a build of -2 gives an edit
        // to 3.
        edits.push_back({CityFigure(c, FigureField::Security), city.security + city.build});
    }
    return edits;
}

std::vector<CityEdit> RecommendedEdits(const TurnFacts& facts) {
    std::vector<CityEdit> edits;
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        for (const CityEdit& edit : RecommendedEdits(facts.cities[c], c)) edits.push_back(edit);
    }
    return edits;
}

std::vector<CityEdit> EditsOfPlan(const TurnFacts& facts, const ProjectionPlan& plan) {
    std::vector<CityEdit> edits;
    if (plan.recommended) {
        for (const CityEdit& edit : RecommendedEdits(facts)) {
            // The plan's own edit wins. With ADL recommended to 3 and set to 5 by the plan, only
            // the 5 is in the list. The result has one edit a figure as long as plan.edits does,
            // which AddSetting and SetInput keep.
            if (!HasEditOf(plan.edits, edit.figure)) edits.push_back(edit);
        }
    }
    edits.insert(edits.end(), plan.edits.begin(), plan.edits.end());
    return edits;
}

} // namespace zm
