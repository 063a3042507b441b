#include "options/hotkey_field_hook_win32.h"

#include <commctrl.h>

namespace quib::options {
namespace {

// The hook procedure has no context of its own; one field has the focus at
// a time.
HotkeyFieldHook* g_active = nullptr;

bool Down(int virtualKey) { return (::GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

bool HotkeyFieldHook::Install(HWND target, int fieldId) {
    Remove();
    hook_.reset(::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, ::GetModuleHandleW(nullptr), 0));
    if (!hook_) return false;
    target_ = target;
    fieldId_ = fieldId;
    keys_.Reset();
    g_active = this;
    return true;
}

void HotkeyFieldHook::Remove() {
    hook_.reset();
    if (g_active == this) g_active = nullptr;
}

LRESULT CALLBACK HotkeyFieldHook::KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_active && g_active->Handle(wParam, *reinterpret_cast<KBDLLHOOKSTRUCT*>(lParam)))
        return 1;  // taken: neither another program's registration nor the field sees it
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The modifiers held now are read from the key state: the hook sees each
// key before the system records it, so a modifier pressed earlier is there.
bool HotkeyFieldHook::Handle(WPARAM message, const KBDLLHOOKSTRUCT& key) {
    if (key.vkCode > 0xFF) return false;
    const auto virtualKey = static_cast<std::uint8_t>(key.vkCode);
    if (message == WM_KEYUP || message == WM_SYSKEYUP) return keys_.Released(virtualKey);
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return false;
    std::uint8_t modifiers = 0;
    if (Down(VK_SHIFT)) modifiers |= HOTKEYF_SHIFT;
    if (Down(VK_CONTROL)) modifiers |= HOTKEYF_CONTROL;
    if (Down(VK_MENU)) modifiers |= HOTKEYF_ALT;
    const std::optional<std::uint16_t> word = keys_.Pressed(virtualKey, modifiers, (key.flags & LLKHF_EXTENDED) != 0);
    if (!word) return false;
    ::PostMessageW(target_, kKeyTakenMessage, static_cast<WPARAM>(fieldId_), static_cast<LPARAM>(*word));
    return true;
}

}  // namespace quib::options
