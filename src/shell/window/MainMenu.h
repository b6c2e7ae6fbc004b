// The main window's menu bar: File (with Print report and Export), Edit, View
// and Help, and the keys that turn the pages. Each item calls the window's
// command of the same name; which items are on follows the window's state.
#pragma once

#include <array>

class QAction;
class QMenu;

namespace zm::shell {

class TForm1;

class MainMenu {
public:
    // Builds the menu bar of `form` and connects each item to its command.
    explicit MainMenu(TForm1& form);

    // The View menu, which the "Why?" panel fills.
    QMenu& View() const { return *View1; }
    // The two recent files, exfile1 and exfile2.
    std::array<QAction*, 2> RecentItems() const { return {exfile1, exfile2}; }

    // When the window is first shown: nothing to print yet.
    void FormShow();
    // Before a load and after a failed one (false), and once a report is shown
    // (true): its print, export, comparison and Edit; Open, Configure and the
    // recent files stay on, for the next report.
    void ShowPagesState(bool loaded);
    // The core opened a report: it can be printed, and the AIR rule is fixed
    // while it loads.
    void FileOpened();
    // A comparison is shown (or let go with its report): its report can be printed.
    void ComparisonShown(bool shown);
    // A projection is shown (or let go with its report): its report and CSV file can be had.
    void ProjectionShown(bool shown);
    // The print preview is for the five pages, whose reports it shows.
    void PreviewPossible(bool possible);

private:
    void BuildFileMenu();
    void BuildPrintMenu(QMenu* file);
    void BuildEditMenu();
    void BuildHelpMenu();
    void AddPageKeys();

    TForm1& form_;
    QAction* Open1 = nullptr;
    QAction* PagesasCSV1 = nullptr;
    QAction* Comparewithearlierturn1 = nullptr;
    QAction* Changes1 = nullptr;
    QAction* Nextturnprojection1 = nullptr;
    QAction* ProjectionasCSV1 = nullptr;
    QAction* Saveplan1 = nullptr;
    QAction* Openplan1 = nullptr;
    QMenu* Printreport1 = nullptr;
    QAction* Printpreview1 = nullptr;
    QAction* Configuration1 = nullptr;
    QAction* exfile1 = nullptr;
    QAction* exfile2 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* View1 = nullptr;
};

} // namespace zm::shell
