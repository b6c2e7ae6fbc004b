// zolmark-report: the pages of a Zolmark! report on standard output.
#include "cli/DescriptorOutput.h"
#include "cli/ReportCli.h"
#include "report/LoadMemory.h"

#include <iostream>

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads();
    zm::DescriptorOutput standardOutput(1);
    std::ostream out(&standardOutput);
    return zm::RunReportCli(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
