// A folder of reports for the history's tests: turns 1 to 5 of one country
// under file names out of turn order, a report of another country, a file that
// is no report, a second and older report of turn 4, and a subfolder with a
// report in it; turn 3 alone has one network more.
#pragma once

#include <string>
#include <vector>

namespace zm::test {

class HistoryFolder {
public:
    HistoryFolder();
    ~HistoryFolder();
    HistoryFolder(const HistoryFolder&) = delete;
    HistoryFolder& operator=(const HistoryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    static constexpr const char* kCountry = "Bravonia";
    // The file of turns 1 to 5, in turn order.
    static inline const std::vector<std::string> kTurnFiles = {"e.txt", "c.txt", "a.txt", "d.txt", "b.txt"};
    static constexpr const char* kOlderTurn4 = "d-old.txt";
    static constexpr const char* kOtherCountry = "f-other.txt"; // Vostrania, turn 2
    static constexpr const char* kNotAReport = "notes.txt";

    // The network only turn 3 has, as the network list names it.
    std::string turn3Network;

private:
    std::string path_;
};

} // namespace zm::test
