/*
 * Keeps each hotkey's current message id and whether it is registered, and switches the message id
 * between id and kSecondMessageId + id on each successful Change. Start registers under message
 * ids 0 and 1, and ReleaseAll unregisters whatever is held. IdOfMessage maps either message id
 * back to 0 or 1, but only while that hotkey is registered.
 */
#include "hotkey/hotkey_holder.h"

namespace quib::hotkey {
namespace {

// Alternates the message id: for id 1, current 1 gives 0x7F01, and current 0x7F01 gives 1.
int OtherMessageId(int id, int messageId) { return messageId == id ? kSecondMessageId + id : id; }

}  // namespace

std::vector<int> HotkeyHolder::Start(const std::array<std::optional<keys::Hotkey>, 2>& keys) {
    std::vector<int> taken;
    for (int id = 0; id < 2; ++id) {
        const auto slot = static_cast<std::size_t>(id);
        if (!keys[slot]) continue;
        registered_[slot] = system_.Register(id, *keys[slot]);
        if (!registered_[slot]) taken.push_back(id);
    }
    return taken;
}

bool HotkeyHolder::Change(int id, keys::Hotkey key) {
    if (id < 0 || id > 1) return false;
    const auto slot = static_cast<std::size_t>(id);
    const int next = OtherMessageId(id, messageId_[slot]);
    if (!system_.Register(next, key)) return false;
    if (registered_[slot]) system_.Unregister(messageId_[slot]);
    messageId_[slot] = next;
    registered_[slot] = true;
    return true;
}

void HotkeyHolder::ReleaseAll() {
    for (std::size_t id = 0; id < 2; ++id) {
        if (registered_[id]) system_.Unregister(messageId_[id]);
        registered_[id] = false;
    }
}

std::uint64_t HotkeyHolder::IdOfMessage(std::uint64_t messageId) const {
    for (std::size_t id = 0; id < 2; ++id)
        if (registered_[id] && messageId == static_cast<std::uint64_t>(messageId_[id])) return id;
    // A message id of an unregistered slot, or any other id, comes back unchanged.
    return messageId;
}

}  // namespace quib::hotkey
