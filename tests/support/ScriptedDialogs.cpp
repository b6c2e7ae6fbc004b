// Scripted dialogs for the GUI tests.
#include "support/ScriptedDialogs.h"

namespace zm::shell {
namespace {

// Takes the front answer off its queue, so one prepared answer serves one dialog. An empty queue
// gives a default Answer, an empty QString or an empty QStringList, which the caller reads as a
// cancelled dialog.
template <class Answer>
Answer Next(std::deque<Answer>& answers) {
    if (answers.empty()) return {};
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

// Stores the entry before calling the hook, so a hook that reads `shown` finds its own dialog
// there as the last one. The hook gets the parameter, not the stored element: a further dialog
// brought up from the hook may make the vector grow and move its elements.
void ScriptedDialogs::Record(Shown entry) {
    shown.push_back(entry);
    if (onShown) onShown(entry);
}

void ScriptedDialogs::Error(QWidget* parent, const QString& message) { Record({Kind::Error, message, {}, parent}); }

void ScriptedDialogs::Information(QWidget* parent, const QString& message) {
    Record({Kind::Information, message, {}, parent});
}

QString ScriptedDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter) {
    // Recording comes before the answer is taken, so a hook can still queue the answer for the
    // very dialog it is called for. The other file dialogs keep the same order.
    Record({Kind::OpenFile, caption, filter, parent, directory});
    return Next(openAnswers);
}

QString ScriptedDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                      const QString& filter) {
    Record({Kind::SaveFile, caption, filter, parent, suggestedPath});
    return Next(saveAnswers);
}

QString ScriptedDialogs::ExistingFolder(QWidget* parent, const QString& caption, const QString& directory) {
    Record({Kind::OpenFolder, caption, {}, parent, directory});
    return Next(folderAnswers);
}

QStringList ScriptedDialogs::OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                           const QString& filter) {
    Record({Kind::OpenFiles, caption, filter, parent, directory});
    return Next(filesAnswers);
}

QStringList ScriptedDialogs::Messages() const {
    QStringList messages;
    // Entries of the file dialogs match neither kind and leave no line, so the list keeps only
    // messages, in the order they came.
    for (const Shown& entry : shown) {
        if (entry.kind == Kind::Error) messages << QStringLiteral("error: ") + entry.text;
        if (entry.kind == Kind::Information) messages << QStringLiteral("information: ") + entry.text;
    }
    return messages;
}

} // namespace zm::shell
