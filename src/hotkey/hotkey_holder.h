// Which message id each of Quib's two hotkeys is registered under, and the
// order of the window system's calls when the player moves one to another
// key. The calls themselves go through HotkeySystem, so the same decisions
// run against the real window system and against a stand-in in the tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "keys/hotkey_key.h"

namespace quib::hotkey {

// The window system's side of a hotkey, for one window.
class HotkeySystem {
public:
    // False when the key is held already (by another program, or by this
    // window under another message id).
    virtual bool Register(int messageId, keys::Hotkey key) = 0;
    virtual void Unregister(int messageId) = 0;

protected:
    ~HotkeySystem() = default;
};

// The second message id of hotkey id 0 and 1: a new key is registered under
// the message id the old one is not using, so both can be held for a moment.
inline constexpr int kSecondMessageId = 0x7F00;

class HotkeyHolder {
public:
    explicit HotkeyHolder(HotkeySystem& system) : system_(system) {}

    // Registers id 0 and id 1 as the given keys under their own ids; an id
    // without a key is left unregistered. Returns the ids whose key was held
    // already.
    std::vector<int> Start(const std::array<std::optional<keys::Hotkey>, 2>& keys);

    // Moves the id to another key, or registers it when it has none. The new
    // key is taken first, under the id's other message id, and the old key
    // let go only then: when the new key is held already the old one stays
    // registered and nothing changes (false), and there is no moment
    // without a key.
    bool Change(int id, keys::Hotkey key);

    // Lets go of every key held.
    void ReleaseAll();

    // The hotkey id a WM_HOTKEY's message id stands for: id 0 and 1 come
    // under one of two message ids each; every other id is itself.
    std::uint64_t IdOfMessage(std::uint64_t messageId) const;

private:
    HotkeySystem& system_;
    std::array<bool, 2> registered_{};
    std::array<int, 2> messageId_{0, 1};  // what each id is registered under
};

}  // namespace quib::hotkey
