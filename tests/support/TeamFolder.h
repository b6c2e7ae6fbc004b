// A folder of allies' reports for the team's tests: generated reports of a
// country and turn, written under the names a test gives, with their files'
// times set, and a way to give one an error of the report check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zm::test {

class TeamFolder {
public:
    // A new folder of that name in the process's own folder, removed with it.
    explicit TeamFolder(const std::string& name);
    ~TeamFolder();
    TeamFolder(const TeamFolder&) = delete;
    TeamFolder& operator=(const TeamFolder&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // A generated report of the country and turn (60 cities, 5 networks, no
    // city without its lines: a clean report), its file's time `minutes` from
    // now. With `withError`, a Ctrl-Z with text after it, which the report
    // check counts as an error and the figures do not feel.
    std::string Report(const std::string& name, const std::string& country, int turn, std::uint64_t seed,
                       int minutes = 0, bool withError = false) const;
    // Any text, its file's time `minutes` from now; the file's path.
    std::string Write(const std::string& name, const std::string& text, int minutes = 0) const;

private:
    std::filesystem::path path_;
};

} // namespace zm::test
