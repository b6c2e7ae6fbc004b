// The pages mode of zolmark-report.
#include "cli/PagesMode.h"

#include "cli/CheckMode.h"
#include "cli/PagesExport.h"

#include <ostream>

namespace zm {

int RunPagesMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    if (request.format == OutputFormat::Json) {
        const LoadedTurn turn = loader.LoadTurn(request.Report());
        nlohmann::ordered_json json = PagesToJson(turn.pages, loader.Warnings());
        json["findings"] = FindingsToJson(turn.findings);
        out << json.dump(2) << "\n";
    } else {
        out << PagesToText(loader.LoadPages(request.Report()), loader.Warnings());
    }
    return 0;
}

} // namespace zm
