// Holds Quib's two global hotkeys on the main window for its lifetime and
// releases them when it ends, so Caps Lock and F9 work normally again.
#pragma once

#include <windows.h>

#include <vector>

namespace quib::hotkey {

class HotkeyRegistration {
public:
    explicit HotkeyRegistration(HWND owner);
    ~HotkeyRegistration();
    HotkeyRegistration(const HotkeyRegistration&) = delete;
    HotkeyRegistration& operator=(const HotkeyRegistration&) = delete;

    // Ids of the keys another program already holds.
    const std::vector<int>& TakenIds() const { return taken_; }

private:
    HWND owner_;
    std::vector<int> registered_;
    std::vector<int> taken_;
};

}  // namespace quib::hotkey
