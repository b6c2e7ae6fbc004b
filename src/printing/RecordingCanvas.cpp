// The recording canvas: canvas operations as lines of text.
#include "printing/RecordingCanvas.h"

#include "base/Encoding.h"
#include "base/JsonText.h"

#include <ostream>

namespace zm {

// Turns each canvas call into one line of text instead of drawing it. The drawing methods only
// format their arguments and pass the line to Record, which keeps it in lines_ or, when the canvas
// was given a stream, writes it there at once.
RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

// Only the stream's address is kept, so the stream must outlive the canvas.
RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight, std::ostream& out)
    : out_(&out), pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void RecordingCanvas::Record(std::string line) {
    if (out_ == nullptr) {
        lines_.push_back(std::move(line));
        return;
    }
    // Kept lines have no newline; Text adds it when it joins them.
    line += '\n';
    out_->write(line.data(), static_cast<std::streamsize>(line.size()));
}

void RecordingCanvas::BeginJob() { Record("begin"); }

void RecordingCanvas::EndJob() { Record("end"); }

void RecordingCanvas::NewPage() { Record("newpage"); }

void RecordingCanvas::SetFont(const CanvasFont& font) {
    Record("font " + font.Name + " " + std::to_string(font.Size) +
           (font.Style == FontStyle::Bold ? " bold" : " regular"));
}

void RecordingCanvas::SetPenWidth(int width) { Record("pen " + std::to_string(width)); }

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    // The text is decoded before it is quoted, so the escaping works on UTF-8. TextOut(20, 130,
    // "Stock") records: text 20 130 "Stock".
    Record("text " + std::to_string(x) + " " + std::to_string(y) + " " + JsonString(Cp1252ToUtf8(text)));
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record("rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2));
}

std::string RecordingCanvas::Text() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

} // namespace zm
