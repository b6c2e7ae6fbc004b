// The Configure dialog.
#include "shell/dialogs/ConfigureForm.h"

#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zm::shell {

// Offers two production rates as radio buttons, with instructions beside OK and Cancel. The choice
// lives in the buttons alone: SetTenPerTurn presets it and TenPerTurn reads it back. OK passes it
// to the function given by the caller and closes only if that returns true; Cancel closes without
// calling it.
TConfigureForm::TConfigureForm(QWidget* mainWindow, std::function<bool(bool)> writeSettings)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      writeSettings_(std::move(writeSettings)) {
    setObjectName(QStringLiteral("ConfigureForm"));
    setWindowTitle(QString::fromUtf8(kConfigureCaption));
    QFont bold = font();
    bold.setBold(true);
    // Set before the children are made and before the first Scaled call: the children inherit the
    // bold font, and Scaled measures the dialog's font.
    setFont(bold);

    QFrame* bevel = NewBevel(this, "Bevel1");
    auto* group = new QGroupBox(QString::fromUtf8(kAirFactoryProduction), bevel);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    // Both radio buttons have the group box as parent, which makes them exclude each other.
    RadioButton1 = new QRadioButton(QString::fromUtf8(kTenPerTurn), group);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QString::fromUtf8(kTwentyPerTurn), group);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // One button is checked from the start, so TenPerTurn has a definite answer, false, even if
    // SetTenPerTurn is not called.
    RadioButton2->setChecked(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(Scaled(*this, 24), Scaled(*this, 8), Scaled(*this, 24), Scaled(*this, 8));
    groupLayout->addWidget(RadioButton1);
    groupLayout->addWidget(RadioButton2);

    QLabel* heading = NewLabel(bevel, "Label2", QString::fromUtf8(kInstructions), Bold | Blue | Underlined);
    QLabel* text = NewLabel(bevel, "Label1", QString::fromUtf8(kConfigureInstructions), Bold | Wrapped);
    // A wrapped label can shrink to a very narrow column; this keeps its lines readable.
    text->setMinimumWidth(Scaled(*this, 225));
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16), Scaled(*this, 16));
    bevelLayout->addWidget(group);
    bevelLayout->addSpacing(Scaled(*this, 16));
    bevelLayout->addWidget(heading);
    bevelLayout->addWidget(text);
    bevelLayout->addStretch();

    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString::fromUtf8(kOk), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString::fromUtf8(kCancel), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {OKBtn, CancelBtn}) button->setMinimumSize(Scaled(*this, 77), Scaled(*this, 27));
    connect(OKBtn, &QPushButton::clicked, this, &TConfigureForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TConfigureForm::CancelBtnClick);

    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(Scaled(*this, 32));
    buttons->addWidget(OKBtn);
    buttons->addSpacing(Scaled(*this, 8));
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Scaled(*this, 8), Scaled(*this, 8), Scaled(*this, 11), Scaled(*this, 12));
    // The stretch of 1 gives extra width to the frame, while the button column keeps its own.
    layout->addWidget(bevel, 1);
    layout->addSpacing(Scaled(*this, 27));
    layout->addLayout(buttons);
    // Opens at the larger of the layout's wish and the design size, taken separately for width and
    // height.
    resize(sizeHint().expandedTo(QSize(Scaled(*this, 388), Scaled(*this, 253))));
    CenterForm(*this);
}

// Checking one button unchecks the other, and Qt ignores unchecking the checked one of such a
// pair. So for false with "10 per turn" checked, the first call changes nothing and the second
// moves the mark; for true the first call does it all.
void TConfigureForm::SetTenPerTurn(bool tenPerTurn) {
    RadioButton1->setChecked(tenPerTurn);
    RadioButton2->setChecked(!tenPerTurn);
}

bool TConfigureForm::TenPerTurn() const { return RadioButton1->isChecked(); }

// Runs the function at each press, so after a failure the user can try again with either choice.
// The constructor must be given a callable one: calling an empty std::function throws.
void TConfigureForm::OKBtnClick() {
    // A file that cannot be written keeps the dialog open: nothing was saved.
    if (writeSettings_(TenPerTurn())) accept();
}

// The caller's function is not called, so a changed choice stays in the buttons only;
// SetTenPerTurn must run again before a reused dialog shows the saved one.
void TConfigureForm::CancelBtnClick() { reject(); }

void TConfigureForm::showEvent(QShowEvent* event) {
    CenterOverParent(*this);
    QDialog::showEvent(event);
    // Moves the focus off the radio buttons, so that Space presses OK.
    OKBtn->setFocus();
}

} // namespace zm::shell
