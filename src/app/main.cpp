// zolmark-manager: the desktop program.
#include "shell/QtDialogs.h"
#include "shell/ZolmarkManager.h"

int main(int argc, char* argv[]) {
    zm::shell::QtDialogs dialogs;
    // Printing is not wired in yet: the print entries do nothing.
    return zm::shell::RunZolmarkManager(argc, argv, dialogs, nullptr);
}
