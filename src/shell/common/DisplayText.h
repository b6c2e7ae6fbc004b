// Between the pages' Windows-1252 bytes and the toolkit's strings, and the
// window placement rule every window of the program uses.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace zm::shell {

// The program's own texts (the windows' captions and messages, UTF-8) as the
// toolkit shows them.
QString Text(const char* utf8);
QString Text(std::string_view utf8);

// Report text (Windows-1252 bytes) for display.
QString DisplayText(std::string_view cp1252);
// Text the user typed (the map memo's edits) back into Windows-1252 bytes; a
// character that code page lacks becomes "?".
std::string Cp1252Bytes(const QString& text);

// A file name as the file system holds it (bytes) and as the user reads it.
std::string FileNameBytes(const QString& fileName);
QString FileNameText(const std::string& bytes);

// A caption for a menu item or button that shows `text` literally: every "&"
// doubled, so that none becomes an access key.
QString LiteralCaption(const QString& text);

// CenterForm: the window's outer size centred on the screen, each division
// truncated toward zero (a window larger than the screen gets a negative edge).
QPoint CenteredOrigin(QSize screen, QSize window);
void CenterForm(QWidget& window);
// A dialog centred over its parent window while that window shows (so that it
// opens where the player looks); centred on the screen otherwise.
void CenterOverParent(QWidget& dialog);

} // namespace zm::shell
