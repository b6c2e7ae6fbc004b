// The page layout shared by the five printed reports: design units scaled to
// the printable page, the title line and header box, the row pitch and the
// page-break rule, and the print job with its closing message.
#pragma once

#include "pages/Pages.h"
#include "printing/Canvas.h"
#include "printing/ReportTexts.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace zm {

// Positions are given on a page of this many design units.
inline constexpr double kDesignWidth = 2336.0;
inline constexpr double kDesignHeight = 3389.0;
inline constexpr int kFirstRowY = 250;
inline constexpr int kRowPitch = 55;
inline constexpr int kBottomMargin = 115;
inline constexpr int kPenWidth = 3;
inline constexpr int kFontSize = 12;
inline constexpr std::string_view kTitleFont = "Arial";
inline constexpr std::string_view kBodyFont = "Courier New";

// What a report asks of the program around it.
class ReportHost {
public:
    virtual ~ReportHost() = default;
    // The hourglass while a report runs, the normal pointer otherwise.
    virtual void SetBusyPointer(bool busy) = 0;
    // Checks the report's menu item; the mark stays for the rest of the run.
    virtual void CheckMenuItem(ReportId report) = 0;
    // An information message with a single OK button, as the user reads it.
    virtual void Information(const std::string& message) = 0;
    // An error message with a single OK button.
    virtual void Error(const std::string& message) = 0;
};

// The bottom margin of the page-break rule: Y(115), or 115 device pixels as
// the AIC network map has it.
enum class BottomMargin { Scaled, DevicePixels };

// The state of the running report: scale factors, title, RowY, the print job
// and the current font.
class ReportLayout {
public:
    // CountryName and TurnText of the pages make the title.
    ReportLayout(Canvas& canvas, ReportHost& host, const Pages& pages);
    // A report of no pages' own titles itself with these.
    ReportLayout(Canvas& canvas, ReportHost& host, std::string countryName, std::string turnText);

    // Scale factors from the printer as it is now, the menu item checked, the
    // print job opened (unless it is already open for an earlier part of the
    // same document), the title font and the pen, and ReportTitle.
    void BeginReport(ReportId report, bool openJob = true);
    // The header box, the title line in bold and the body font.
    void DrawPageHeader();
    // The next row; a full page is followed by a new one with its header and
    // the report's column headings.
    void AdvanceRow(const std::function<void()>& headings, BottomMargin margin = BottomMargin::Scaled);
    // Ends the job, resets the pointer and shows the closing message.
    void EndReport(ReportId report);

    void EndJob();
    void NewPage();
    void ShowClosingMessage(ReportId report);

    double PageScaleX() const { return pageScaleX_; }
    double PageScaleY() const { return pageScaleY_; }
    // Design units to device pixels, halves to the even neighbour.
    int X(int x) const;
    int Y(int y) const;

    // Drawing in design units.
    void TextOut(int x, int y, std::string_view text);
    void Rectangle(int x1, int y1, int x2, int y2);
    void SetFont(std::string_view name, int size);
    void SetFont(std::string_view name, FontStyle style);
    void SetBold(bool bold);
    void SetPenWidth(int width);

    const std::string& ReportTitle() const { return reportTitle_; }
    ReportHost& Host() { return host_; }

    // Vertical position of the next row, in design units.
    int RowY = kFirstRowY;

private:
    Canvas& canvas_;
    ReportHost& host_;
    std::string countryName_;
    std::string turnText_;
    double pageScaleX_ = 1.0;
    double pageScaleY_ = 1.0;
    std::string reportTitle_;
    CanvasFont font_{std::string(kTitleFont), kFontSize, FontStyle::Regular};
    bool jobOpen_ = false;
};

// Runs `body`, then every closing step, each whatever happened before it. The
// first error is the one the user must read: it goes on to the caller once
// every step has run, and a later one is dropped.
template <typename Body, typename... Steps>
void RunThenClose(Body&& body, Steps&&... steps) {
    std::exception_ptr first;
    const auto run = [&first](auto& step) {
        try {
            step();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    };
    run(body);
    (run(steps), ...);
    if (first) std::rethrow_exception(first);
}

// BeginReport, then the body under the protection that makes EndReport run
// whatever happens: an error while drawing still prints the pages drawn so far
// and shows the closing message; the error itself then goes on to the caller.
void RunReport(ReportLayout& layout, ReportId report, const std::function<void()>& body);

// The body of a report of city rows (partisans and security, IMDL and ADL):
// the page header and the column headings, then rows 1 to RowCount of the
// grid, the empty row after the last one included. A city's row (its name
// marked "x") is drawn by `cityRow`; any other row, a section's heading, is
// its name in bold.
void PrintCityRows(ReportLayout& layout, const Grid& grid, const std::function<void()>& headings,
                   const std::function<void(int row)>& cityRow);

// The menu command around a report routine: the hourglass, the routine, the
// normal pointer; an error ends the command and its message is shown. Returns
// whether the routine ran without an error.
bool RunReportCommand(ReportHost& host, const std::function<void()>& routine);

} // namespace zm
