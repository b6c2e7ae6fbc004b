// zolmark-report: the pages of a Zolmark! report on standard output.
#include "cli/ReportCli.h"
#include "report/LoadMemory.h"

#include <iostream>

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads();
    std::ios::sync_with_stdio(false);
    return zm::RunReportCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
