// The program's icon, drawn from the scalable icon that is installed with it.
#pragma once

#include <QIcon>

namespace zm::shell {

QIcon ProgramIcon();

} // namespace zm::shell
