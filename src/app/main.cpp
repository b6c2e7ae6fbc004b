// zolmark-manager: the desktop program.
#include "shell/QtDialogs.h"
#include "shell/ZolmarkManager.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zm::shell::QtDialogs dialogs;
    // Printing is not wired in yet: the print entries do nothing.
    return zm::shell::RunZolmarkManager(application, dialogs, nullptr);
}
