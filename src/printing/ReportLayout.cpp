// The shared page layout and print job of the printed reports.
#include "printing/ReportLayout.h"

#include "report/Messages.h"

#include <cmath>
#include <exception>
#include <new>
#include <utility>

namespace zm {

// Turns drawing calls in design units into device pixels and takes a report from opening its job
// to its closing message. BeginReport comes first, because it sets the scale factors and the title
// that later calls use. Rows are drawn at RowY, and AdvanceRow moves it on and breaks the page.
// RunReport ends the report even after an error in its body, and RunReportCommand turns a standard
// exception into an error message.
std::string ShownMessage(std::string_view message) {
    std::string shown;
    shown.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        shown.push_back(message[i]);
        // Skips the second of a pair, so "A && B" becomes "A & B"; a single one stays.
        if (message[i] == '&' && i + 1 < message.size() && message[i + 1] == '&') ++i;
    }
    return shown;
}

ReportLayout::ReportLayout(Canvas& canvas, ReportHost& host, const Pages& pages)
    : canvas_(canvas), host_(host), countryName_(pages.CountryName), turnText_(pages.TurnText) {}

ReportLayout::ReportLayout(Canvas& canvas, ReportHost& host, std::string countryName, std::string turnText)
    : canvas_(canvas), host_(host), countryName_(std::move(countryName)), turnText_(std::move(turnText)) {}

void ReportLayout::BeginReport(ReportId report, bool openJob) {
    // Recomputed for every report, so a change of printer or orientation takes
    // effect at once.
    pageScaleY_ = canvas_.PageHeight() / kDesignHeight;
    pageScaleX_ = canvas_.PageWidth() / kDesignWidth;
    host_.CheckMenuItem(report);
    // The flag is set only once BeginJob has returned, so a job that failed to open is not ended
    // later.
    if (openJob && !jobOpen_) {
        canvas_.BeginJob();
        jobOpen_ = true;
    }
    SetFont(kTitleFont, kFontSize);
    SetPenWidth(kPenWidth);
    reportTitle_ = std::string(TextsOf(report).NameText) + countryName_ + std::string(kTitlePeriod) + turnText_;
}

// Sets the weight but not the title's font name, so the title font must be current on entry, as
// BeginReport and AdvanceRow leave it.
void ReportLayout::DrawPageHeader() {
    Rectangle(10, 120, 2100, 200);
    SetBold(true);
    TextOut(20, 30, reportTitle_);
    // Body text in a fixed-pitch font, so texts made of fixed-width fields line up.
    SetFont(kBodyFont, FontStyle::Regular);
}

// On a page 3389 pixels high the scale is 1 and the limit 3274: rows at 250 to 3220 fit, 55 of
// them, and the step to 3275 starts a new page. At twice that height the scaled margin is 230
// pixels, the other still 115.
void ReportLayout::AdvanceRow(const std::function<void()>& headings, BottomMargin margin) {
    RowY += kRowPitch;
    const int limit = canvas_.PageHeight() - (margin == BottomMargin::Scaled ? Y(kBottomMargin) : kBottomMargin);
    // The unrounded position is compared, after every row, the last one too.
    if (pageScaleY_ * RowY < limit) return;
    SetFont(kTitleFont, kFontSize);
    NewPage();
    RowY = kFirstRowY;
    DrawPageHeader();
    if (headings) headings();
}

void ReportLayout::EndReport(ReportId report) {
    EndJob();
    ShowClosingMessage(report);
}

void ReportLayout::EndJob() {
    if (!jobOpen_) return;
    // Cleared before the call, so a second EndJob does nothing, even when the first one threw.
    jobOpen_ = false;
    canvas_.EndJob();
}

void ReportLayout::NewPage() { canvas_.NewPage(); }

void ReportLayout::ShowClosingMessage(ReportId report) {
    host_.SetBusyPointer(false);
    host_.Information(ShownMessage(TextsOf(report).ClosingMessage));
}

// At a scale of 0.5, 25 gives 12.5 and becomes 12, while 27 gives 13.5 and becomes 14.
int ReportLayout::X(int x) const { return static_cast<int>(std::nearbyint(pageScaleX_ * x)); }
int ReportLayout::Y(int y) const { return static_cast<int>(std::nearbyint(pageScaleY_ * y)); }

void ReportLayout::TextOut(int x, int y, std::string_view text) { canvas_.TextOut(X(x), Y(y), text); }

// Scales the corners, not the width and height, so boxes sharing an edge in design units share it
// in pixels.
void ReportLayout::Rectangle(int x1, int y1, int x2, int y2) { canvas_.Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }

void ReportLayout::SetFont(std::string_view name, int size) {
    font_.Name = name;
    font_.Size = size;
    canvas_.SetFont(font_);
}

void ReportLayout::SetFont(std::string_view name, FontStyle style) {
    font_.Name = name;
    font_.Style = style;
    canvas_.SetFont(font_);
}

void ReportLayout::SetBold(bool bold) {
    font_.Style = bold ? FontStyle::Bold : FontStyle::Regular;
    canvas_.SetFont(font_);
}

void ReportLayout::SetPenWidth(int width) { canvas_.SetPenWidth(width); }

void RunReport(ReportLayout& layout, ReportId report, const std::function<void()>& body) {
    // Stands outside the protection: if the job cannot be opened, the error goes straight to the
    // caller and no closing message appears.
    layout.BeginReport(report);
    RunThenClose(body, [&] { layout.EndReport(report); });
}

void PrintCityRows(ReportLayout& layout, const Grid& grid, const std::function<void()>& headings,
                   const std::function<void(int row)>& cityRow) {
    layout.DrawPageHeader();
    headings();
    layout.RowY = kFirstRowY;
    // The last pass reads one row past the grid, where Cell gives "": it draws an empty bold text
    // and still advances, which may start a new page.
    for (int r = 1; r <= grid.RowCount(); ++r) {
        const std::string_view name = grid.Cell(0, r);
        if (name.starts_with('x')) {
            layout.TextOut(20, layout.RowY, name);
            // Must draw at the current RowY, which moves on only after the row is complete.
            cityRow(r);
        } else {
            layout.SetBold(true);
            layout.TextOut(20, layout.RowY, name);
            layout.SetBold(false);
        }
        layout.AdvanceRow(headings);
    }
}

bool RunReportCommand(ReportHost& host, const std::function<void()>& routine) {
    host.SetBusyPointer(true);
    std::string message;
    try {
        routine();
        host.SetBusyPointer(false);
        return true;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and show
        // the what() text instead.
        message = kOutOfMemory;
    } catch (const std::exception& e) {
        message = e.what();
    }
    host.SetBusyPointer(false);
    host.Error(message);
    return false;
}

} // namespace zm
