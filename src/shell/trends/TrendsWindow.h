// The Trends window: a country's figures turn by turn, from a folder of its
// reports (or several report files). The load runs in the background with
// progress and a Cancel button; the player ticks the figures to chart, chooses
// the network of the network figures, reads every figure and its change in
// the table, sees the files that were skipped, and saves the chart as PNG or
// SVG and the table as CSV.
#pragma once

#include "base/AtomicFile.h"
#include "history/History.h"
#include "history/TrendTable.h"
#include "load/ReportLoader.h"
#include "shell/trends/TrendChart.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QChart;
class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace zm::shell {

class Dialogs;
template <typename Made>
class LoadJobOf;
using HistoryJob = LoadJobOf<History>;
class TrendTableModel;

struct TrendsServices {
    Dialogs& dialogs;
    // The load options of the next load (the AIR factory points of the settings).
    std::function<LoadOptions()> loadOptions;
    // Where the first folder or file dialog opens.
    QString startDir;
    // A memory probe for each loading thread.
    std::function<std::unique_ptr<MemoryProbe>()> memoryProbe = [] { return std::make_unique<SystemMemoryProbe>(); };
    // Reports loaded at once; 0: one a processor core.
    unsigned threads = 0;
    // Writes the bytes of a saved chart or table into its temporary file.
    WriteFunction write = WriteAllToDescriptor;
};

class TrendsWindow final : public QWidget {
    Q_OBJECT

public:
    TrendsWindow(TrendsServices services, QWidget* parent);
    ~TrendsWindow() override;

    // The folder dialog, then the load of the folder chosen (nothing when cancelled).
    void ChooseFolder();
    // The open dialog for several files, then their load.
    void ChooseFiles();
    // Loads the history of these files and folders in the background.
    void Open(const QStringList& paths);
    void CancelLoad();
    bool Loading() const { return job_ != nullptr; }

    void SaveChartPng();
    void SaveChartSvg();
    void SaveTableCsv();

    const TrendTable& Table() const { return table_; }

signals:
    // A load ended: finished, failed or cancelled.
    void LoadEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FileLoaded(int done, int total, const QString& file);
    void LoadFinished();
    void ShowHistory(History history);
    void ShowSkipped(const History& history);
    void FillFigureList();
    void ShowFigures();
    void Hovered(std::size_t figure, const QPointF& point, bool entered);
    void SaveFile(const QString& caption, const QString& name, const char* filter, const QByteArray& bytes);
    QString SuggestedPath(const QString& name) const;
    // "Bravonia, turns 1 to 5: money, population": what the chart shows.
    QString ChartTitle() const;
    // A saved file's name: the country, the turns, `what` and `extension`.
    QString FileName(const char* what, const char* extension) const;
    void SetLoading(bool loading);

    TrendsServices services_;
    History history_;
    TrendTable table_;
    QString lastDir_;
    std::unique_ptr<HistoryJob> job_;
    std::vector<ChartedFigure> charted_;

    QPushButton* openFolder_ = nullptr;
    QPushButton* openFiles_ = nullptr;
    QComboBox* networks_ = nullptr;
    QCheckBox* indexed_ = nullptr;
    QPushButton* savePng_ = nullptr;
    QPushButton* saveSvg_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QListWidget* figures_ = nullptr;
    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QLabel* hover_ = nullptr;
    QTableView* tableView_ = nullptr;
    TrendTableModel* model_ = nullptr;
    QLabel* skippedLabel_ = nullptr;
    QPlainTextEdit* skipped_ = nullptr;
};

} // namespace zm::shell
