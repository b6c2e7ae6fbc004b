// The streaming JSON writer against nlohmann's: a document laid out as
// nlohmann's dump(2) lays out the same tree.
#include "export/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>

namespace zm {
namespace {

// Writes the tree through the writer, as the exports walk their data.
void Write(JsonWriter& json, const nlohmann::ordered_json& value) {
    // Each call writes exactly one value, and containers call back into Write for their members,
    // so every Begin is matched by its End at any depth.
    if (value.is_object()) {
        json.BeginObject();
        for (const auto& [key, member] : value.items()) {
            // The key goes out first and the recursion then supplies the single value that belongs
            // to it.
            json.Key(key);
            Write(json, member);
        }
        json.EndObject();
    } else if (value.is_array()) {
        json.BeginArray();
        for (const auto& member : value) Write(json, member);
        json.EndArray();
    } else if (value.is_string()) {
        json.String(value.get<std::string>());
    } else if (value.is_null()) {
        json.Null();
    } else if (value.is_number_float()) {
        // Floats are picked out before the last branch so that 2.0 goes through Fraction and keeps
        // its ".0", as dump writes it.
        json.Fraction(value.get<double>());
    } else {
        json.Number(value.get<Figure>());
    }
}

TEST(JsonWriter, LaysOutADocumentAsDumpTwoDoes) {
    // ordered_json keeps members in the order they were inserted, where plain json would sort
    // them. The nested {{"factor", 0.25}} becomes an object, the list around it an array.
    const auto documents = {
        nlohmann::ordered_json::parse(R"({"caption": "a", "labels": {}, "grids": {"g": [[], ["x", "y"], []]},
            "memo3": [], "data": {"cities": [{"name": "x\"A", "pop": -12, "link": null}], "national": []},
            "deep": [[[{"k": [1, [2, []], {}]}]]]})"),
        nlohmann::ordered_json::array(),
        nlohmann::ordered_json::object(),
        nlohmann::ordered_json{std::numeric_limits<Figure>::min(), std::numeric_limits<Figure>::max(), 0},
        nlohmann::ordered_json{0.75, -0.1, 1e-7, 2.0, 1.5e300, {{"factor", 0.25}}},
    };
    for (const auto& document : documents) {
        std::ostringstream out;
        JsonWriter json(out);
        Write(json, document);
        EXPECT_EQ(out.str(), document.dump(2));
    }
}

} // namespace
} // namespace zm
