// The desktop program: creates its five windows in their order, shows the main
// window and opens a report named on the command line.
#pragma once

#include "shell/print/PrintingHandler.h"
#include "shell/window/Form1.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

namespace zm::shell {

class TAboutBox;
class TConfigureForm;
class TForm2;
class TForm3;

// The bytes of the command-line argument that `report` was decoded from: the
// application's arguments stand for argv one to one, and a name that is not
// valid in the locale's encoding is kept exactly as the system passed it.
std::string ArgumentBytes(const QStringList& arguments, int argc, char** argv, const QString& report);

class ZolmarkManager {
public:
    // Form1, then Form2, AboutBox, ConfigureForm and Form3, all hidden.
    explicit ZolmarkManager(ShellServices services);
    ~ZolmarkManager();

    // Shows the main window (which reads the settings file) and, when `report` is
    // not empty, loads that file as File, "&Open file" would. `report` is the
    // name's bytes as the system gave them (any bytes, not only UTF-8).
    void Start(const std::string& report = {});

    TForm1& Form1() { return *form1_; }
    TForm2& Form2() { return *form2_; }
    TAboutBox& AboutBox() { return *aboutBox_; }
    TConfigureForm& ConfigureForm() { return *configureForm_; }
    TForm3& Form3() { return *form3_; }

private:
    std::unique_ptr<TForm1> form1_;
    // Owned by Form1 as its child windows.
    TForm2* form2_;
    TAboutBox* aboutBox_;
    TConfigureForm* configureForm_;
    TForm3* form3_;
};

// The whole program run: the command line ("zolmark-manager [REPORT]", --help,
// --version), the application and its title, the windows and the event loop.
// `makePrinting` makes the printing side once the application exists (none:
// the print entries do nothing). Returns the exit status.
using PrintingFactory = std::function<std::unique_ptr<PrintingHandler>()>;
int RunZolmarkManager(int argc, char** argv, Dialogs& dialogs, const PrintingFactory& makePrinting);

} // namespace zm::shell
