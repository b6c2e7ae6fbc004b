// The QPainter canvas: the fonts the layout's Windows fonts are drawn with,
// the A4 PDF page, and a job that cannot be opened.
#include "qtcanvas/QtCanvas.h"

#include "base/UserError.h"
#include "print_application.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zm {
namespace {

class QtCanvasTest : public ::testing::Test, protected shell::printtest::WithApplication {};

TEST_F(QtCanvasTest, WindowsFontsResolveToTheirMetricCompatibleFonts) {
    const QFontInfo arial(QtCanvas::ToQFont({"Arial", 12, FontStyle::Bold}));
    EXPECT_EQ(arial.family(), "Liberation Sans");
    EXPECT_TRUE(arial.bold());
    EXPECT_EQ(arial.pointSize(), 12);
    const QFontInfo courier(QtCanvas::ToQFont({"Courier New", 12, FontStyle::Regular}));
    EXPECT_EQ(courier.family(), "Liberation Mono");
    // Body text lines up only in a fixed-pitch font.
    EXPECT_TRUE(courier.fixedPitch());
}

TEST_F(QtCanvasTest, A4PdfPageIsAboutTheDesignPage) {
    QTemporaryDir directory;
    QPdfWriter writer(directory.filePath(QStringLiteral("page.pdf")));
    SetUpA4Pdf(writer);
    QtCanvas canvas(writer, PdfOpenFailure(QStringLiteral("page.pdf")));
    EXPECT_EQ(canvas.PageWidth(), 2337);
    EXPECT_EQ(canvas.PageHeight(), 3392);
    canvas.BeginJob();
    canvas.SetFont({"Courier New", 12, FontStyle::Regular});
    canvas.SetPenWidth(3);
    canvas.Rectangle(10, 120, 2100, 200);
    canvas.TextOut(20, 140, "Gr\xfcnland");
    canvas.NewPage();
    canvas.EndJob();
    EXPECT_GT(QFileInfo(directory.filePath(QStringLiteral("page.pdf"))).size(), 0);
}

TEST_F(QtCanvasTest, AJobThatCannotBeOpenedThrowsItsMessage) {
    QPdfWriter writer(QStringLiteral("/proc/zm-no-such-folder/page.pdf"));
    SetUpA4Pdf(writer);
    QtCanvas canvas(writer, PdfOpenFailure(QStringLiteral("/proc/zm-no-such-folder/page.pdf")));
    try {
        canvas.BeginJob();
        FAIL() << "the job opened";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The PDF file /proc/zm-no-such-folder/page.pdf cannot be written.");
    }
    // Drawing on a job that never opened does nothing.
    canvas.TextOut(20, 140, "x");
    canvas.EndJob();
}

} // namespace
} // namespace zm
