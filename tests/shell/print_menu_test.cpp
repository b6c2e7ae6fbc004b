// Printing from the real main window's menu: File, "Printer &setup" opened
// and cancelled, a report printed to a PDF file, and no printing before a load.
#include "shell/print/PrintingHandlerQt.h"

#include "print_application.h"
#include "shell/window/ZolmarkManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestServices.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zm::shell {
namespace {

// Runs the real main window with scripted dialogs and a real print handler, so a test goes from a
// menu action through the window to the handler and reads the result from the dialogs or the disk.
class PrintMenuTest : public ::testing::Test, protected printtest::WithApplication {
protected:
    // program uses the other members, so it is declared last: they are built before it and
    // destroyed after it.
    PrintMenuTest() : program(ShellServices{dialogs, &handler, memory, startupDir.path()}) {}

    QAction* Action(const char* name) {
        // Looks actions up by object name, not by the text in the menu, and returns the first
        // match. The callers assert that the result is not null.
        for (QAction* action : program.Form1().findChildren<QAction*>(QString::fromLatin1(name))) return action;
        return nullptr;
    }

    // Runs `answer` on the modal dialog once it is open.
    static void WhenModalOpens(std::function<void(QWidget*)> answer) {
        // Must be set up before the action is triggered, because the trigger returns only when the
        // dialog has closed.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopped first, so that an event loop started by the answer cannot run it again.
                timer->stop();
                timer->deleteLater();
                answer(modal);
            }
        });
        timer->start();
    }

    QTemporaryDir startupDir;
    ScriptedDialogs dialogs;
    zm::test::FixedMemory memory{1u << 30};
    // Always reports a printer, so setup opens its dialog even on a machine without one. The
    // output format still depends on the system.
    PrintingHandlerQt handler{[] { return true; }};
    ZolmarkManager program;
};

TEST_F(PrintMenuTest, PrinterSetupOpensFromTheMenuAndCancels) {
    program.Start();
    QAction* setup = Action("Printersetup1");
    ASSERT_NE(setup, nullptr);
    bool opened = false;
    WhenModalOpens([&](QWidget* modal) {
        opened = qobject_cast<QPrintDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    setup->trigger();
    EXPECT_TRUE(opened);
    // The program goes on: the window is still there and the menu works.
    EXPECT_TRUE(program.Form1().isVisible());
}

TEST_F(PrintMenuTest, NoPrintingBeforeALoadAndAReportToAPdfFileAfterIt) {
    program.Start();
    QAction* printMenu = Action("Printreport1");
    ASSERT_NE(printMenu, nullptr);
    EXPECT_FALSE(printMenu->isEnabled());
    program.Form1().LoadReportFile(std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt");
    EXPECT_TRUE(printMenu->isEnabled());
    // Placed after the checks of the menu's state, so those run on a machine with a printer as
    // well.
    if (handler.Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a system printer is installed";
    const QString pdf = startupDir.filePath(QStringLiteral("map.pdf"));
    dialogs.saveAnswers = {pdf};
    // Drops what was recorded up to the load, leaving only the messages of the printing.
    dialogs.shown.clear();
    QAction* map = Action("AICnetworkmap1");
    ASSERT_NE(map, nullptr);
    map->trigger();
    EXPECT_TRUE(map->isChecked());
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The AIC network map is in the PDF file " + pdf + "."});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace
} // namespace zm::shell
