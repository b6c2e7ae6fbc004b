// The About box.
#include "shell/dialogs/AboutBox.h"

#include "base/Version.h"
#include "report/Messages.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/common/ProgramIcon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zm::shell {

// Builds a dialog with a raised panel of icon, name, version and texts, and below it a line of
// text and the OK button. The constructor creates and sizes everything once, passing its pixel
// sizes through Scaled with the dialog's own font. Each showing then places the dialog over its
// parent and puts the focus on OK, which closes it by accepting.
TAboutBox::TAboutBox(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QString::fromUtf8(kAboutCaption));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    const int iconSize = Scaled(*this, 32);
    icon->setPixmap(ProgramIcon().pixmap(iconSize, iconSize));
    // The label keeps its place even when ProgramIcon returns an empty icon and there is no
    // picture to show.
    icon->setFixedSize(iconSize, iconSize);

    QLabel* product = NewLabel(panel, "ProductName", Text(kApplicationTitle), Bold | Blue);
    QFont productFont = product->font();
    // Starts from the font NewLabel set, so the name stays bold: 10 points become 12.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.2);
    product->setFont(productFont);
    QLabel* version = NewLabel(panel, "Version", Text(kVersion).arg(Text(kVersionNumber)), Bold);
    QLabel* credit = NewLabel(panel, "Copyright", QString::fromUtf8(kCredit), Bold);
    QLabel* comments = NewLabel(panel, "Comments", QString::fromUtf8(kDevelopmentTool), Bold | Wrapped);
    comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel* contact = NewLabel(panel, "Label1", QString::fromUtf8(kContact), Bold | Navy | Wrapped);
    contact->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(product);
    titleRow->addSpacing(Scaled(*this, 12));
    // Sets the smaller version text at the foot of the larger name beside it.
    titleRow->addWidget(version, 0, Qt::AlignBottom);
    titleRow->addStretch();
    auto* top = new QGridLayout;
    // The icon spans both rows, beside the name and the credit. Column 1 holds nothing and serves
    // as the gap; column 2 takes the spare width.
    top->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    top->setColumnMinimumWidth(1, Scaled(*this, 24));
    top->addLayout(titleRow, 0, 2);
    top->addWidget(credit, 1, 2);
    top->setColumnStretch(2, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(Scaled(*this, 24), Scaled(*this, 12), Scaled(*this, 12), Scaled(*this, 12));
    panelLayout->addLayout(top);
    panelLayout->addSpacing(Scaled(*this, 24));
    panelLayout->addWidget(comments);
    panelLayout->addSpacing(Scaled(*this, 12));
    panelLayout->addWidget(contact);

    QLabel* rights = NewLabel(this, "Label2", QString::fromUtf8(kRights), Plain);
    OKButton = new QPushButton(QString::fromUtf8(kOk), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setMinimumSize(Scaled(*this, 77), Scaled(*this, 27));
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Scaled(*this, 8), Scaled(*this, 8), Scaled(*this, 8), Scaled(*this, 10));
    layout->addWidget(panel);
    layout->addSpacing(Scaled(*this, 20));
    layout->addWidget(rights, 0, Qt::AlignHCenter);
    layout->addSpacing(Scaled(*this, 14));
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    setMinimumWidth(Scaled(*this, 396));
    // Needs the finished layout, as sizeHint comes from it. Each dimension takes the larger value:
    // at scale 1.0, contents of 420 by 250 open at 420 by 288. Centring follows once the size is
    // settled.
    resize(sizeHint().expandedTo(QSize(Scaled(*this, 396), Scaled(*this, 288))));
    CenterForm(*this);
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::showEvent(QShowEvent* event) {
    // Done at showing and not just in the constructor, since the main window may have moved in
    // between.
    CenterOverParent(*this);
    QDialog::showEvent(event);
    // With the focus on OK, Space presses it as well as Enter.
    OKButton->setFocus();
}

} // namespace zm::shell
