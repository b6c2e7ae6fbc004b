// The AIC map page's memo: filled when first shown, searched, and read back.
#include "shell/window/AicMapEditor.h"

#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace zm::shell {

AicMapEditor::AicMapEditor(QPlainTextEdit& memo3, Pages& pages, const TurnFacts& facts)
    : Memo3(memo3), pages_(pages), facts_(facts) {
    Memo3.installEventFilter(this);
}

void AicMapEditor::PagesFilled() {
    memo3Stale_ = true;
    if (Memo3.isVisible()) {
        FillMemo3();
    } else if (!Memo3.document()->isEmpty()) {
        Memo3.clear(); // no earlier report's map in the meantime
    }
}

bool AicMapEditor::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+X is File, "&Exit" everywhere, also in the map memo, which would
    // otherwise take it for Cut.
    if (watched == &Memo3 && event->type() == QEvent::Show && memo3Stale_) FillMemo3();
    if (watched == &Memo3 && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == QKeySequence(Text(kExitShortcut))) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AicMapEditor::FillMemo3() {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(pages_.Memo3.size()));
    for (std::string_view line : pages_.Memo3) lines << DisplayText(line);
    // Built apart from the editor, which would otherwise follow every line
    // with its cursor and layout.
    auto* document = new QTextDocument(&Memo3);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(Memo3.document()->defaultFont());
    document->setPlainText(lines.join(QLatin1Char('\n')));
    // Each line carries its city, which stays with it through the player's edits.
    const std::vector<int>& cities = facts_.rows.mapLines;
    if (cities.size() == pages_.Memo3.size()) {
        std::size_t line = 0;
        for (QTextBlock block = document->firstBlock(); block.isValid() && line < cities.size(); block = block.next())
            block.setUserState(cities[line++]);
    }
    document->setModified(false);
    // The editor's own first document goes with the change; one of these is ours.
    QTextDocument* previous = Memo3.document();
    const bool ours = previous->parent() == &Memo3;
    Memo3.setDocument(document);
    if (ours) previous->deleteLater();
    memo3Stale_ = false;
}

bool AicMapEditor::SelectCity(int city) {
    if (memo3Stale_) FillMemo3();
    QTextBlock block = Memo3.document()->firstBlock();
    while (block.isValid() && block.userState() != city) block = block.next();
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo3.setTextCursor(cursor);
    Memo3.centerCursor();
    Memo3.setFocus();
    return true;
}

void AicMapEditor::ReadEdits() {
    // A map not yet shown is not edited: pages_.Memo3 holds it.
    if (!memo3Stale_ && Memo3.document()->isModified()) {
        pages_.Memo3.clear();
        const QString text = Memo3.toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) pages_.Memo3.push_back(Cp1252Bytes(line));
        }
        Memo3.document()->setModified(false);
    }
}

} // namespace zm::shell
