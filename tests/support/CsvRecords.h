// CSV text read back by libcsv, strictly, as records of fields: how the tests
// of the CSV writers see what a spreadsheet would.
#pragma once

#include <csv.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zm::test {

using Record = std::vector<std::string>;

inline std::vector<Record> ParseCsv(const std::string& text) {
    struct Reader {
        std::vector<Record> records{1};
    } reader;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    const auto field = [](void* bytes, std::size_t size, void* data) {
        static_cast<Reader*>(data)->records.back().emplace_back(static_cast<const char*>(bytes), size);
    };
    const auto record = [](int, void* data) { static_cast<Reader*>(data)->records.emplace_back(); };
    const bool parsed = csv_parse(&parser, text.data(), text.size(), field, record, &reader) == text.size() &&
                        csv_fini(&parser, field, record, &reader) == 0;
    csv_free(&parser);
    EXPECT_TRUE(parsed) << csv_strerror(csv_error(&parser));
    reader.records.pop_back();
    return reader.records;
}

} // namespace zm::test
