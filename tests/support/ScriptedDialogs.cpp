// Scripted dialogs for the GUI tests.
#include "support/ScriptedDialogs.h"

namespace zm::shell {
namespace {

QString Next(std::deque<QString>& answers) {
    if (answers.empty()) return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::Record(Shown entry) {
    shown.push_back(entry);
    if (onShown) onShown(entry);
}

void ScriptedDialogs::Error(QWidget* parent, const QString& message) { Record({Kind::Error, message, {}, parent}); }

void ScriptedDialogs::Information(QWidget* parent, const QString& message) {
    Record({Kind::Information, message, {}, parent});
}

QString ScriptedDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString&, const QString& filter) {
    Record({Kind::OpenFile, caption, filter, parent});
    return Next(openAnswers);
}

QString ScriptedDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString&, const QString& filter) {
    Record({Kind::SaveFile, caption, filter, parent});
    return Next(saveAnswers);
}

QStringList ScriptedDialogs::Messages() const {
    QStringList messages;
    for (const Shown& entry : shown) {
        if (entry.kind == Kind::Error) messages << QStringLiteral("error: ") + entry.text;
        if (entry.kind == Kind::Information) messages << QStringLiteral("information: ") + entry.text;
    }
    return messages;
}

} // namespace zm::shell
