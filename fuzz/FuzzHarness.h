// The bodies of the fuzz targets, shared by the libFuzzer programs and by the
// test that replays the regression corpus. Each takes one input and either
// returns normally or throws FuzzCheckFailed (any other escape is a fault too).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zm::fuzz {

// A promise of the program that an input broke.
class FuzzCheckFailed : public std::logic_error {
public:
    explicit FuzzCheckFailed(const std::string& what) : std::logic_error(what) {}
};

// The whole load from bytes: pages or a load error with a message, the progress
// window closed either way, pages that export as JSON, and loaded pages that
// print all five reports without an error.
void FuzzLoad(std::string_view bytes);

// The exports of loaded pages: JSON and text for every network shown in turn,
// and the five reports traced on the recording canvas, each whole and in order.
void FuzzExport(std::string_view bytes);

// The comparison of two reports: the input cut in two at its first form feed
// (with none, the report compared with itself, which must show no change),
// both loaded, compared, and the comparison written as JSON, as text and as
// the printed Changes report.
void FuzzCompare(std::string_view bytes);

// The report check: the findings of a load in line order, at most one a line,
// each written as its --check line and as JSON that reads back.
void FuzzCheck(std::string_view bytes);

// The settings file reader: five lines without line ends, as a plain splitter
// would cut them; line 2 converts or fails with the conversion message.
void FuzzSettings(std::string_view bytes);

// The line reader: kept in memory and streamed in uneven chunks, first pass,
// partial pass and rewind, all read the lines a plain splitter cuts.
void FuzzLineReader(std::string_view bytes);

// The repair step: a repair is a warning of the whole report and damage an
// error at a line; repaired lines stand on lines of the file in its order; the
// repaired report loads or is refused, its findings at lines of the file.
void FuzzRepair(std::string_view bytes);

// The target of that name ("load", "export", "compare", "check", "settings",
// "line_reader", "repair"); nullptr for none.
using Target = void (*)(std::string_view);
Target TargetNamed(std::string_view name);

} // namespace zm::fuzz
