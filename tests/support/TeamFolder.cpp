// The team test folder, written from the report generator.
#include "support/TeamFolder.h"

#include "support/ProcessFolder.h"
#include "tools/ReportGenerator.h"

#include <chrono>
#include <fstream>

namespace zm::test {

namespace fs = std::filesystem;

TeamFolder::TeamFolder(const std::string& name) : path_(ProcessFolder() / name) {
    // Empties what an earlier object of this name left behind. Two objects alive at once under one
    // name would share the folder, and the second would delete the files of the first.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TeamFolder::~TeamFolder() {
    // With an error code the removal reports failure without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TeamFolder::Report(const std::string& name, const std::string& country, int turn, std::uint64_t seed,
                               int minutes, bool withError) const {
    tools::GeneratorOptions options;
    options.cities = 60;
    options.networks = 5;
    options.missingDetailPercent = 0;
    options.country = country;
    options.turn = turn;
    options.seed = seed;
    std::string text = tools::GenerateReport(options);
    // The literal stands in two pieces because the "f" of "forwarded" is a hex digit and would
    // otherwise be read as part of the \x1A escape.
    if (withError)
        text += "\x1A"
                "forwarded by the ally\r\n";
    return Write(name, text, minutes);
}

std::string TeamFolder::Write(const std::string& name, const std::string& text, int minutes) const {
    const std::string file = File(name);
    // The stream is a temporary that closes at the end of this statement, so no late flush can
    // replace the time set below. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << text;
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::minutes(minutes));
    return file;
}

} // namespace zm::test
