// The desktop load of a report, offscreen: from the file chosen in File, "&Open
// file" to the pages shown with every grid filled, beside the core loads of the
// same report in the same run, round by round: the pages alone, and the pages
// with the turn facts and the findings, which is what the desktop opens. Also counts the progress window's repaints,
// and times a heading click that sorts the IMDL & ADL grid and its filter presets.
//   zm_desktop_bench REPORT [REPETITIONS]
#include "load/ReportLoader.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "shell/dialogs/Form2.h"
#include "shell/window/Form1.h"
#include "shell/window/ZolmarkManager.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The core load of the pages alone, or of the whole turn (`LoadTurnFile`).
double CoreLoad(const std::string& report, bool wholeTurn) {
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    const auto start = Clock::now();
    if (wholeTurn) {
        const zm::LoadedTurn turn = zm::LoadTurnFile(report, {}, services);
        return Milliseconds(start, Clock::now());
    }
    const zm::Pages pages = zm::LoadReportFile(report, {}, services);
    return Milliseconds(start, Clock::now());
}

// Counts the paint events of the progress gauge.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

struct DesktopRun {
    double milliseconds;
    int paints;
    double sort, filter, name; // the grid's population sorted, "Can raise IMDL", a part of a name
};

template <class Step>
double Timed(Step step) {
    const auto start = Clock::now();
    step();
    QApplication::processEvents();
    return Milliseconds(start, Clock::now());
}

DesktopRun DesktopLoad(const std::string& report) {
    QTemporaryDir startupDir; // a fresh config.zol each time: one load per program run
    zm::shell::ScriptedDialogs dialogs;
    dialogs.openAnswers.push_back(QString::fromStdString(report));
    zm::SystemMemoryProbe memory;
    zm::shell::ShellServices services{dialogs, nullptr, memory, startupDir.path()};
    zm::shell::ZolmarkManager program(services);
    program.Start();
    QApplication::processEvents();
    PaintCounter counter;
    if (auto* gauge = program.Form2().findChild<QProgressBar*>(QStringLiteral("Gauge1"))) {
        gauge->installEventFilter(&counter);
    }

    const auto start = Clock::now();
    program.Form1().Open1Click();
    QApplication::processEvents(); // the pages drawn
    const double elapsed = Milliseconds(start, Clock::now());

    zm::shell::TForm1& form = program.Form1();
    form.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(2);
    QApplication::processEvents();
    auto* grid = form.findChild<QTableView*>(QStringLiteral("StringGrid2"));
    auto* preset = form.findChild<QComboBox*>(QStringLiteral("FilterPreset2"));
    auto* text = form.findChild<QLineEdit*>(QStringLiteral("FilterText2"));
    const double sort = Timed([&] { grid->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder); });
    const double filter = Timed([&] { preset->setCurrentIndex(preset->findText(QStringLiteral("Can raise IMDL"))); });
    const double name = Timed([&] { text->setText(QStringLiteral("1")); });
    return {elapsed, counter.paints, sort, filter, name};
}

} // namespace

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the program does
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zm_desktop_bench REPORT [REPETITIONS]\n");
        return 2;
    }
    const std::string report = argv[1];
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> core, turn, desktop, ratios, turnRatios, sorts, filters, names;
    int paints = 0;
    for (int i = 0; i < repetitions; ++i) {
        core.push_back(CoreLoad(report, false));
        turn.push_back(CoreLoad(report, true));
        const DesktopRun run = DesktopLoad(report);
        desktop.push_back(run.milliseconds);
        ratios.push_back(run.milliseconds / core.back());
        turnRatios.push_back(run.milliseconds / turn.back());
        paints = run.paints;
        sorts.push_back(run.sort);
        filters.push_back(run.filter);
        names.push_back(run.name);
    }
    const double coreMedian = Median(core), desktopMedian = Median(desktop);
    std::printf("core load    %10.1f ms (median of %d)\n", coreMedian, repetitions);
    std::printf("core load of the turn (pages, turn facts, findings) %.1f ms (median of %d)\n", Median(turn),
                repetitions);
    std::printf("desktop load %10.1f ms (median of %d), progress gauge painted %d times\n", desktopMedian, repetitions,
                paints);
    std::printf("desktop : core = %.2f; round by round %.2f, against the core load of the turn %.2f\n",
                desktopMedian / coreMedian, Median(ratios), Median(turnRatios));
    std::printf("IMDL & ADL grid: sorted by POP %.1f ms, \"Can raise IMDL\" %.1f ms, name part \"1\" %.1f ms "
                "(medians of %d)\n",
                Median(sorts), Median(filters), Median(names), repetitions);
    return 0;
}
