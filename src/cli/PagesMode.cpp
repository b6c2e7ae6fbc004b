// The pages mode of zolmark-report.
#include "cli/PagesMode.h"

#include "cli/PagesExport.h"

#include <ostream>

namespace zm {

int RunPagesMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliLoader loader(request, err);
    const Pages pages = loader.LoadPages(request.Report());
    if (request.format == OutputFormat::Json) {
        out << PagesToJson(pages, loader.Warnings()).dump(2) << "\n";
    } else {
        out << PagesToText(pages, loader.Warnings());
    }
    return 0;
}

} // namespace zm
