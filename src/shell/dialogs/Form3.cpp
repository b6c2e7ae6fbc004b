// The README viewer.
#include "shell/dialogs/Form3.h"

#include "base/Version.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/dialogs/ReadmeText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zm::shell {

// Fills a dialog with an editable memo and an OK button, and routes the keyboard between them. Key
// presses reach the memo first, since it is the text field, so the constructor installs the dialog
// as the memo's event filter. The filter turns a plain Enter into a click of the button, and the
// click ends in accept(), by mouse or by key. The widgets are children of the dialog, and nothing
// reads the memo back, so edits end with it.
TForm3::TForm3(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString::fromUtf8(kReadmeCaption));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The banner and the command lines are laid out in columns.
    Memo1->setFont(FixedFont());
    Memo1->setPlainText(Text(kReadmeText).arg(Text(kVersionNumber)));
    Memo1->installEventFilter(this);
    Button1 = new QPushButton(QString::fromUtf8(kReadmeOk), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setMinimumSize(Scaled(*this, 89), Scaled(*this, 33));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Scaled(*this, 8), Scaled(*this, 16), Scaled(*this, 8), Scaled(*this, 8));
    layout->addWidget(Memo1, 1);
    layout->addSpacing(Scaled(*this, 15));
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(Scaled(*this, 640), Scaled(*this, 480));
    CenterForm(*this);
}

void TForm3::Button1Click() { accept(); }

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // Enter presses the default button even in the memo; Ctrl+Enter starts a new
    // line there.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The Enter of the numeric keypad carries KeypadModifier; without this mask it would equal
        // neither NoModifier nor ControlModifier below and would only add a line.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (modifiers == Qt::NoModifier) {
                // A click() takes the same path as the mouse, through the clicked signal;
                // returning true keeps the memo from also inserting a line.
                Button1->click();
                return true;
            }
            if (modifiers == Qt::ControlModifier) {
                Memo1->insertPlainText(QStringLiteral("\n"));
                return true;
            }
        }
    }
    // Other keys, and Enter with Shift or Alt, go on to the memo's own handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace zm::shell
