// Start-up of the desktop program.
#include "shell/window/ZolmarkManager.h"

#include "base/Version.h"
#include "report/Messages.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/ProgramIcon.h"
#include "shell/dialogs/AboutBox.h"
#include "shell/dialogs/ConfigureForm.h"
#include "shell/dialogs/Form2.h"
#include "shell/dialogs/Form3.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace zm::shell {

ZolmarkManager::ZolmarkManager(ShellServices services)
    : form1_(std::make_unique<TForm1>(std::move(services))), form2_(new TForm2(form1_.get())),
      aboutBox_(new TAboutBox(form1_.get())),
      configureForm_(new TConfigureForm(
          form1_.get(), [form1 = form1_.get()](bool tenPerTurn) { return form1->ConfigureOk(tenPerTurn); })),
      form3_(new TForm3(form1_.get())) {
    form1_->SetWindows(form2_, aboutBox_, configureForm_, form3_);
}

ZolmarkManager::~ZolmarkManager() = default;

void ZolmarkManager::Start(const std::string& report) {
    form1_->show();
    if (report.empty()) return;
    // The first-run notice asks for Configure before a file is opened: with a
    // report named on the command line, Configure comes before its load.
    if (form1_->FirstRun()) form1_->Configuration1Click();
    // The settings read while showing the window hold the production rule by now.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(report, ec);
    form1_->LoadReportFile(ec ? report : absolute.lexically_normal().string());
}

std::string ArgumentBytes(const QStringList& arguments, int argc, char** argv, const QString& report) {
    for (int i = 1; i < argc && i < arguments.size(); ++i) {
        if (arguments[i] == report) return argv[i];
    }
    return FileNameBytes(report);
}

namespace {

void Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromUtf8(kCommandLineDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QString::fromUtf8(kReportArgument), QString::fromUtf8(kReportArgumentHelp),
                                 QStringLiteral("[REPORT]"));
}

QString HelpText(QCommandLineParser& parser) {
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("zolmark-manager"));
}

} // namespace

int RunZolmarkManager(int argc, char** argv, Dialogs& dialogs, const PrintingFactory& makePrinting) {
    // --help and --version answer before the application exists, so that they
    // work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") {
            QCommandLineParser parser;
            Describe(parser);
            if (arg == "-v" || arg == "--version") {
                std::printf("zolmark-manager %.*s\n", static_cast<int>(kVersionNumber.size()), kVersionNumber.data());
            } else {
                std::fputs(qPrintable(HelpText(parser)), stdout);
            }
            return 0;
        }
    }

    // The application takes its own options (-platform, ...) out of the arguments.
    QApplication application(argc, argv);
    QCommandLineParser parser;
    Describe(parser);
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() > 1) {
        const QString problem = parser.errorText().isEmpty() ? QString::fromUtf8(kOneReport) : parser.errorText();
        std::fprintf(stderr, "zolmark-manager: %s\n%s", qPrintable(problem), qPrintable(HelpText(parser)));
        return 2;
    }
    QApplication::setApplicationName(Text(kApplicationTitle));
    QApplication::setApplicationVersion(Text(kVersionNumber));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zolmark.Manager"));
    QApplication::setWindowIcon(ProgramIcon());

    SystemMemoryProbe memory;
    // Made once the application exists, and gone before it.
    const std::unique_ptr<PrintingHandler> printing = makePrinting ? makePrinting() : nullptr;
    ZolmarkManager program(ShellServices{dialogs, printing.get(), memory});
    const QStringList reports = parser.positionalArguments();
    const std::string report =
        reports.isEmpty() ? std::string() : ArgumentBytes(QCoreApplication::arguments(), argc, argv, reports.front());
    // Start once the event loop runs, so that the windows paint before a long load.
    QTimer::singleShot(0, &program.Form1(), [&program, report] { program.Start(report); });
    return QApplication::exec();
}

} // namespace zm::shell
