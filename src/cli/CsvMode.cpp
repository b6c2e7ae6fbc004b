// The CSV mode of zolmark-report.
#include "cli/CsvMode.h"

#include "export/CsvFiles.h"

#include <ostream>

namespace zm {

int RunCsvMode(const CliRequest& request, std::ostream&, std::ostream& err) {
    CliLoader loader(request, err);
    // The report loads before OutputFolderProblem, which may create the folder, so a refused
    // report leaves no new folder behind. A folder problem ends the run before any CSV file is
    // written.
    const LoadedTurn turn = loader.LoadTurn(request.Report());
    if (const std::string problem = OutputFolderProblem(request.value, "the CSV files"); !problem.empty()) {
        err << "zolmark-report: " << problem << "\n";
        return 1;
    }
    WriteCsvFiles(turn.facts, request.value, request.Has("--csv-bom"));
    return 0;
}

} // namespace zm
