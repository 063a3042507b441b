#include "hotkey/hotkey_registration_win32.h"

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {

// The portable key table carries its own copies of Windows' numbers: checked
// here against the real headers.
static_assert(kHotkeys[0].virtualKey == VK_CAPITAL);
static_assert(kHotkeys[1].virtualKey == VK_F9);
static_assert(kHotkeys[0].modifiers == 0 && kHotkeys[1].modifiers == 0);

namespace {

// Held only while a new key is tried; never seen by the hotkey dispatch.
constexpr int kTrialId = 0x7F00;

}  // namespace

HotkeyRegistration::HotkeyRegistration(HWND owner, const std::array<HotkeyBindingKey, 2>& keys) : owner_(owner) {
    for (int id = 0; id < 2; ++id) {
        const HotkeyBindingKey& key = keys[static_cast<std::size_t>(id)];
        registered_[static_cast<std::size_t>(id)] = ::RegisterHotKey(owner_, id, key.modifiers, key.virtualKey) != 0;
        if (!registered_[static_cast<std::size_t>(id)]) taken_.push_back(id);
    }
}

HotkeyRegistration::~HotkeyRegistration() {
    for (int id = 0; id < 2; ++id)
        if (registered_[static_cast<std::size_t>(id)]) ::UnregisterHotKey(owner_, id);
}

bool HotkeyRegistration::Change(int id, HotkeyBindingKey key) {
    if (id < 0 || id > 1) return false;
    if (!::RegisterHotKey(owner_, kTrialId, key.modifiers, key.virtualKey)) return false;
    ::UnregisterHotKey(owner_, kTrialId);
    bool& registered = registered_[static_cast<std::size_t>(id)];
    if (registered) ::UnregisterHotKey(owner_, id);
    registered = ::RegisterHotKey(owner_, id, key.modifiers, key.virtualKey) != 0;
    return registered;
}

}  // namespace quib::hotkey
