// TForm3, the README viewer: the README text in an editable memo (nothing is
// saved) and an OK button that Enter presses.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zm::shell {

class TForm3 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* mainWindow);

    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};

} // namespace zm::shell
