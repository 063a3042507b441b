#include "hotkey/hotkey_registration_win32.h"

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {

// The portable key table carries its own copies of Windows' numbers: checked
// here against the real headers.
static_assert(kHotkeys[0].virtualKey == VK_CAPITAL);
static_assert(kHotkeys[1].virtualKey == VK_F9);
static_assert(kHotkeys[0].modifiers == 0 && kHotkeys[1].modifiers == 0);

HotkeyRegistration::HotkeyRegistration(HWND owner) : owner_(owner) {
    for (const HotkeyBinding& key : kHotkeys) {
        if (::RegisterHotKey(owner_, key.id, key.modifiers, key.virtualKey))
            registered_.push_back(key.id);
        else
            taken_.push_back(key.id);
    }
}

HotkeyRegistration::~HotkeyRegistration() {
    for (int id : registered_) ::UnregisterHotKey(owner_, id);
}

}  // namespace quib::hotkey
