// TNetworkprint, the network print selection dialog: the user moves network
// names from the list of all networks to the list of networks to print; OK
// prints them in that list's order. Each name carries its network's position,
// so two networks of the same name are both printable.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

namespace zm::shell {

class TNetworkprint final : public QDialog {
public:
    // `networkNames`: the items of ComboBox1 in order. `print`: the print loop,
    // given the chosen positions when OK is pressed (possibly none).
    TNetworkprint(QWidget* parent, QStringList networkNames, std::function<void(const std::vector<int>&)> print);

    void FormActivate();
    void AddClick();
    void AddAllClick();
    void RemoveClick();
    void RemoveAllClick();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void OKBtnClick();
    void CancelBtnClick();

    // The positions of the networks in ListBox2, in printing order.
    std::vector<int> ChosenNetworks() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList networkNames_;
    std::function<void(const std::vector<int>&)> print_;
    // ListBox1 is filled once per opening, however often the dialog is activated.
    bool filled_ = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Bevel2;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* Add;
    QPushButton* AddAll;
    QPushButton* Remove;
    QPushButton* RemoveAll;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace zm::shell
