#include "hotkey/hotkey_registration_win32.h"

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {

// The portable key table carries its own copies of Windows' numbers: checked
// here against the real headers.
static_assert(kHotkeys[0].virtualKey == VK_CAPITAL);
static_assert(kHotkeys[1].virtualKey == VK_F9);
static_assert(kHotkeys[0].modifiers == 0 && kHotkeys[1].modifiers == 0);

namespace {

// The second message id of hotkey id 0 and 1: a new key is registered under
// the message id the old one is not using, so both can be held for a moment.
constexpr int kSecondMessageId = 0x7F00;

int OtherMessageId(int id, int messageId) { return messageId == id ? kSecondMessageId + id : id; }

}  // namespace

HotkeyRegistration::HotkeyRegistration(HWND owner, const std::array<HotkeyBindingKey, 2>& keys) : owner_(owner) {
    for (int id = 0; id < 2; ++id) {
        const HotkeyBindingKey& key = keys[static_cast<std::size_t>(id)];
        registered_[static_cast<std::size_t>(id)] = ::RegisterHotKey(owner_, id, key.modifiers, key.virtualKey) != 0;
        if (!registered_[static_cast<std::size_t>(id)]) taken_.push_back(id);
    }
}

HotkeyRegistration::~HotkeyRegistration() {
    for (std::size_t id = 0; id < 2; ++id)
        if (registered_[id]) ::UnregisterHotKey(owner_, messageId_[id]);
}

bool HotkeyRegistration::Change(int id, HotkeyBindingKey key) {
    if (id < 0 || id > 1) return false;
    const auto slot = static_cast<std::size_t>(id);
    const int next = OtherMessageId(id, messageId_[slot]);
    if (!::RegisterHotKey(owner_, next, key.modifiers, key.virtualKey)) return false;
    if (registered_[slot]) ::UnregisterHotKey(owner_, messageId_[slot]);
    messageId_[slot] = next;
    registered_[slot] = true;
    return true;
}

std::uint64_t HotkeyRegistration::IdOfMessage(std::uint64_t messageId) const {
    for (std::size_t id = 0; id < 2; ++id)
        if (registered_[id] && messageId == static_cast<std::uint64_t>(messageId_[id])) return id;
    return messageId;
}

}  // namespace quib::hotkey
