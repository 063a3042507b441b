// Holds Quib's two global hotkeys on the main window for its lifetime and
// releases them when it ends, so the keys work normally again.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

namespace quib::hotkey {

// A key as RegisterHotKey takes it: virtual key and MOD_ flags.
struct HotkeyBindingKey {
    UINT virtualKey = 0;
    UINT modifiers = 0;
};

class HotkeyRegistration {
public:
    // Registers id 0 and id 1 as the given keys.
    HotkeyRegistration(HWND owner, const std::array<HotkeyBindingKey, 2>& keys);
    ~HotkeyRegistration();
    HotkeyRegistration(const HotkeyRegistration&) = delete;
    HotkeyRegistration& operator=(const HotkeyRegistration&) = delete;

    // Ids of the keys another program already held at start-up.
    const std::vector<int>& TakenIds() const { return taken_; }

    // Moves the id to another key. The new key is taken first, under a
    // spare id, so when another program holds it the old key stays
    // registered and nothing changes; false then.
    bool Change(int id, HotkeyBindingKey key);

private:
    HWND owner_;
    std::array<bool, 2> registered_{};
    std::vector<int> taken_;
};

}  // namespace quib::hotkey
