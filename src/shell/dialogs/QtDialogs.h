// The program's real message and file dialogs.
#pragma once

#include "shell/common/Dialogs.h"

#include <QStringList>

namespace zm::shell {

class QtDialogs final : public Dialogs {
public:
    void Error(QWidget* parent, const QString& message) override;
    void Information(QWidget* parent, const QString& message) override;
    // A filter entry whose patterns are the reports' lists the names without an
    // extension and those ending in ".txt".
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
    QString ExistingFolder(QWidget* parent, const QString& caption, const QString& directory) override;
    QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter) override;
};

// Whether a file name has no extension: no "." after its first character (a
// leading "." marks a hidden file, not an extension).
bool HasNoExtension(const QString& fileName);
// Whether a file name may be a report's: no extension, or ".txt" in any case.
bool IsReportName(const QString& fileName);

} // namespace zm::shell
