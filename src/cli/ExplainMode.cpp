// The explain mode of zolmark-report.
#include "cli/ExplainMode.h"

#include "base/Encoding.h"
#include "explain/Explain.h"
#include "explain/FigureNames.h"
#include "export/JsonWriter.h"

#include <cmath>
#include <ostream>

namespace zm {
namespace {

// Every input is a whole figure but the season factor, a fraction.
bool IsWhole(Real value) { return std::fabs(ToDouble(value)) < 9.0e15 && Real(Trunc(value)) == value; }

// Answers a request for one figure or for a whole city with explanations, and lists the names that
// figures go by. RunExplainMode tries the request as a figure name first and as a city name
// second, collects the explanations, and only then hands them to WriteExplanationJson or
// WriteText. RunFiguresMode collects nothing and writes each name as ForEachFigure reaches it.
// Both load the turn first and build a FigureCatalogue from its facts, which gives the names in
// either output form.
std::string ValueText(Real value) {
    return IsWhole(value) ? std::to_string(Trunc(value)) : JsonFraction(ToDouble(value));
}

void WriteValue(JsonWriter& json, Real value) {
    // The same test as in ValueText, so both forms show an input alike: 12 as a whole number, 1.5
    // as a fraction. IsWhole also turns down magnitudes of 9.0e15 and up, which go out as
    // fractions even when they are whole.
    if (IsWhole(value)) {
        json.Number(Trunc(value));
    } else {
        json.Fraction(ToDouble(value));
    }
}

// Written as it goes, so that memory running out part-way is a message, never
// a crash.
void WriteExplanationJson(JsonWriter& json, const FigureCatalogue& names, const Explanation& e) {
    json.BeginObject();
    json.Key("figure");
    json.String(Cp1252ToUtf8(names.Name(e.figure)));
    json.Key("value");
    // The value holds either a figure or a text; get_if gives null for the text, which sends it to
    // the string branch.
    if (const auto* number = std::get_if<Figure>(&e.value)) {
        json.Number(*number);
    } else {
        json.String(Cp1252ToUtf8(std::get<std::string>(e.value)));
    }
    json.Key("shown");
    json.String(Cp1252ToUtf8(e.shown));
    json.Key("inputs");
    json.BeginArray();
    for (const ExplainedInput& input : e.inputs) {
        json.BeginObject();
        json.Key("name");
        json.String(Cp1252ToUtf8(input.name));
        json.Key("value");
        WriteValue(json, input.value);
        json.Key("line");
        // Written for every input, so 0 stands for an input without a line, where WriteText leaves
        // the place out.
        json.Number(static_cast<Figure>(input.place.line));
        json.EndObject();
    }
    json.EndArray();
    json.Key("steps");
    json.BeginArray();
    for (const std::string& step : e.steps) json.String(Cp1252ToUtf8(step));
    json.EndArray();
    json.EndObject();
}

void WriteText(const FigureCatalogue& names, const Explanation& e, std::ostream& out) {
    out << Cp1252ToUtf8(names.Name(e.figure)) << ": " << Cp1252ToUtf8(e.title) << " is \"" << Cp1252ToUtf8(e.shown)
        << "\"\n";
    out << "  inputs:\n";
    for (const ExplainedInput& input : e.inputs) {
        out << "    " << Cp1252ToUtf8(input.name) << " " << ValueText(input.value);
        if (input.place.line != 0) {
            out << " (line " << input.place.line;
            if (input.place.column != 0) out << ", column " << input.place.column;
            out << ")";
        }
        if (input.figure) out << " [" << Cp1252ToUtf8(names.Name(*input.figure)) << "]";
        out << "\n";
    }
    out << "  steps:\n";
    for (const std::string& step : e.steps) out << "    " << Cp1252ToUtf8(step) << "\n";
}

} // namespace

int RunExplainMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    const LoadedTurn turn = loader.LoadTurn(request.Report());
    const TurnFacts& facts = turn.facts;
    const FigureCatalogue names(facts);

    std::vector<Explanation> explanations;
    std::string notes;
    bool single = false;
    if (const std::optional<FigureRef> figure = names.Find(request.value)) {
        // A name the catalogue knows may still have no explanation; single then stays false and
        // the request is tried as a city.
        if (std::optional<Explanation> e = Explain(facts, *figure)) {
            explanations.push_back(std::move(*e));
            single = true;
        }
    }
    if (!single) {
        // Several cities may match; their figures are joined in one list in the order the cities
        // are found, and figures without an explanation are passed over.
        for (const std::size_t city : CitiesNamed(facts, request.value)) {
            for (const FigureRef& figure : CityPageFigures(facts, city)) {
                if (std::optional<Explanation> e = Explain(facts, figure)) explanations.push_back(std::move(*e));
            }
            const std::string why = WhyNotListed(facts.cities[city]);
            if (!why.empty()) notes += why + "\n";
        }
        // A note alone counts as an answer: a city that has no explained figure but a reason for
        // not being listed ends with status 0, not with the error.
        if (explanations.empty() && notes.empty()) {
            err << kToolName << ": no city or figure \"" << TypedAsUtf8(request.value) << "\" in " << request.Report();
            const std::vector<std::string> closest = ClosestNames(names, request.value);
            if (!closest.empty()) {
                err << "; the closest:";
                // The first name follows the colon after a space and the others after a comma, as
                // in "the closest: A, B, C".
                for (std::size_t i = 0; i < closest.size(); ++i)
                    err << (i == 0 ? " " : ", ") << Cp1252ToUtf8(closest[i]);
            }
            err << "\n";
            return 1;
        }
    }

    if (request.format == OutputFormat::Json) {
        {
            JsonWriter json(out);
            // A figure request gives a bare object, a city request an array even if it holds just
            // one explanation. The shape follows from what was asked, not from the count.
            if (single) {
                WriteExplanationJson(json, names, explanations.front());
            } else {
                json.BeginArray();
                for (const Explanation& e : explanations) WriteExplanationJson(json, names, e);
                json.EndArray();
            }
        }
        out << "\n";
        return 0;
    }
    for (std::size_t i = 0; i < explanations.size(); ++i) {
        if (i > 0) out << "\n";
        WriteText(names, explanations[i], out);
    }
    // Each note already ends its own line, so none is added. The blank line ahead of them is
    // needed only when explanations were printed above.
    if (!notes.empty()) out << (explanations.empty() ? "" : "\n") << Cp1252ToUtf8(notes);
    return 0;
}

int RunFiguresMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    // The facts are taken out of the temporary turn into a local, so they last as long as the
    // catalogue and the walk that use them.
    const TurnFacts facts = loader.LoadTurn(request.Report()).facts;
    const FigureCatalogue names(facts);
    if (request.format == OutputFormat::Json) {
        {
            JsonWriter json(out);
            json.BeginArray();
            ForEachFigure(facts, [&](const FigureId& figure) { json.String(Cp1252ToUtf8(names.Name(figure))); });
            json.EndArray();
        }
        out << "\n";
        return 0;
    }
    // The same walk as for JSON, so both forms list the names in the same order.
    ForEachFigure(facts, [&](const FigureId& figure) { out << Cp1252ToUtf8(names.Name(figure)) << "\n"; });
    return 0;
}

} // namespace zm
