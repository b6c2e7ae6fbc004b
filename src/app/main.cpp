// zolmark-manager: the desktop program.
#include "report/LoadMemory.h"
#include "shell/dialogs/QtDialogs.h"
#include "shell/print/PrintingHandlerQt.h"
#include "shell/window/ZolmarkManager.h"

int main(int argc, char* argv[]) {
    zm::KeepLoadMemoryBetweenLoads();
    zm::shell::QtDialogs dialogs;
    // The dialogs live in main until the run returns its exit code; the printing handler is passed
    // as a factory, not built here.
    return zm::shell::RunZolmarkManager(argc, argv, dialogs,
                                        [] { return std::make_unique<zm::shell::PrintingHandlerQt>(); });
}
