// Helpers of the printed-report tests: a report host that writes down what the
// user would see, in one log with the canvas operations, and ways to read a
// recorded trace page by page.
#pragma once

#include "pages/Pages.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zm::test {

// Host events go into the canvas's trace order: each is kept with the number
// of canvas lines recorded before it.
class RecordingHost final : public ReportHost {
public:
    explicit RecordingHost(const RecordingCanvas& canvas) : canvas_(canvas) {}

    void SetBusyPointer(bool busy) override { busy_ = busy; }
    void CheckMenuItem(ReportId report) override { checked.push_back(report); }
    void Information(const std::string& message) override { Log("info " + message); }
    void Error(const std::string& message) override { Log("error " + message); }

    bool Busy() const { return busy_; }

    struct Event {
        std::size_t canvasLines;
        std::string text;
    };
    std::vector<Event> events;
    std::vector<ReportId> checked;

private:
    void Log(std::string text) { events.push_back({canvas_.Lines().size(), std::move(text)}); }

    const RecordingCanvas& canvas_;
    bool busy_ = false;
};

// A report printed on a recording canvas as its menu command runs it: the
// canvas, and the host's messages as the user reads them.
struct Printed {
    RecordingCanvas canvas;
    std::vector<std::string> events;
};

// `print(layout, pages)` is one of the report routines.
template <typename Print>
Printed PrintReport(const Pages& pages, Print print) {
    Printed printed;
    RecordingHost host(printed.canvas);
    ReportLayout layout(printed.canvas, host, pages);
    RunReportCommand(host, [&] { print(layout, pages); });
    for (const auto& event : host.events) printed.events.push_back(event.text);
    return printed;
}

// The recorded lines split at "newpage"; "begin" and "end" are dropped.
inline std::vector<std::vector<std::string>> TracePages(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (const auto& line : lines) {
        if (line == "newpage") {
            pages.emplace_back();
        } else if (line != "begin" && line != "end") {
            pages.back().push_back(line);
        }
    }
    return pages;
}

inline std::vector<std::string> TextLines(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(texts),
                 [](const std::string& line) { return line.starts_with("text "); });
    return texts;
}

// Fills a grid below its heading row with these rows, as a pass leaves it.
inline void SetRows(Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.SetRowCount(1 + static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetCell(static_cast<int>(c), static_cast<int>(r + 1), rows[r][c]);
        }
    }
}

inline bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace zm::test
