// The QApplication of the printing GUI tests: made first, before any widget
// or action of a test, unless the test program's main has made one already.
#pragma once

#include <QApplication>

#include <memory>

namespace zm::shell::printtest {

class WithApplication {
protected:
    WithApplication() {
        if (QApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[16] = "zm_shell_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

} // namespace zm::shell::printtest
