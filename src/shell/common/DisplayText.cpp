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
        const int byte = c.isSurrogate() ? -1 : Cp1252ByteOf(c.unicode());
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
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
