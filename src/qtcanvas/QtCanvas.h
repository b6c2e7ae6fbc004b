// The canvas on a QPainter: draws on any paged device, a QPrinter for a
// printer or a QPdfWriter for a PDF file, in device pixels of the printable
// area. "Arial" and "Courier New" are drawn with their metric-compatible
// Liberation fonts, so the layout keeps its widths.
#pragma once

#include "printing/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;
class QPdfWriter;

namespace zm {

// The resolution every report is printed at: the design page of 2336 x 3389
// units is then close to device pixels on A4.
inline constexpr int kPrintResolution = 300;

class QtCanvas final : public Canvas {
public:
    // `openFailure` is the message shown when the job cannot be opened.
    QtCanvas(QPagedPaintDevice& device, QString openFailure);
    ~QtCanvas() override;

    int PageWidth() const override;
    int PageHeight() const override;
    void BeginJob() override;
    void EndJob() override;
    void NewPage() override;
    void SetFont(const CanvasFont& font) override;
    void SetPenWidth(int width) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    // The font a canvas font is drawn with.
    static QFont ToQFont(const CanvasFont& font);

private:
    void ApplyState();

    QPagedPaintDevice& device_;
    QString openFailure_;
    QPainter painter_;
    QFont font_;
    int penWidth_ = 1;
};

// A PDF writer for A4 portrait at the print resolution, with margins that
// leave a printable area close to the design page.
void SetUpA4Pdf(QPdfWriter& writer);

// The messages of a job that cannot be opened.
QString PrinterOpenFailure(const QString& printerName);
QString PdfOpenFailure(const QString& fileName);

} // namespace zm
