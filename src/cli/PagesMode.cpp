// The pages mode of zolmark-report.
#include "cli/PagesMode.h"

#include "cli/PagesExport.h"

#include <ostream>

namespace zm {

// JSON needs the whole turn, because the findings and the tables follow the pages in the same
// object; text needs only the pages. A failed load leaves by exception.
int RunPagesMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    if (request.format == OutputFormat::Json) {
        const LoadedTurn turn = loader.LoadTurn(request.Report());
        WriteTurnJson(turn, loader.Warnings(), out);
    } else {
        WritePagesText(loader.LoadPages(request.Report()), loader.Warnings(), out);
    }
    return 0;
}

} // namespace zm
