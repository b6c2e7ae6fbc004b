// The recording canvas: canvas operations as lines of text.
#include "printing/RecordingCanvas.h"

#include "base/Encoding.h"
#include "base/JsonText.h"

namespace zm {

RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void RecordingCanvas::BeginJob() { lines_.emplace_back("begin"); }

void RecordingCanvas::EndJob() { lines_.emplace_back("end"); }

void RecordingCanvas::NewPage() { lines_.emplace_back("newpage"); }

void RecordingCanvas::SetFont(const CanvasFont& font) {
    lines_.push_back("font " + font.Name + " " + std::to_string(font.Size) +
                     (font.Style == FontStyle::Bold ? " bold" : " regular"));
}

void RecordingCanvas::SetPenWidth(int width) { lines_.push_back("pen " + std::to_string(width)); }

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    lines_.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + JsonString(Cp1252ToUtf8(text)));
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    lines_.push_back("rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                     std::to_string(y2));
}

std::string RecordingCanvas::Text() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

} // namespace zm
