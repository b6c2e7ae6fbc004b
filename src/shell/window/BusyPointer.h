// The hourglass over the main window while a command works.
#pragma once

#include <QWidget>

namespace zm::shell {

// The window's mouse pointer shows the hourglass while a load reads the file
// (or the export writes), and the normal pointer again however it ends.
class BusyPointer {
public:
    explicit BusyPointer(QWidget& window) : window_(window) {}
    ~BusyPointer() { window_.unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& window_;
};

} // namespace zm::shell
