// The banner above the pages.
#include "shell/common/ReportBanner.h"

#include "shell/common/DisplayText.h"

namespace zm::shell {

// A label that shows a report's findings or a list of errors on a coloured ground and hides when
// there is nothing to say. Show and ShowErrors build the text and end either in ShowText, which
// sets text and colours and shows the label, or in Clear. It starts hidden.
ReportBanner::ReportBanner(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ReportBanner"));
    setWordWrap(true);
    setMargin(4);
    // Without this the Window colour set in ShowText would not be painted.
    setAutoFillBackground(true);
    hide();
}

void ReportBanner::Show(const std::vector<Finding>& findings) {
    const std::string errors = ErrorsSummary(findings, "This report");
    const std::string repairs = RepairsSummary(findings);
    if (errors.empty() && repairs.empty()) {
        Clear();
        return;
    }
    QString text = DisplayText(errors);
    // The space goes in only after an error text, the full stop only after a repair text.
    if (!repairs.empty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + DisplayText(repairs) + '.';
    // With both an error and a repair, the error decides the colour.
    ShowText(text + QStringLiteral(" See Report check."), !errors.empty());
}

void ReportBanner::ShowErrors(const std::vector<std::string>& errors) {
    if (errors.empty()) {
        Clear();
        return;
    }
    QStringList lines;
    for (const std::string& error : errors) lines << DisplayText(error);
    ShowText(lines.join(QLatin1Char('\n')), true);
}

void ReportBanner::ShowText(const QString& text, bool error) {
    setText(text);
    // An error is red, a repair alone yellow: the pages are right after a repair.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, error ? QColor(255, 215, 215) : QColor(255, 244, 200));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    show();
}

void ReportBanner::Clear() {
    clear();
    hide();
}

} // namespace zm::shell
