// The all-reports dialog.
#include "shell/print/PrintAllDialog.h"

#include "shell/common/DisplayText.h"
#include "shell/print/PrintMessages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zm::shell {

// CustomizeWindowHint drops the default window decorations, so just the title bar is asked for.
// The dialog only collects a choice; the caller reads Choice once the dialog is accepted.
TPrintAllForm::TPrintAllForm(QWidget* parent, const QString& printerName)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PrintAllForm"));
    setWindowTitle(QString::fromUtf8(kPrintAllCaption));
    // Only the text for an existing printer has a %1 to fill in.
    const QString printerText =
        printerName.isEmpty() ? QString::fromUtf8(kNoPrinterChoice) : QString::fromUtf8(kOnePrintJob).arg(printerName);
    // Radio buttons with the same parent exclude each other, so no button group is needed.
    printer_ = new QRadioButton(printerText, this);
    printer_->setObjectName(QStringLiteral("PrinterBtn"));
    // Without a printer this choice stays visible but cannot be picked, and the single PDF file is
    // checked instead.
    printer_->setEnabled(!printerName.isEmpty());
    pdfFile_ = new QRadioButton(QString::fromUtf8(kOnePdfFile), this);
    pdfFile_->setObjectName(QStringLiteral("PdfFileBtn"));
    pdfFolder_ = new QRadioButton(QString::fromUtf8(kPdfFolder), this);
    pdfFolder_->setObjectName(QStringLiteral("PdfFolderBtn"));
    (printerName.isEmpty() ? pdfFile_ : printer_)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(kPrintAllQuestion), this));
    for (QRadioButton* choice : {printer_, pdfFile_, pdfFolder_}) layout->addWidget(choice);
    layout->addWidget(buttons);
}

// One button is checked from construction on, so when neither of the first two is, the folder must
// be. With an empty printer name and no click the result is PdfFile.
AllReportsTo TPrintAllForm::Choice() const {
    if (printer_->isChecked()) return AllReportsTo::Printer;
    return pdfFile_->isChecked() ? AllReportsTo::PdfFile : AllReportsTo::PdfFolder;
}

} // namespace zm::shell
