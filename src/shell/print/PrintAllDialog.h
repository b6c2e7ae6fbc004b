// The dialog of File, "Print report", "All reports...": where the five reports
// go, as one print job, one PDF file or a folder of five PDF files.
#pragma once

#include <QDialog>

class QRadioButton;

namespace zm::shell {

enum class AllReportsTo { Printer, PdfFile, PdfFolder };

class TPrintAllForm final : public QDialog {
public:
    // `printerName`: the printer the job would go to; empty when the system has
    // none, and the choice is then between the PDF outputs.
    TPrintAllForm(QWidget* parent, const QString& printerName);

    AllReportsTo Choice() const;

private:
    QRadioButton* printer_;
    QRadioButton* pdfFile_;
    QRadioButton* pdfFolder_;
};

} // namespace zm::shell
