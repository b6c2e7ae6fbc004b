// The printer canvas the reports draw on: the printable page in device pixels,
// the print job, pages, font, pen, text and rectangles. The desktop program and
// the PDF export draw on a QPainter behind it, the tests on a recording canvas.
#pragma once

#include <string>
#include <string_view>

namespace zm {

enum class FontStyle { Regular, Bold };

struct CanvasFont {
    std::string Name;
    int Size = 12; // points
    FontStyle Style = FontStyle::Regular;

    bool operator==(const CanvasFont&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The printable area, in device pixels, as the printer reports it now.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // Opens the print job; throws UserError with the message the user is shown
    // when the job cannot be opened (no printer, a file that cannot be written).
    virtual void BeginJob() = 0;
    // Hands the document over (to the spooler, or closes the file).
    virtual void EndJob() = 0;
    // Throws UserError when the device cannot start a new page.
    virtual void NewPage() = 0;

    virtual void SetFont(const CanvasFont& font) = 0;
    virtual void SetPenWidth(int width) = 0;
    // The text's top-left corner at (x, y); the text is Windows-1252.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The outline in the current pen, the inside filled white.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
};

} // namespace zm
