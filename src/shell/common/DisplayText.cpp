// Text conversions between the pages and the toolkit, and CenterForm.
#include "shell/common/DisplayText.h"

#include "base/Encoding.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zm::shell {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the C1 code points of the same value.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString DisplayText(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Cp1252Bytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        bytes.push_back(c.isSurrogate() ? '?' : ToCp1252(c.unicode()));
    }
    return bytes;
}

std::string FileNameBytes(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QString FileNameText(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString LiteralCaption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

QPoint CenteredOrigin(QSize screen, QSize window) {
    // Integer division in C++ truncates toward zero, as the rule asks.
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize outer = window.frameGeometry().size();
    const QPoint origin = CenteredOrigin(screen->geometry().size(), outer);
    window.move(screen->geometry().topLeft() + origin);
}

void CenterOverParent(QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    if (parent == nullptr || !parent->isVisible()) {
        CenterForm(dialog);
        return;
    }
    const QRect over = parent->frameGeometry();
    dialog.move(over.topLeft() + CenteredOrigin(over.size(), dialog.frameGeometry().size()));
}

} // namespace zm::shell
