// TConfigureForm, the Configure dialog: the AIR factory production rule, 10 or
// 20 points per AIR factory per turn.
#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QRadioButton;

namespace zm::shell {

class TConfigureForm final : public QDialog {
    Q_OBJECT

public:
    // `writeSettings` is OK's work: it writes the settings file with the choice
    // (true: "10 per turn") and says whether it could; only then does the dialog
    // close.
    TConfigureForm(QWidget* mainWindow, std::function<bool(bool tenPerTurn)> writeSettings);

    // What ReadSettings found: checks "10 per turn" or "20 per turn".
    void SetTenPerTurn(bool tenPerTurn);
    bool TenPerTurn() const;

    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<bool(bool)> writeSettings_;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace zm::shell
