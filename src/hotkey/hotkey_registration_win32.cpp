#include "hotkey/hotkey_registration_win32.h"

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {

// The portable key table carries its own copies of Windows' numbers: checked
// here against the real headers.
static_assert(kHotkeys[0].virtualKey == VK_CAPITAL);
static_assert(kHotkeys[1].virtualKey == VK_F9);
static_assert(kHotkeys[0].modifiers == 0 && kHotkeys[1].modifiers == 0);
// The second message ids stay inside the range an application may use.
static_assert(kSecondMessageId + 1 <= 0xBFFF);

HotkeyRegistration::HotkeyRegistration(HWND owner, const std::array<std::optional<HotkeyBindingKey>, 2>& keys)
    : owner_(owner) {
    taken_ = holder_.Start(keys);
}

HotkeyRegistration::~HotkeyRegistration() { holder_.ReleaseAll(); }

bool HotkeyRegistration::Register(int messageId, HotkeyBindingKey key) {
    return ::RegisterHotKey(owner_, messageId, key.modifiers, key.virtualKey) != 0;
}

void HotkeyRegistration::Unregister(int messageId) { ::UnregisterHotKey(owner_, messageId); }

}  // namespace quib::hotkey
