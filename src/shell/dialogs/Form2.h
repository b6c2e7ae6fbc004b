// TForm2, the progress window of a load: shown without being modal, with no
// close button, holding the gauge Gauge1 (0 to 100 with its percentage).
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;

namespace zm::shell {

class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* mainWindow);

    // The load runs on the GUI thread without returning to the event loop, so
    // the gauge is painted at once: at each tenth of the way, at its ends and
    // at least every 20 ms while it moves. A value outside 0 to 100 is ignored.
    void SetGauge(int value);
    int Gauge() const;
    void SetCaption(const QString& caption);
    void ShowProgress();
    void CloseProgress();

protected:
    // The user cannot close it; the load does.
    void closeEvent(QCloseEvent* event) override;

private:
    void LetPaintsThrough();
    void PaintNow();

    QProgressBar* Gauge1;
    int value_ = 0; // the gauge's value; the bar shows the last one painted
    int paintedValue_ = 0;
    QElapsedTimer sincePaint_;
};

} // namespace zm::shell
