// The banner above the pages.
#include "shell/check/ReportBanner.h"

#include "shell/common/DisplayText.h"

namespace zm::shell {

ReportBanner::ReportBanner(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ReportBanner"));
    setWordWrap(true);
    setMargin(4);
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
    if (!repairs.empty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + DisplayText(repairs) + '.';
    setText(text + QStringLiteral(" See Report check."));
    // An error is red, a repair alone yellow: the pages are right after a repair.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, errors.empty() ? QColor(255, 244, 200) : QColor(255, 215, 215));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    show();
}

void ReportBanner::Clear() {
    clear();
    hide();
}

} // namespace zm::shell
