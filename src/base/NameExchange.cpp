// ExchangeNames on Linux: renameat2 with RENAME_EXCHANGE.
#include "base/NameExchange.h"

#include <cstdio>
#include <fcntl.h>

namespace zm {

bool ExchangeNames(const std::string& a, const std::string& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

} // namespace zm
