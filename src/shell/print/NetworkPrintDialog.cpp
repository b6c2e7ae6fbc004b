// The network print selection dialog.
#include "shell/print/NetworkPrintDialog.h"

#include "shell/common/DisplayText.h"
#include "shell/print/PrintMessages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zm::shell {
namespace {

// The selected row, or -1 when no item is selected.
int SelectedRow(const QListWidget& list) {
    // An item can stay current after it has been deselected, so both states are tested; an empty
    // list has no current item and gives -1.
    const QListWidgetItem* item = list.currentItem();
    return item != nullptr && item->isSelected() ? list.row(item) : -1;
}

// A row outside the list is ignored, so callers may ask for row 0 of an empty list. ClearAndSelect
// makes the row both current and selected, which is what SelectedRow looks for.
void SelectRow(QListWidget& list, int row) {
    if (row < 0 || row >= list.count()) return;
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Moves the selected item of `from` to the end of `to`; returns its old row.
int MoveSelected(QListWidget& from, QListWidget& to) {
    const int row = SelectedRow(from);
    if (row < 0) return -1;
    // takeItem gives up the list's ownership and addItem hands it to the other list, so the same
    // item moves with its stored network position.
    to.addItem(from.takeItem(row));
    return row;
}

// Taking row 0 each time keeps the order, and the items land behind those already there: C, D
// moved to a list holding A give A, C, D.
void MoveAll(QListWidget& from, QListWidget& to) {
    while (from.count() > 0) to.addItem(from.takeItem(0));
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take Enter. With this off, Enter stays with OKBtn, the default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Builds the controls with both lists empty; the names are kept in networkNames_ until the first
// show event fills ListBox1.
TNetworkprint::TNetworkprint(QWidget* parent, QStringList networkNames,
                             std::function<void(const std::vector<int>&)> print)
    : QDialog(parent), networkNames_(std::move(networkNames)), print_(std::move(print)) {
    setObjectName(QStringLiteral("Networkprint"));
    setWindowTitle(QString::fromUtf8(kNetworkprintCaption));
    setModal(true);
    QFont bold = font();
    bold.setBold(true);
    // Set before the child widgets are made, which inherit the bold font; Label1 gets an
    // underlined copy of it.
    setFont(bold);

    Label3 = new QLabel(QString::fromUtf8(kNetworkListLabel), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QString::fromUtf8(kNetworksToPrintLabel), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    for (QListWidget* list : {ListBox1, ListBox2}) list->setSelectionMode(QAbstractItemView::SingleSelection);
    Add = Button(this, "Add", kAddButton);
    AddAll = Button(this, "AddAll", kAddAllButton);
    Remove = Button(this, "Remove", kRemoveButton);
    RemoveAll = Button(this, "RemoveAll", kRemoveAllButton);
    // Nothing can be removed while ListBox2 is empty; AddClick and AddAllClick enable these two.
    Remove->setEnabled(false);
    RemoveAll->setEnabled(false);
    OKBtn = Button(this, "OKBtn", kOkButton);
    CancelBtn = Button(this, "CancelBtn", kCancelButton);
    OKBtn->setDefault(true);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::Box);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(QString::fromUtf8(kNetworkprintInstructionsTitle), Bevel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont underlined = bold;
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    Label1->setStyleSheet(QStringLiteral("color: blue"));
    Label2 = new QLabel(QString::fromUtf8(kNetworkprintInstructions), Bevel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    auto* instructions = new QVBoxLayout(Bevel2);
    instructions->addWidget(Label1);
    instructions->addWidget(Label2);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {Add, AddAll, Remove, RemoveAll}) buttons->addWidget(button);
    buttons->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(OKBtn);
    closing->addWidget(CancelBtn);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Label4, 0, 2);
    grid->addWidget(ListBox1, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(ListBox2, 1, 2);
    grid->addWidget(Bevel2, 2, 0, 1, 3);
    grid->addLayout(closing, 3, 0, 1, 3);
    resize(550, 403);

    connect(Add, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(AddAll, &QPushButton::clicked, this, [this] { AddAllClick(); });
    connect(Remove, &QPushButton::clicked, this, [this] { RemoveClick(); });
    connect(RemoveAll, &QPushButton::clicked, this, [this] { RemoveAllClick(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    OKBtn->setFocus();
}

// Hiding the dialog and showing it again raises this event again; filled_ keeps the names from
// being appended a second time.
void TNetworkprint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!filled_) FormActivate();
}

// Appends to ListBox1 without clearing it or testing filled_, so the test in showEvent is what
// limits it to one run.
void TNetworkprint::FormActivate() {
    filled_ = true;
    CenterForm(*this);
    for (int i = 0; i < networkNames_.size(); ++i) {
        auto* item = new QListWidgetItem(networkNames_[i]);
        // The position in networkNames_ travels with the item, since its row changes with every
        // move; ChosenNetworks reads it back.
        item->setData(Qt::UserRole, i);
        ListBox1->addItem(item);
    }
    SelectRow(*ListBox1, 0);
    ListBox1->setFocus();
}

// Moves one name and keeps the four buttons in step with the lists. With nothing selected it
// changes nothing.
void TNetworkprint::AddClick() {
    const int row = MoveSelected(*ListBox1, *ListBox2);
    if (row < 0) return;
    Remove->setEnabled(true);
    RemoveAll->setEnabled(true);
    if (ListBox1->count() == 0) {
        Add->setEnabled(false);
        AddAll->setEnabled(false);
    } else {
        // Selects the name that followed the moved one, so repeated clicks walk down the list.
        // With three names, moving row 0 selects min(0, 1) = 0; moving the last, row 2, selects
        // min(2, 1) = 1, the new last row.
        SelectRow(*ListBox1, std::min(row, ListBox1->count() - 1));
        ListBox1->setFocus();
    }
}

void TNetworkprint::RemoveClick() {
    // The name goes to the end of ListBox1, not back to its former place.
    const int row = MoveSelected(*ListBox2, *ListBox1);
    if (row < 0) return;
    // ListBox1 now holds at least the returned name, so both adding buttons have something to act
    // on.
    Add->setEnabled(true);
    AddAll->setEnabled(true);
    if (ListBox2->count() == 0) {
        Remove->setEnabled(false);
        RemoveAll->setEnabled(false);
    } else {
        SelectRow(*ListBox2, std::min(row, ListBox2->count() - 1));
        ListBox2->setFocus();
    }
}

void TNetworkprint::AddAllClick() {
    MoveAll(*ListBox1, *ListBox2);
    AddAll->setEnabled(false);
    Add->setEnabled(false);
    RemoveAll->setEnabled(true);
    Remove->setEnabled(true);
    // Remove works on the selected row, so one is selected here for the click that may follow.
    SelectRow(*ListBox2, 0);
    ListBox2->setFocus();
}

// The names go behind those still in ListBox1, so the first order is not restored: of networks 0,
// 1, 2, adding 1 and then removing all leaves 0, 2, 1.
void TNetworkprint::RemoveAllClick() {
    MoveAll(*ListBox2, *ListBox1);
    AddAll->setEnabled(true);
    Add->setEnabled(true);
    RemoveAll->setEnabled(false);
    Remove->setEnabled(false);
    SelectRow(*ListBox1, 0);
    ListBox1->setFocus();
}

// Goes by the selection, not by the item that was double-clicked.
void TNetworkprint::ListBox1DblClick() {
    if (SelectedRow(*ListBox1) >= 0) AddClick();
}

void TNetworkprint::ListBox2DblClick() {
    if (SelectedRow(*ListBox2) >= 0) RemoveClick();
}

// Follows the rows of ListBox2 from the top: adding network 2 and then network 0 gives {2, 0}.
std::vector<int> TNetworkprint::ChosenNetworks() const {
    std::vector<int> chosen;
    for (int i = 0; i < ListBox2->count(); ++i) chosen.push_back(ListBox2->item(i)->data(Qt::UserRole).toInt());
    return chosen;
}

// The choice is read first and the dialog hidden before print_ runs, so it is not in the way of
// windows opened while printing. print_ finishes before accept sets the result. An empty choice is
// passed on too, and an empty print_ is skipped, as calling it would throw.
void TNetworkprint::OKBtnClick() {
    const std::vector<int> chosen = ChosenNetworks();
    hide();
    if (print_) print_(chosen);
    accept();
}

// Closes with the rejected result and never calls print_.
void TNetworkprint::CancelBtnClick() { reject(); }

} // namespace zm::shell
