// Dialogs answered from a script, for the GUI tests: messages are recorded
// instead of shown, file dialogs return the next prepared answer.
#pragma once

#include "shell/common/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace zm::shell {

class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Error, Information, OpenFile, SaveFile, OpenFolder, OpenFiles };
    struct Shown {
        Kind kind;
        QString text;   // the message, or the file dialog's caption
        QString filter; // file dialogs only
        QWidget* parent;
        QString place = {}; // file dialogs: the folder they open on, or the name they suggest
    };

    void Error(QWidget* parent, const QString& message) override;
    void Information(QWidget* parent, const QString& message) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
    QString ExistingFolder(QWidget* parent, const QString& caption, const QString& directory) override;
    QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter) override;

    // The messages shown so far, as "error: ..." and "information: ...".
    QStringList Messages() const;

    // Answers of the coming file dialogs, in order; when none is left a dialog
    // is cancelled (returns "").
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> folderAnswers;
    std::deque<QStringList> filesAnswers;
    // Called while each dialog is "open", to look at the windows at that moment.
    std::function<void(const Shown&)> onShown;

    std::vector<Shown> shown;

private:
    void Record(Shown entry);
};

} // namespace zm::shell
