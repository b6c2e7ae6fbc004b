// Takes the README's screenshots: the main window on each of its five pages and
// the Report check page with a report loaded, the explanation of a BUILD cell
// as its tooltip and in the "Why?" panel, the print preview of the Partisans
// report, the start-up window, the dialogs, and with a folder of
// reports the Trends window on it and the Changes page of its last turn
// compared with the one before. Run under a display (scripts/screenshots uses
// Xvfb):
//   zm_shell_screenshots REPORT OUTPUT-DIR [HISTORY-FOLDER]
#include "report/LoadServices.h"
#include "shell/dialogs/AboutBox.h"
#include "shell/dialogs/ConfigureForm.h"
#include "shell/dialogs/Form3.h"
#include "shell/explain/ExplainPanel.h"
#include "shell/print/PrintingHandlerQt.h"
#include "shell/trends/TrendsWindow.h"
#include "shell/window/ZolmarkManager.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <fstream>
#include <iterator>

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

std::string FileName(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

// A program of its own with the folder's last report by name loaded, compared
// with the one before it.
bool SaveChanges(const QDir& history, const QString& startup, const QString& path) {
    const QStringList turns = history.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (turns.size() < 2) {
        std::fprintf(stderr, "zm_shell_screenshots: %s holds fewer than two reports\n", qPrintable(history.path()));
        return false;
    }
    const QString later = history.filePath(turns.back()), earlier = history.filePath(turns[turns.size() - 2]);
    zm::shell::ScriptedDialogs dialogs;
    zm::SystemMemoryProbe memory;
    zm::shell::ZolmarkManager program(zm::shell::ShellServices{dialogs, nullptr, memory, startup});
    program.Start();
    program.Form1().LoadReportFile(FileName(later));
    program.Form1().CompareWithEarlierTurn(FileName(earlier));
    if (!dialogs.Messages().isEmpty()) {
        std::fprintf(stderr, "zm_shell_screenshots: %s\n", qPrintable(dialogs.Messages().join(QLatin1Char('\n'))));
        return false;
    }
    program.Form1().resize(960, 720); // room for the sections side by side
    return Save(program.Form1(), path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: zm_shell_screenshots REPORT OUTPUT-DIR [HISTORY-FOLDER]\n");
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
    zm::shell::PrintingHandlerQt printing;
    zm::shell::ZolmarkManager program(zm::shell::ShellServices{dialogs, &printing, memory, startup.path()});
    program.Start();
    bool ok = Save(program.Form1(), out.filePath(QStringLiteral("start.png")));

    program.Form1().LoadReportFile(FileName(report));
    if (!dialogs.Messages().isEmpty()) {
        std::fprintf(stderr, "zm_shell_screenshots: %s\n", qPrintable(dialogs.Messages().join(QLatin1Char('\n'))));
        return 1;
    }
    auto* notebook = program.Form1().findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
    const char* names[] = {"partisans-sec", "aic-network-map", "imdl-adl", "national-summary", "network-summary"};
    // The five pages only: the notebook holds more after them.
    for (int page = 0; page < static_cast<int>(std::size(names)); ++page) {
        notebook->setCurrentIndex(page);
        ok = Save(program.Form1(),
                  out.filePath(QStringLiteral("%1-%2.png").arg(page + 1).arg(QLatin1String(names[page])))) &&
             ok;
    }
    notebook->setCurrentWidget(notebook->findChild<QWidget*>(QStringLiteral("ReportCheckPage")));
    ok = Save(program.Form1(), out.filePath(QStringLiteral("6-report-check.png"))) && ok;

    // The Partisans page as a player narrows it: BUILD not 0, the most security first.
    notebook->setCurrentIndex(0);
    auto* preset = program.Form1().findChild<QComboBox*>(QStringLiteral("FilterPreset1"));
    preset->setCurrentIndex(preset->findText(QStringLiteral("BUILD not 0")));
    program.Form1().findChild<QTableView*>(QStringLiteral("StringGrid1"))->sortByColumn(2, Qt::DescendingOrder);
    ok = Save(program.Form1(), out.filePath(QStringLiteral("sorted-filtered.png"))) && ok;
    preset->setCurrentIndex(0);

    // The print preview of the page shown, pictured from within its modal loop.
    notebook->setCurrentIndex(0);
    QTimer::singleShot(500, [&] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            preview->resize(900, 700);
            ok = Save(*preview, out.filePath(QStringLiteral("print-preview.png"))) && ok;
            preview->close();
        }
    });
    program.Form1().findChild<QAction*>(QStringLiteral("Printpreview1"))->trigger();

    // The first BUILD cell explained: its tooltip on its own, then the panel beside the page.
    auto* partisans = program.Form1().findChild<QTableView*>(QStringLiteral("StringGrid1"));
    auto* panel = program.Form1().findChild<zm::shell::ExplainPanel*>(QStringLiteral("ExplainPanel"));
    const QModelIndex build = partisans->model()->index(0, 3);
    if (const auto figure = panel->FigureAt(*partisans, build)) {
        const QPoint at = partisans->viewport()->mapToGlobal(partisans->visualRect(build).center());
        QToolTip::showText(at, panel->ToolTipOf(*figure), partisans->viewport());
        Settle();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible())
                ok = Save(*top, out.filePath(QStringLiteral("explain-tooltip.png"))) && ok;
        }
        QToolTip::hideText();
    }
    partisans->setFocus();
    partisans->setCurrentIndex(build);
    // At the window's default size, where the panel takes its share when first shown.
    const QSize before = program.Form1().size();
    program.Form1().resize(program.Form1().DefaultSize());
    panel->ExplainCellAction()->trigger();
    ok = Save(program.Form1(), out.filePath(QStringLiteral("explain-panel.png"))) && ok;
    panel->hide();
    program.Form1().resize(before);

    // The dialogs, shown without their modal loop for the picture.
    const std::pair<QWidget*, const char*> windows[] = {
        {&program.ConfigureForm(), "configure"}, {&program.AboutBox(), "about"}, {&program.Form3(), "readme"}};
    for (const auto& [dialog, name] : windows) {
        dialog->show();
        ok = Save(*dialog, out.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)))) && ok;
        dialog->hide();
    }

    if (args.size() == 4) {
        dialogs.folderAnswers = {args[3]};
        program.Form1().OpenHistory();
        auto* trends = program.Form1().findChild<zm::shell::TrendsWindow*>(QStringLiteral("TrendsWindow"));
        while (trends->Loading()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        // The balances a player watches slide, in place of money (ticked at first).
        auto* figures = trends->findChild<QListWidget*>(QStringLiteral("FigureList"));
        for (const char* figure : {"stock.MONEY", "result.FOOD", "result.ENERGY", "result.HVY"}) {
            for (QListWidgetItem* item : figures->findItems(QLatin1String(figure), Qt::MatchExactly))
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        ok = Save(*trends, out.filePath(QStringLiteral("trends.png"))) && ok;
    }

    if (args.size() == 4)
        ok = SaveChanges(QDir(args[3]), startup.path(), out.filePath(QStringLiteral("6-changes.png"))) && ok;
    return ok ? 0 : 1;
}
