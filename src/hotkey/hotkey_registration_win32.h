// Holds Quib's two global hotkeys on the main window for its lifetime and
// releases them when it ends, so the keys work normally again.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hotkey/hotkey_holder.h"

namespace quib::hotkey {

class HotkeyRegistration final : private HotkeySystem {
public:
    // Registers id 0 and id 1 as the given keys; an id without a key is not
    // registered.
    HotkeyRegistration(HWND owner, const std::array<std::optional<keys::Hotkey>, 2>& keys);
    ~HotkeyRegistration();
    HotkeyRegistration(const HotkeyRegistration&) = delete;
    HotkeyRegistration& operator=(const HotkeyRegistration&) = delete;

    // Ids of the keys another program already held at start-up.
    const std::vector<int>& TakenIds() const { return taken_; }

    // See HotkeyHolder::Change.
    bool Change(int id, keys::Hotkey key) { return holder_.Change(id, key); }

    // See HotkeyHolder::IdOfMessage.
    std::uint64_t IdOfMessage(std::uint64_t messageId) const { return holder_.IdOfMessage(messageId); }

private:
    bool Register(int messageId, keys::Hotkey key) override;
    void Unregister(int messageId) override;

    HWND owner_;
    HotkeyHolder holder_{*this};
    std::vector<int> taken_;
};

}  // namespace quib::hotkey
