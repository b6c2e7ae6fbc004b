// The turn tables as JSON.
#include "export/JsonTables.h"

namespace zm {
namespace {

// Turns the rows of a turn table into JSON objects. WriteJsonTables opens an array for a table and
// gives its emitter a new sink; the emitter must call Columns before its first Row, since a cell
// finds its key by position among the names kept there, and a row may hold no more cells than
// names.
class JsonSink final : public TableSink {
public:
    explicit JsonSink(JsonWriter& json) : json_(json) {}

    // The names are copied, as EmitNational passes a temporary vector that is gone before its
    // first row.
    void Columns(std::span<const std::string> names) override { columns_.assign(names.begin(), names.end()); }

    void Row(std::span<const TableCell> cells) override {
        json_.BeginObject();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            json_.Key(columns_[i]);
            if (const auto* number = std::get_if<Figure>(&cells[i])) {
                json_.Number(*number);
            } else if (const auto* text = std::get_if<std::string>(&cells[i])) {
                json_.String(*text);
            } else {
                json_.Null();
            }
        }
        json_.EndObject();
    }

private:
    JsonWriter& json_;
    std::vector<std::string> columns_;
};

} // namespace

void WriteJsonTables(const TurnFacts& facts, JsonWriter& json) {
    json.BeginObject();
    for (const TurnTable& table : kTurnTables) {
        json.Key(table.name);
        json.BeginArray();
        JsonSink sink(json);
        table.emitRows(facts, sink);
        json.EndArray();
    }
    json.EndObject();
}

} // namespace zm
