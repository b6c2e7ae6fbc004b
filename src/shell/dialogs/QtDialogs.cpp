// Message boxes and the file dialogs, with the open dialogs' reports filter
// (names without an extension among them), which the toolkit's wildcards
// cannot express.
#include "shell/dialogs/QtDialogs.h"

#include "shell/common/Messages.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

namespace zm::shell {
namespace {

// Hides the files that cannot be reports while the reports filter is chosen; folders stay.
class ReportsFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetActive(bool active) {
        if (active == active_) return;
        active_ = active;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!active_) return true;
        const auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files == nullptr) return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || IsReportName(files->fileName(index));
    }

private:
    bool active_ = false;
};

// A message as the box shows it: a "?" or "!" after a blank (the load's own
// words keep that blank) stays with the word before it when the line wraps.
QString Unbroken(QString message) {
    return message.replace(QStringLiteral(" ?"), QStringLiteral("\u00a0?"))
        .replace(QStringLiteral(" !"), QStringLiteral("\u00a0!"));
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const char* caption, const QString& message) {
    QMessageBox box(icon, QString::fromUtf8(caption), Unbroken(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox1"));
    box.exec();
}

// The toolkit's own open dialog, so that the reports entry can be served by a
// filter model; its pattern is shown as "*" and the model hides the rest.
QStringList RunOpenDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                          QFileDialog::FileMode mode) {
    QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    QList<int> reports;
    const QString pattern = QStringLiteral("(%1)").arg(QLatin1String(kReportsPattern));
    for (int i = 0; i < filters.size(); ++i) {
        if (filters[i].contains(pattern)) {
            filters[i].replace(pattern, QStringLiteral("(*)"));
            reports.append(i);
        }
    }
    QFileDialog dialog(parent, caption, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* proxy = new ReportsFilter(&dialog);
    dialog.setProxyModel(proxy);
    dialog.setNameFilters(filters);
    const auto choose = [&](const QString& chosen) { proxy->SetActive(reports.contains(filters.indexOf(chosen))); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, choose);
    if (!filters.isEmpty()) choose(filters.front());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

} // namespace

bool IsReportName(const QString& fileName) {
    return HasNoExtension(fileName) || fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

bool HasNoExtension(const QString& fileName) { return fileName.indexOf(QLatin1Char('.'), 1) < 0; }

void QtDialogs::Error(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Critical, kErrorCaption, message);
}

void QtDialogs::Information(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Information, kInformationCaption, message);
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter) {
    const QStringList chosen = RunOpenDialog(parent, caption, directory, filter, QFileDialog::ExistingFile);
    return chosen.isEmpty() ? QString() : chosen.front();
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

QString QtDialogs::ExistingFolder(QWidget* parent, const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}

QStringList QtDialogs::OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter) {
    return RunOpenDialog(parent, caption, directory, filter, QFileDialog::ExistingFiles);
}

} // namespace zm::shell
