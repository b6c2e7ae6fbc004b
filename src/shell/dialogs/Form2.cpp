// The progress window.
#include "shell/dialogs/Form2.h"

#include "shell/common/DisplayText.h"
#include "shell/common/PageWidgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zm::shell {

TForm2::TForm2(QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    // Progress only: the main window keeps the keyboard (its Ctrl+X, its menu).
    setAttribute(Qt::WA_ShowWithoutActivating);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setMinimumSize(Scaled(*this, 292), Scaled(*this, 37));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Scaled(*this, 24), Scaled(*this, 15), Scaled(*this, 25), Scaled(*this, 15));
    layout->addWidget(Gauge1);
    setFixedSize(sizeHint().expandedTo(QSize(Scaled(*this, 341), Scaled(*this, 67))));
    CenterForm(*this);
}

bool GaugePaintDue(int value, std::optional<std::int64_t> msSinceLastPaint) {
    return value == 100 || !msSinceLastPaint || *msSinceLastPaint >= kGaugePaintInterval;
}

void TForm2::SetGauge(int value) {
    if (value < 0 || value > 100 || value == value_) return;
    value_ = value;
    // The map pass moves the gauge once per city: painting each step would
    // cost more than the pass. A hidden bar is given every value, as it paints
    // nothing; a shown one repaints itself at once whenever its percentage
    // changes, so it is given only the values painted.
    if (!isVisible()) {
        Gauge1->setValue(value);
    } else if (GaugePaintDue(value, SinceLastPaint())) {
        LetPaintsThrough();
        Gauge1->setValue(value);
        sincePaint_.start();
    }
}

std::optional<std::int64_t> TForm2::SinceLastPaint() const {
    if (!sincePaint_.isValid()) return std::nullopt;
    return sincePaint_.elapsed();
}

void TForm2::LetPaintsThrough() {
    // A window the window system has not exposed yet ignores repaint(), and the
    // load never returns to the event loop: let the expose and paint events
    // through, never the user's input, so every step really shows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm2::PaintNow() {
    LetPaintsThrough();
    // The bar may still hold a value painted before the last one given.
    if (Gauge1->value() != value_) {
        Gauge1->setValue(value_);
    } else {
        Gauge1->repaint();
    }
    sincePaint_.start();
}

int TForm2::Gauge() const { return value_; }

void TForm2::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TForm2::ShowProgress() {
    show();
    raise();
    PaintNow();
}

void TForm2::CloseProgress() {
    const bool wasShown = isVisible();
    hide();
    // The main window has the keyboard again (its Ctrl+X, its menu), whatever
    // the window system made of the progress window.
    if (QWidget* mainWindow = parentWidget(); wasShown && mainWindow && mainWindow->isVisible()) {
        mainWindow->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TForm2::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) event->ignore();
}

} // namespace zm::shell
