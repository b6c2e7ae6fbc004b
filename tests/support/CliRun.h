// zolmark-report run in-process for the CLI tests: what it wrote and its exit
// status, and the report files it reads.
#pragma once

#include "cli/ReportCli.h"
#include "support/ProcessFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zm::test {

struct CliRun {
    int status;
    std::string out, err;
};

inline CliRun RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunReportCli(args, out, err);
    return {status, out.str(), err.str()};
}

// The text as a report file of this name in the process's own folder; its path.
inline std::string WriteReport(const std::string& name, const std::string& text) {
    const auto path = ProcessFolder() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// The text's lines, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace zm::test
