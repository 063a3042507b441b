// The About box's system-information button over the real registry, file
// system and program start.
#pragma once

#include <windows.h>

#include "text/texts.h"

namespace quib::about {

// Looks the system-information viewer up in the registry (read only) and
// starts it without waiting; on any failure tells the player, in a message
// box owned by `owner`, that system information cannot be used now (in
// the language given).
void StartSysInfo(HWND owner, const text::Language& language);

}  // namespace quib::about
