#include "hotkey/hotkey_registration_win32.h"

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {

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
