// TAboutBox, the About box: the program's name, version, credit and contact.
#pragma once

#include <QDialog>

class QPushButton;

namespace zm::shell {

class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* mainWindow);

    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* OKButton;
};

} // namespace zm::shell
