#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hotkey/hotkey_holder.h"

namespace quib::hotkey {
namespace {

constexpr keys::Hotkey kCaps{0x14, 0}, kF9{0x78, 0}, kF8{0x77, 0}, kF7{0x76, 0}, kCtrlF8{0x77, keys::kModCtrl};
constexpr int kSecond0 = kSecondMessageId, kSecond1 = kSecondMessageId + 1;

// The window system as one window sees it: a message id holds one key, a key
// is held once, and other programs may hold keys of their own.
class FakeSystem final : public HotkeySystem {
public:
    std::map<int, keys::Hotkey> own;  // message id -> key
    std::vector<keys::Hotkey> othersHold;
    std::vector<std::string> calls;

    bool Register(int messageId, keys::Hotkey key) override {
        const bool held = std::find(othersHold.begin(), othersHold.end(), key) != othersHold.end() ||
                          std::any_of(own.begin(), own.end(), [&](const auto& entry) { return entry.second == key; });
        const bool ok = !held && !own.contains(messageId);
        calls.push_back("register " + std::to_string(messageId) + (ok ? "" : " refused"));
        if (ok) own[messageId] = key;
        return ok;
    }
    void Unregister(int messageId) override {
        calls.push_back("unregister " + std::to_string(messageId));
        own.erase(messageId);
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

TEST(HotkeyHolder, StartRegistersEachKeyUnderItsIdAndReportsTheKeysHeldAlready) {
    struct Case {
        std::array<std::optional<keys::Hotkey>, 2> keys;
        std::vector<keys::Hotkey> othersHold;
        std::vector<int> taken;
        std::map<int, keys::Hotkey> own;
    };
    const Case cases[] = {
        {{kCaps, kF9}, {}, {}, {{0, kCaps}, {1, kF9}}},
        {{kCaps, kF9}, {kF9}, {1}, {{0, kCaps}}},
        {{kCaps, kF9}, {kCaps, kF9}, {0, 1}, {}},
        {{kF9, std::nullopt}, {}, {}, {{0, kF9}}},  // a key left out is neither held nor taken
        {{kF9, kF9}, {}, {1}, {{0, kF9}}},
    };
    for (const Case& c : cases) {
        FakeSystem system;
        system.othersHold = c.othersHold;
        HotkeyHolder holder(system);
        EXPECT_EQ(holder.Start(c.keys), c.taken);
        EXPECT_EQ(system.own, c.own);
    }
}

// Each change takes the new key under the id's other message id before the
// old key is let go; a refused key changes nothing. Every WM_HOTKEY message
// id maps back to the hotkey id it stands for.
TEST(HotkeyHolder, AChangeTakesTheNewKeyFirstAndTheMessageIdsMapBack) {
    struct Step {
        int id;
        keys::Hotkey key;
        bool changed;
        std::vector<std::string> calls;
        std::map<int, keys::Hotkey> own;
    };
    FakeSystem system;
    system.othersHold = {kF7};
    HotkeyHolder holder(system);
    holder.Start({kCaps, kF9});
    system.Take();
    const Step steps[] = {
        {0, kF8, true, {"register 32512", "unregister 0"}, {{1, kF9}, {kSecond0, kF8}}},
        {0, kCtrlF8, true, {"register 0", "unregister 32512"}, {{0, kCtrlF8}, {1, kF9}}},
        {0, kF7, false, {"register 32512 refused"}, {{0, kCtrlF8}, {1, kF9}}},
        {1, kF8, true, {"register 32513", "unregister 1"}, {{0, kCtrlF8}, {kSecond1, kF8}}},
        {1, kF9, true, {"register 1", "unregister 32513"}, {{0, kCtrlF8}, {1, kF9}}},
        {1, kCaps, true, {"register 32513", "unregister 1"}, {{0, kCtrlF8}, {kSecond1, kCaps}}},
        {2, kF8, false, {}, {{0, kCtrlF8}, {kSecond1, kCaps}}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(holder.Change(step.id, step.key), step.changed) << step.id << " " << step.key.virtualKey;
        EXPECT_EQ(system.Take(), step.calls) << step.id << " " << step.key.virtualKey;
        EXPECT_EQ(system.own, step.own) << step.id << " " << step.key.virtualKey;
        for (const auto& [messageId, key] : system.own)
            EXPECT_EQ(holder.IdOfMessage(static_cast<std::uint64_t>(messageId)),
                      static_cast<std::uint64_t>(messageId % kSecondMessageId))
                << messageId;
    }
    // Ids that are none of the two registrations stand for themselves.
    for (const std::uint64_t other :
         {std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{kSecond0}, std::uint64_t{1} << 32})
        EXPECT_EQ(holder.IdOfMessage(other), other);

    holder.ReleaseAll();
    EXPECT_EQ(system.Take(), (std::vector<std::string>{"unregister 0", "unregister 32513"}));
    EXPECT_TRUE(system.own.empty());
    holder.ReleaseAll();
    EXPECT_TRUE(system.Take().empty());
}

// An id another program held at start, or one left out, has no key to let go:
// a change only registers.
TEST(HotkeyHolder, AnIdWithoutAKeyIsRegisteredByAChange) {
    FakeSystem system;
    system.othersHold = {kCaps};
    HotkeyHolder holder(system);
    holder.Start({kCaps, std::nullopt});
    system.Take();
    EXPECT_EQ(holder.IdOfMessage(0), 0u);
    EXPECT_TRUE(holder.Change(1, kF8));
    EXPECT_TRUE(holder.Change(0, kF9));
    EXPECT_EQ(system.Take(), (std::vector<std::string>{"register 32513", "register 32512"}));
    EXPECT_EQ(holder.IdOfMessage(kSecond0), 0u);
    EXPECT_EQ(holder.IdOfMessage(kSecond1), 1u);
}

}  // namespace
}  // namespace quib::hotkey
