// A canvas that writes down every operation as a line of text, in device
// pixels: the trace of zolmark-report and what the report tests compare.
#pragma once

#include "printing/Canvas.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// Lines, one per operation:
//   begin | end | newpage | pen W | font NAME SIZE regular|bold
//   rect X1 Y1 X2 Y2 | text X Y "TEXT" (JSON-escaped, Windows-1252 decoded)
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int pageWidth = 2336, int pageHeight = 3389);
    // Writes each line to `out` as it is drawn, keeping none (Lines() stays
    // empty): a report of many pages is never held whole.
    RecordingCanvas(int pageWidth, int pageHeight, std::ostream& out);

    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }
    void BeginJob() override;
    void EndJob() override;
    void NewPage() override;
    void SetFont(const CanvasFont& font) override;
    void SetPenWidth(int width) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines joined, each ended by a newline.
    std::string Text() const;

private:
    void Record(std::string line);

    std::ostream* out_ = nullptr;
    int pageWidth_;
    int pageHeight_;
    std::vector<std::string> lines_;
};

} // namespace zm
