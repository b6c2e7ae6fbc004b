// The QPainter canvas and the PDF page set-up.
#include "qtcanvas/QtCanvas.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "qtcanvas/Messages.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPen>

#include <array>
#include <utility>

namespace zm {
namespace {

struct FontFamily {
    std::string_view name;
    const char* family;
    QFont::StyleHint hint;
    bool fixedPitch;
};

// The Windows fonts of the layout and the fonts with their metrics.
constexpr std::array<FontFamily, 2> kFamilies = {{
    {"Arial", "Liberation Sans", QFont::SansSerif, false},
    {"Courier New", "Liberation Mono", QFont::TypeWriter, true},
}};

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QtCanvas::QtCanvas(QPagedPaintDevice& device, QString openFailure)
    : device_(device), openFailure_(std::move(openFailure)) {}

QtCanvas::~QtCanvas() {
    if (painter_.isActive()) painter_.end();
}

int QtCanvas::PageWidth() const { return device_.width(); }
int QtCanvas::PageHeight() const { return device_.height(); }

void QtCanvas::BeginJob() {
    if (!painter_.begin(&device_)) throw UserError(openFailure_.toStdString());
    ApplyState();
}

void QtCanvas::EndJob() {
    // A document that was not handed over must not be reported as printing.
    if (painter_.isActive() && !painter_.end()) throw UserError(std::string(kJobNotFinished));
}

void QtCanvas::NewPage() {
    if (!device_.newPage()) throw UserError(std::string(kNoNewPage));
    // A new page starts with the painter's state as it was.
    ApplyState();
}

QFont QtCanvas::ToQFont(const CanvasFont& font) {
    QFont qfont;
    for (const auto& family : kFamilies) {
        if (family.name == font.Name) {
            qfont.setFamilies({QString::fromLatin1(family.family), ToQString(font.Name)});
            qfont.setStyleHint(family.hint);
            qfont.setFixedPitch(family.fixedPitch);
        }
    }
    if (qfont.families().isEmpty()) qfont.setFamily(ToQString(font.Name));
    qfont.setPointSize(font.Size);
    qfont.setBold(font.Style == FontStyle::Bold);
    // Exact widths, so that fixed-width fields line up on paper.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

void QtCanvas::SetFont(const CanvasFont& font) {
    font_ = ToQFont(font);
    if (painter_.isActive()) painter_.setFont(font_);
}

void QtCanvas::SetPenWidth(int width) {
    penWidth_ = width;
    if (painter_.isActive()) ApplyState();
}

void QtCanvas::ApplyState() {
    painter_.setFont(font_);
    QPen pen(Qt::black);
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::white);
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    // The point is the text's top-left corner; QPainter wants the baseline.
    const QFontMetrics metrics(painter_.font(), &device_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(Cp1252ToUtf8(text)));
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!painter_.isActive()) return;
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void SetUpA4Pdf(QPdfWriter& writer) {
    writer.setResolution(kPrintResolution);
    // 6 mm at the sides and 5 mm at top and bottom: 2337 x 3392 pixels at
    // 300 dpi, about the design page.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(17, 14, 17, 14), QPageLayout::Point));
}

QString PrinterOpenFailure(const QString& printerName) { return ToQString(kPrinterCannotBeOpened).arg(printerName); }

QString PdfOpenFailure(const QString& fileName) { return ToQString(kPdfCannotBeWritten).arg(fileName); }

} // namespace zm
