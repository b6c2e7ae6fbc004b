// TForm2, the progress window of a load: shown without being modal, with no
// close button, holding the gauge Gauge1 (0 to 100 with its percentage).
#pragma once

#include <QWidget>

class QProgressBar;

namespace zm::shell {

class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* mainWindow);

    // The load runs on the GUI thread without returning to the event loop, so
    // every change is painted at once. A value outside 0 to 100 is ignored.
    void SetGauge(int value);
    int Gauge() const;
    void SetCaption(const QString& caption);
    void ShowProgress();
    void CloseProgress();

protected:
    // The user cannot close it; the load does.
    void closeEvent(QCloseEvent* event) override;

private:
    void PaintNow();

    QProgressBar* Gauge1;
};

} // namespace zm::shell
