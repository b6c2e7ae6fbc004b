// The line above the pages that says the loaded report is not as the game
// wrote it: its first error, or what the repair step read it back from, with
// a pointer to the Report check page. Hidden for a report read as it is. The
// Changes page has one too, for the errors of the two reports it compares.
#pragma once

#include "findings/Finding.h"

#include <QLabel>

#include <string>
#include <vector>

namespace zm::shell {

class ReportBanner final : public QLabel {
    Q_OBJECT

public:
    explicit ReportBanner(QWidget* parent = nullptr);

    // Shown for a report with an error or a repair; hidden otherwise.
    void Show(const std::vector<Finding>& findings);
    // Shown, as for an error, with these lines (in the report's code page, as a
    // comparison's warnings).
    void ShowErrors(const std::vector<std::string>& errors);
    void Clear();

private:
    void ShowText(const QString& text, bool error);
};

} // namespace zm::shell
