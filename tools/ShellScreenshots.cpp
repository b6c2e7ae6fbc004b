// Takes the README's screenshots: the main window on each of its five pages with
// a report loaded, the start-up window and the dialogs. Run under a display (scripts/screenshots
// uses Xvfb):  zm_shell_screenshots REPORT OUTPUT-DIR
#include "report/LoadServices.h"
#include "shell/AboutBox.h"
#include "shell/ConfigureForm.h"
#include "shell/Form3.h"
#include "shell/ZolmarkManager.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

bool Save(QWidget& window, const QString& path) {
    Settle();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "zm_shell_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zm_shell_screenshots REPORT OUTPUT-DIR\n");
        return 2;
    }
    const QString report = args[1];
    const QDir out(args[2]);
    QDir().mkpath(out.path());

    // A start-up directory of its own with the rule set, so no first-run message.
    QTemporaryDir startup;
    std::ofstream(QDir(startup.path()).filePath(QStringLiteral("config.zol")).toStdString(), std::ios::binary)
        << "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

    zm::shell::ScriptedDialogs dialogs;
    zm::SystemMemoryProbe memory;
    zm::shell::ZolmarkManager program(zm::shell::ShellServices{dialogs, nullptr, memory, startup.path()});
    program.Start();
    bool ok = Save(program.Form1(), out.filePath(QStringLiteral("start.png")));

    program.Form1().LoadReportFile(QFile::encodeName(QFileInfo(report).absoluteFilePath()).toStdString());
    if (!dialogs.Messages().isEmpty()) {
        std::fprintf(stderr, "zm_shell_screenshots: %s\n", qPrintable(dialogs.Messages().join(QLatin1Char('\n'))));
        return 1;
    }
    auto* notebook = program.Form1().findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
    const char* names[] = {"partisans-sec", "aic-network-map", "imdl-adl", "national-summary", "network-summary"};
    for (int page = 0; page < notebook->count(); ++page) {
        notebook->setCurrentIndex(page);
        ok = Save(program.Form1(),
                  out.filePath(QStringLiteral("%1-%2.png").arg(page + 1).arg(QLatin1String(names[page])))) &&
             ok;
    }

    // The dialogs, shown without their modal loop for the picture.
    const std::pair<QWidget*, const char*> windows[] = {
        {&program.ConfigureForm(), "configure"}, {&program.AboutBox(), "about"}, {&program.Form3(), "readme"}};
    for (const auto& [dialog, name] : windows) {
        dialog->show();
        ok = Save(*dialog, out.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)))) && ok;
        dialog->hide();
    }
    return ok ? 0 : 1;
}
