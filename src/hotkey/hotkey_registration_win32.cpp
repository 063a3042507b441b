#include "hotkey/hotkey_registration_win32.h"

#include "keys/hotkey_key.h"

namespace quib::hotkey {

// The portable start keys carry their own copies of Windows' numbers:
// checked here against the real headers.
static_assert(keys::kStartToggleOverlays.virtualKey == VK_CAPITAL && keys::kStartToggleOverlays.modifiers == 0);
static_assert(keys::kStartMeasureWind.virtualKey == VK_F9 && keys::kStartMeasureWind.modifiers == 0);
// The second message ids stay inside the range an application may use.
static_assert(kSecondMessageId + 1 <= 0xBFFF);

HotkeyRegistration::HotkeyRegistration(HWND owner, const std::array<std::optional<keys::Hotkey>, 2>& keys)
    : owner_(owner) {
    taken_ = holder_.Start(keys);
}

HotkeyRegistration::~HotkeyRegistration() { holder_.ReleaseAll(); }

bool HotkeyRegistration::Register(int messageId, keys::Hotkey key) {
    return ::RegisterHotKey(owner_, messageId, keys::RegisterHotKeyModifiers(key.modifiers), key.virtualKey) != 0;
}

void HotkeyRegistration::Unregister(int messageId) { ::UnregisterHotKey(owner_, messageId); }

}  // namespace quib::hotkey
