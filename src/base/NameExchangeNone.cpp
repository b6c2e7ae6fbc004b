// ExchangeNames where the system has no exchange of two names (the web
// edition): the callers take their way without it.
#include "base/NameExchange.h"

#include <cerrno>

namespace zm {

bool ExchangeNames(const std::string&, const std::string&) {
    errno = ENOSYS;
    return false;
}

} // namespace zm
