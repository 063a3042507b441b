// A key another program holds with RegisterHotKey never reaches a hotkey
// control: the registration takes it first. While a hotkey field has the
// focus, this low-level keyboard hook reads the keys before any
// registration does, takes the ones the field should show and tells its
// owner. It is installed only while a field has the focus, so the rest of
// the time no keystroke of the system passes through Quib.
#pragma once

#include <windows.h>

#include <cstdint>

#include "options/hotkey_field.h"
#include "win32/unique_handle_win32.h"

namespace quib::options {

class HotkeyFieldHook {
public:
    // Posted to `target` for each key taken: wParam the field's control id,
    // lParam the hotkey control word (virtual key, modifier flags above).
    static constexpr UINT kKeyTakenMessage = WM_APP + 18;

    HotkeyFieldHook() = default;
    ~HotkeyFieldHook() { Remove(); }
    HotkeyFieldHook(const HotkeyFieldHook&) = delete;
    HotkeyFieldHook& operator=(const HotkeyFieldHook&) = delete;

    // Reads the keys for the field (a control of `target`) from now on; false
    // when the system refuses the hook (the field then works as before).
    bool Install(HWND target, int fieldId);
    void Remove();
    bool Installed() const { return static_cast<bool>(hook_); }

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    bool Handle(WPARAM message, const KBDLLHOOKSTRUCT& key);

    win32::UniqueHook hook_;
    HWND target_ = nullptr;
    int fieldId_ = 0;
    HotkeyFieldKeys keys_;
};

}  // namespace quib::options
