// TNetworkprint, the network print selection dialog: its buttons, double
// clicks, selections and what OK hands to the print loop.
#include "shell/print/NetworkPrintDialog.h"

#include "print_application.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zm::shell {
namespace {

// Open shows a dialog and remembers it, the helpers find its lists and buttons by object name, and
// the callback stores what OK hands over. The dialog is shown without exec, so the tests click and
// check step by step with no timer.
class NetworkPrintDialogTest : public ::testing::Test, protected printtest::WithApplication {
protected:
    // Opens a dialog over these networks; OK records what it would print.
    std::unique_ptr<TNetworkprint> Open(const QStringList& names) {
        auto dialog = std::make_unique<TNetworkprint>(nullptr, names, [this](const std::vector<int>& chosen) {
            printed = chosen;
            // Notes whether the dialog was already off the screen when the callback was called.
            // dialog_ is set by then, since the callback is first needed when OK is clicked.
            dialogHiddenWhilePrinting = !dialog_->isVisible();
        });
        dialog_ = dialog.get();
        dialog->show();
        // The caller owns the dialog; the helpers work only as long as it lives and always refer
        // to the one opened last.
        return dialog;
    }

    QListWidget* List(const char* name) const { return dialog_->findChild<QListWidget*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) const { return dialog_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }
    // The selected row, -1 for none.
    static int Selected(const QListWidget* list) {
        const auto selected = list->selectedItems();
        // Anything but exactly one selected row counts as none.
        return selected.size() == 1 ? list->row(selected.front()) : -1;
    }
    // Which of Add, Add all, Remove and Remove all are enabled.
    std::vector<bool> Enabled() const {
        return {Button("Add")->isEnabled(), Button("AddAll")->isEnabled(), Button("Remove")->isEnabled(),
                Button("RemoveAll")->isEnabled()};
    }

