// Holds Quib's two global hotkeys on the main window for its lifetime and
// releases them when it ends, so the keys work normally again.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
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

    // Moves the id to another key, or registers it again when another
    // program held its key at start. The new key is taken first, under the
    // id's other message id, and the old key let go only then: when another
    // program holds the new key the old one stays registered and nothing
    // changes (false), and there is no moment without a key.
    bool Change(int id, HotkeyBindingKey key);

    // The hotkey id a WM_HOTKEY's message id stands for: id 0 and 1 come
    // under one of two message ids each; every other id is itself.
    std::uint64_t IdOfMessage(std::uint64_t messageId) const;

private:
    HWND owner_;
    std::array<bool, 2> registered_{};
    std::array<int, 2> messageId_{0, 1};  // what each id is registered under
    std::vector<int> taken_;
};

}  // namespace quib::hotkey
