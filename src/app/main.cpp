// zolmark-manager: the desktop program.
#include "shell/PrintingHandlerQt.h"
#include "shell/QtDialogs.h"
#include "shell/ZolmarkManager.h"

int main(int argc, char* argv[]) {
    zm::shell::QtDialogs dialogs;
    return zm::shell::RunZolmarkManager(argc, argv, dialogs,
                                        [] { return std::make_unique<zm::shell::PrintingHandlerQt>(); });
}
