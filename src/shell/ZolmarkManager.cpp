// Start-up of the desktop program.
#include "shell/ZolmarkManager.h"

#include "report/Messages.h"
#include "shell/AboutBox.h"
#include "shell/ConfigureForm.h"
#include "shell/DisplayText.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Messages.h"
#include "shell/ProgramIcon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

namespace zm::shell {

// Builds the main window and its secondary windows, then runs the program from command line to
// event loop. The main window has to be created first, since the others receive its pointer, and
// it learns of them through SetWindows once they exist. The run function reads the arguments,
// constructs the manager and queues Start, which shows the main window and loads a report if one
// was named.
ZolmarkManager::ZolmarkManager(ShellServices services)
    : form1_(std::make_unique<TForm1>(std::move(services))), form2_(new TForm2(form1_.get())),
      aboutBox_(new TAboutBox(form1_.get())),
      configureForm_(new TConfigureForm(form1_.get(), [form1 = form1_.get()](bool tenPerTurn) {
          return form1->ConfigureOk(tenPerTurn);
      })),
      form3_(new TForm3(form1_.get())) {
    form1_->SetWindows(form2_, aboutBox_, configureForm_, form3_);
}

ZolmarkManager::~ZolmarkManager() = default;

void ZolmarkManager::Start(const QString& report) {
    form1_->show();
    // No report on the command line: the window just stays open.
    if (report.isEmpty()) return;
    // The settings read while showing the window hold the production rule by now.
    form1_->LoadReportFile(FileNameBytes(QFileInfo(report).absoluteFilePath()));
}

int RunZolmarkManager(QApplication& application, Dialogs& dialogs, PrintingHandler* printing) {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle.data(),
                                                       static_cast<qsizetype>(kApplicationTitle.size())));
    QApplication::setApplicationVersion(QStringLiteral("1.05"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zolmark.Manager"));
    QApplication::setWindowIcon(ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kCommandLineDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QString::fromUtf8(kReportArgument), QString::fromUtf8(kReportArgumentHelp),
                                 QStringLiteral("[REPORT]"));
    // Ends the process itself for --help, --version or an unknown option.
    parser.process(application);
    const QStringList reports = parser.positionalArguments();
    if (reports.size() > 1) {
        // Does not return; the program exits with code 2.
        parser.showHelp(2);
    }

    // Declared before the manager, so it is destroyed after it.
    SystemMemoryProbe memory;
    ZolmarkManager program(ShellServices{dialogs, printing, memory});
    const QString report = reports.isEmpty() ? QString() : reports.front();
    // Start once the event loop runs, so that the windows paint before a long load.
    QTimer::singleShot(0, &program.Form1(), [&program, report] { program.Start(report); });
    return QApplication::exec();
}

} // namespace zm::shell
