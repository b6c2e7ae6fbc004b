// The hostile reports, one table: every row is a report a player could be sent or
// could pick by mistake, with what the load must make of it: the pages (a few
// cells checked) or the exact message. The reliability tests load every row;
// the desktop's tests load the rows that load.
#pragma once

#include "pages/Pages.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zm::test {

struct Outcome {
    std::string message; // "" when the report loads
    std::function<void(const Pages&)> check;
};

// Done to the report file while it is being loaded.
struct FileFault {
    int atGauge = -1; // the gauge value at which it strikes; -1: as soon as the file is opened
    std::function<void(const std::string& path)> strike;
};

struct HostileCase {
    std::string name;
    std::function<std::string()> bytes;
    Outcome outcome; // in a message, "%p" stands for the path loaded
    // Rows that are no plain file: makes the thing to load in the scratch folder
    // and returns its path. Such rows load from the path only.
    std::function<std::string(const std::filesystem::path& scratch)> special = {};
    std::optional<FileFault> fault = {};
};

void PrintTo(const HostileCase& row, std::ostream* os);

std::vector<HostileCase> HostileCases();

// Everything the pages show (the JSON export holds every grid, label, memo line
// and network page) and the heading values the printed titles use.
bool SamePages(const Pages& a, const Pages& b);

} // namespace zm::test
