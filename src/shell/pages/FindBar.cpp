// The find bar.
#include "shell/pages/FindBar.h"

#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace zm::shell {

// Takes a city name and hands it to the find callback; the bar searches nothing itself, and its
// result label changes only through SetResult. A name reaches the callback by Enter in the field,
// by a pick from the completion list, or by Enter in the open list, which eventFilter catches. The
// callback is called unchecked, so it must not be empty.
FindBar::FindBar(QWidget* parent, std::function<void(const QString&)> find) : QWidget(parent), find_(std::move(find)) {
    setObjectName(QStringLiteral("FindBar1"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("FindText1"));
    edit_->setClearButtonEnabled(true);
    names_ = new QStringListModel(this);
    completer_ = new QCompleter(names_, this);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the name, so typing "york" also offers "New York".
    completer_->setFilterMode(Qt::MatchContains);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    edit_->setCompleter(completer_);
    // Before the completer's own: Enter in its open list finds, not only closes it.
    completer_->popup()->installEventFilter(this);
    QLabel* caption = NewLabel(this, "FindLabel1", QString::fromUtf8(kFindCaption), Bold);
    caption->setBuddy(edit_);
    result_ = NewLabel(this, "FindResult1", QString(), Plain);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Scaled(*parent, 8), Scaled(*parent, 4), Scaled(*parent, 8), Scaled(*parent, 4));
    layout->addWidget(caption);
    layout->addWidget(edit_, 1);
    layout->addWidget(result_, 1);
    connect(edit_, &QLineEdit::returnPressed, this, [this] { find_(edit_->text()); });
    // A name picked from the list is found at once.
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { find_(name); });
    // Hidden explicitly, so showing the parent does not bring the bar up; Open does.
    hide();
}

void FindBar::SetNames(const QStringList& names) { names_->setStringList(names); }

void FindBar::Open() {
    show();
    edit_->setFocus();
    edit_->selectAll();
}

void FindBar::SetResult(const QString& text) { result_->setText(text); }

QString FindBar::Name() const { return edit_->text(); }

void FindBar::keyPressEvent(QKeyEvent* event) {
    // The focus goes back to the parent, since a hidden field can't take keys. Other keys go on to
    // QWidget.
    if (event->key() == Qt::Key_Escape) {
        hide();
        if (parentWidget() != nullptr) parentWidget()->setFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != completer_->popup() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    // With no choice highlighted in the list, Enter finds the text as typed.
    const QModelIndex current = completer_->popup()->currentIndex();
    const QString name = current.isValid() ? current.data().toString() : edit_->text();
    completer_->popup()->hide();
    edit_->setText(name);
    find_(name);
    // Taking the key keeps it from the completer, whose own handling of Enter would activate the
    // choice and find the name a second time.
    return true;
}

} // namespace zm::shell
