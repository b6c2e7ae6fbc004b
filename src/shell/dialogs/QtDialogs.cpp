// Message boxes and the file dialogs, with the open dialog's "names without an
// extension" filter, which the toolkit's wildcards cannot express.
#include "shell/dialogs/QtDialogs.h"

#include "shell/common/Messages.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

namespace zm::shell {
namespace {

// Hides files with an extension while the "*." filter is chosen; folders stay.
class NoExtensionFilter final : public QSortFilterProxyModel {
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
        return files->isDir(index) || HasNoExtension(files->fileName(index));
    }

private:
    bool active_ = false;
};

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const char* caption, const QString& message) {
    QMessageBox box(icon, QString::fromUtf8(caption), message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool HasNoExtension(const QString& fileName) { return fileName.indexOf(QLatin1Char('.'), 1) < 0; }

void QtDialogs::Error(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Critical, kErrorCaption, message);
}

void QtDialogs::Information(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Information, kInformationCaption, message);
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter) {
    // The toolkit's own dialog, so that the "*." entry can be served by a filter
    // model; its pattern is shown as "*" and the model hides the extensions.
    QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    QList<int> noExtension;
    const QString pattern = QStringLiteral("(%1)").arg(QLatin1String(kNoExtensionPattern));
    for (int i = 0; i < filters.size(); ++i) {
        if (filters[i].contains(pattern)) {
            filters[i].replace(pattern, QStringLiteral("(*)"));
            noExtension.append(i);
        }
    }
    QFileDialog dialog(parent, caption, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* proxy = new NoExtensionFilter(&dialog);
    dialog.setProxyModel(proxy);
    dialog.setNameFilters(filters);
    const auto choose = [&](const QString& chosen) { proxy->SetActive(noExtension.contains(filters.indexOf(chosen))); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, choose);
    if (!filters.isEmpty()) choose(filters.front());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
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
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
}

} // namespace zm::shell
