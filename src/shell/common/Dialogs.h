// The shell's seam for message dialogs and file dialogs: the program shows real
// Qt dialogs, the GUI tests answer them from a script instead of blocking.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zm::shell {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message dialog of error type with a single OK button.
    virtual void Error(QWidget* parent, const QString& message) = 0;
    // A message dialog of information type with a single OK button.
    virtual void Information(QWidget* parent, const QString& message) = 0;
    // The open dialog; an empty result means the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    // A save dialog; an empty result means the user cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                 const QString& filter) = 0;
    // A folder chooser; an empty result means the user cancelled (as a double
    // that does not script it does).
    virtual QString ExistingFolder(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*directory*/) {
        return {};
    }
    // An open dialog for several files; an empty list means the user cancelled.
    virtual QStringList OpenFileNames(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*directory*/,
                                      const QString& /*filter*/) {
        return {};
    }
};

} // namespace zm::shell