    // Empty optional: the callback never ran. Optional holding an empty vector: OK was clicked
    // with nothing chosen. The last test depends on the difference.
    std::optional<std::vector<int>> printed;
    bool dialogHiddenWhilePrinting = false;

private:
    TNetworkprint* dialog_ = nullptr;
};

TEST_F(NetworkPrintDialogTest, OpensWithEveryNetworkAndTheFirstSelected) {
    const auto dialog = Open({"Doraora", "Ederford", "Faloora"});
    EXPECT_EQ(dialog->objectName(), "Networkprint");
    EXPECT_EQ(dialog->windowTitle(), "Network print  - option screen");
    EXPECT_EQ(Items(List("ListBox1")), (QStringList{"Doraora", "Ederford", "Faloora"}));
    EXPECT_EQ(Selected(List("ListBox1")), 0);
    EXPECT_TRUE(Items(List("ListBox2")).isEmpty());
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
    // Shown again while still open: the names are not added a second time.
    dialog->hide();
    // Filling the list on each show without a check would make it six names long here.
    dialog->show();
    EXPECT_EQ(List("ListBox1")->count(), 3);
}

TEST_F(NetworkPrintDialogTest, AddAndRemoveMoveTheSelectedName) {
    const auto dialog = Open({"Doraora", "Ederford", "Faloora"});
    QListWidget* ListBox1 = List("ListBox1");
    QListWidget* ListBox2 = List("ListBox2");
    Button("Add")->click();
    EXPECT_EQ(Items(ListBox1), (QStringList{"Ederford", "Faloora"}));
    EXPECT_EQ(Items(ListBox2), (QStringList{"Doraora"}));
    // The name that moved up into the freed row 0, Ederford, is selected, so Add can be clicked
    // again at once.
    EXPECT_EQ(Selected(ListBox1), 0);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    // Add on the last name selects the new last name.
    ListBox1->setCurrentRow(1);
    Button("Add")->click();
    EXPECT_EQ(Items(ListBox2), (QStringList{"Doraora", "Faloora"}));
    // Row 1 was the last and is gone, so the selection falls back to row 0, the only one left.
    EXPECT_EQ(Selected(ListBox1), 0);
    // Add on the only name empties the list and disables Add and Add all.
    Button("Add")->click();
    EXPECT_TRUE(Items(ListBox1).isEmpty());
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true}));
    // A removed name goes to the end of ListBox1, not back to its old place.
    ListBox2->setCurrentRow(0);
    // ListBox2 holds Doraora, Faloora and Ederford in the order they were added; row 0 is Doraora,
    // and Faloora takes its place and the selection.
    Button("Remove")->click();
    EXPECT_EQ(Items(ListBox1), (QStringList{"Doraora"}));
    EXPECT_EQ(Items(ListBox2), (QStringList{"Faloora", "Ederford"}));
    EXPECT_EQ(Selected(ListBox2), 0);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    ListBox2->setCurrentRow(1);
    Button("Remove")->click();
    EXPECT_EQ(Items(ListBox1), (QStringList{"Doraora", "Ederford"}));
    // Ederford was the last row of ListBox2, so the selection moves up to Faloora, which the next
    // click removes without selecting anything first.
    EXPECT_EQ(Selected(ListBox2), 0);
    Button("Remove")->click();
    EXPECT_EQ(Items(ListBox1), (QStringList{"Doraora", "Ederford", "Faloora"}));
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(NetworkPrintDialogTest, AddAllAndRemoveAll) {
    const auto dialog = Open({"Doraora", "Ederford", "Faloora"});
    // A selection other than the first shows that Add all ignores it and that row 0 is selected in
    // the other list afterwards.
    List("ListBox1")->setCurrentRow(2);
    Button("AddAll")->click();
    EXPECT_TRUE(Items(List("ListBox1")).isEmpty());
    EXPECT_EQ(Items(List("ListBox2")), (QStringList{"Doraora", "Ederford", "Faloora"}));
    EXPECT_EQ(Selected(List("ListBox2")), 0);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true}));
    Button("RemoveAll")->click();
    EXPECT_TRUE(Items(List("ListBox2")).isEmpty());
    EXPECT_EQ(Items(List("ListBox1")), (QStringList{"Doraora", "Ederford", "Faloora"}));
    EXPECT_EQ(Selected(List("ListBox1")), 0);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(NetworkPrintDialogTest, DoubleClicksAddAndRemoveOnlyASelectedName) {
    const auto dialog = Open({"Doraora", "Ederford"});
    QListWidget* ListBox1 = List("ListBox1");
    QListWidget* ListBox2 = List("ListBox2");
    // Nothing selected in the empty ListBox2: nothing happens.
    dialog->ListBox2DblClick();
    EXPECT_EQ(ListBox1->count(), 2);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
    // Sends the list's own signal, so the connection to the dialog's handler is tested as well,
    // without simulating a mouse. Row 0 is already selected from the opening.
    emit ListBox1->itemDoubleClicked(ListBox1->item(0));
    EXPECT_EQ(Items(ListBox2), (QStringList{"Doraora"}));
    ListBox2->setCurrentRow(0);
    emit ListBox2->itemDoubleClicked(ListBox2->item(0));
    EXPECT_EQ(Items(ListBox1), (QStringList{"Ederford", "Doraora"}));
    // The list still has names but none selected, so the double click must not fall back on some
    // row.
    ListBox1->clearSelection();
    dialog->ListBox1DblClick();
    EXPECT_TRUE(Items(ListBox2).isEmpty());
}

TEST_F(NetworkPrintDialogTest, OkPrintsTheChosenPositionsInListOrder) {
    // Two networks of one name: each is printed by its own position.
    const auto dialog = Open({"Twin", "Ederford", "Twin"});
    // The second Twin, at position 2 of the names given to Open, is added first.
    List("ListBox1")->setCurrentRow(2);
    Button("Add")->click();
    // Ederford and the first Twin remain; row 0 is the Twin at position 0.
    List("ListBox1")->setCurrentRow(0);
    Button("Add")->click();
    Button("OKBtn")->click();
    ASSERT_TRUE(printed.has_value());
    // The positions come in the order of ListBox2, neither sorted nor looked up by name; a lookup
    // by name would give the same position for both Twins.
    EXPECT_EQ(*printed, (std::vector<int>{2, 0}));
    // The dialog has to be hidden before the callback starts printing.
    EXPECT_TRUE(dialogHiddenWhilePrinting);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(NetworkPrintDialogTest, OkWithAnEmptyListPrintsNothingAndCancelNeverPrints) {
    {
        const auto dialog = Open({"Doraora"});
        // The callback is still called, with an empty list; it is up to the receiver to print
        // nothing.
        Button("OKBtn")->click();
        ASSERT_TRUE(printed.has_value());
        EXPECT_TRUE(printed->empty());
        EXPECT_FALSE(dialog->isVisible());
    }
    // Clears the value stored by the first dialog, which would otherwise look as if Cancel had
    // printed.
    printed.reset();
    const auto dialog = Open({"Doraora"});
    // Something is chosen before Cancel, so that the missing call is due to Cancel and not to an
    // empty list.
    Button("AddAll")->click();
    Button("CancelBtn")->click();
    EXPECT_FALSE(printed.has_value());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

} // namespace
} // namespace zm::shell
