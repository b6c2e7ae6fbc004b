// TForm2, the progress window of a load: shown without being modal, with no
// close button, holding the gauge Gauge1 (0 to 100 with its percentage).
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

class QProgressBar;

namespace zm::shell {

// How often a shown gauge is painted while it moves: 20 times a second, as
// often as the eye follows a bar, and rarely enough that a long load spends
// under one per cent of its time painting (a paint is about a quarter of a
// millisecond) and a load of a few tens of milliseconds paints a few times.
constexpr std::int64_t kGaugePaintInterval = 50; // ms

// Whether the shown gauge, moved to value, is painted now: at each phase's
// end (100) and when kGaugePaintInterval has passed since its last paint
// (none yet: never painted).
bool GaugePaintDue(int value, std::optional<std::int64_t> msSinceLastPaint);

class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* mainWindow);

    // The load runs on the GUI thread without returning to the event loop, so
    // the shown gauge is painted from here when GaugePaintDue says so, and when
    // the window is shown. A value outside 0 to 100 is ignored.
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
    std::optional<std::int64_t> SinceLastPaint() const;

    QProgressBar* Gauge1;
    int value_ = 0; // the gauge's value; the shown bar has the last one painted
    QElapsedTimer sincePaint_;
};

} // namespace zm::shell
