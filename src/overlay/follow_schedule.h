// When the overlays follow the game window, and what each moment asks of them.
//
// The platform reports what happens: timer ticks, window events about the game
// (where the window system delivers them), the overlay switch, settings
// changes and reasons to put the overlays back on top. For each of these the
// schedule answers what to do with the overlays right now and how soon it
// wants the next timer tick. Events act in their own turn; the timer is the
// safety net for every event the window system does not deliver (under Wine
// only window creation and focus changes arrive from other programs, so there
// the timer does the following). The timer runs fast while the game is moving
// and slows down once it is still, because every wake-up of an idle program
// costs CPU.
//
// Pure: no window-system calls and no clock; times are monotonic milliseconds
// passed in by the caller.
#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"

namespace quib::overlay {

using Millis = std::int64_t;

// A window of the window system as an opaque number (its handle); 0 for none.
using WindowId = std::uintptr_t;

// The game window as the platform found it just now.
struct GameSighting {
    WindowId window = 0;    // 0: there is no game window
    Rect rect{};            // its outer rectangle in screen pixels
    bool visible = false;   // shown (a window never shown is not visible)
    bool minimized = false;

    friend bool operator==(const GameSighting&, const GameSighting&) = default;
};

// Window events about the game window, or a game window to be. All of them act
// at once and make the timer fast; only Foreground also raises the overlays.
enum class GameEvent : std::uint8_t {
    Moved,       // its place or size changed
    Shown,
    Hidden,
    Minimized,
    Restored,
    Destroyed,
    Created,     // a top-level window of the game's class was created
    Foreground,  // another window came to the foreground (or took the focus)
};

enum class OverlayAction : std::uint8_t {
    None,   // leave the overlays as they are
    Place,  // show the overlays placed from the game rectangle in the step
    Hide,   // hide all overlays
};

inline constexpr int kNoTimer = -1;

// The answer to one input.
struct FollowStep {
    OverlayAction action = OverlayAction::None;
    // The game rectangle the overlays are shown at (all zero without a game
    // window); meaningful while they are shown.
    Rect rect{};
    // Put the shown overlays back on top of every other window now, after
    // the placement of this step if there is one.
    bool raise = false;
    // The timer period from now on, in milliseconds, or kNoTimer when no tick
    // is needed. Re-arm the timer only when this differs from the period it
    // runs at: re-arming an unchanged period would only put the tick off.
    int timerMs = kNoTimer;

    friend bool operator==(const FollowStep&, const FollowStep&) = default;
};

class FollowSchedule {
public:
    // The timer: fast while the game changed within the last kFastForMs (a
    // drag is followed tick by tick), settling until kSettlingForMs after the
    // change (a player who has just moved or brought up the game often does
    // it again), idle once it has been still longer, and resting once it has
    // been still for a minute: that is how it stands for most of a game, and
    // under Wine every wake-up of an idle program costs about as much as a
    // whole tick, so fewer wake-ups is what saves CPU there. Without a game
    // window it is slower still: the window's creation is an event that
    // arrives everywhere (under Wine too) and makes the timer fast at once,
    // so the timer only stands in for a creation hook that could not be
    // installed.
    static constexpr int kFastPeriodMs = 10;
    static constexpr Millis kFastForMs = 500;
    static constexpr int kSettlingPeriodMs = 250;
    static constexpr Millis kSettlingForMs = 5000;
    static constexpr int kIdlePeriodMs = 1000;
    static constexpr Millis kIdleForMs = 60000;
    static constexpr int kRestingPeriodMs = 2000;
    static constexpr int kNoGamePeriodMs = 5000;

    // Putting the overlays back on top happens twice: at once and this much
    // later, when whatever came up above them has surely been stacked.
    static constexpr Millis kSecondRaiseAfterMs = 100;
    // A window that came up (the overlays, or a game window shown) may be
    // stacked on the display only later on a busy machine, and lie above
    // the overlays then: after such a coming up they are raised a last time
    // this much later.
    static constexpr Millis kLastRaiseAfterMs = 1000;

    // How fast the timer runs, by how long the game has been still.
    struct Periods {
        int fastMs = kFastPeriodMs;
        Millis fastForMs = kFastForMs;
        int settlingMs = kSettlingPeriodMs;
        Millis settlingForMs = kSettlingForMs;
        int idleMs = kIdlePeriodMs;
        Millis idleForMs = kIdleForMs;
        int restingMs = kRestingPeriodMs;
        int noGameMs = kNoGamePeriodMs;
    };

    // The overlays start switched off: begin with OnOverlaysOn or
    // OnOverlaysOff, as the switch stands.
    FollowSchedule() = default;
    explicit FollowSchedule(const Periods& periods) : periods_(periods) {}

    // The window to observe for a sighting: the game window last seen. While
    // it is still a valid window, observe it; when it is 0 or the window
    // system says the handle is no longer valid, look the game up by its
    // window class and report what that finds.
    WindowId GameToObserve() const { return game_.window; }

    // A timer tick, with the game observed during it.
    FollowStep OnTimer(Millis now, const GameSighting& seen);

    // A window event, with the game observed in the event's turn.
    FollowStep OnGameEvent(Millis now, GameEvent event, const GameSighting& seen);

    // The overlay switch: on places them now (with the game observed now),
    // off hides them and needs no timer until they are switched on again.
    FollowStep OnOverlaysOn(Millis now, const GameSighting& seen);
    FollowStep OnOverlaysOff(Millis now);

    // A setting that moves or restyles the overlays changed (or an overlay
    // window had to be created afresh): shown overlays are placed again now.
    FollowStep OnSettingsChanged(Millis now);

    // Something may have come above the overlays: this program became active
    // or inactive, it showed a window of its own, another topmost window
    // appeared. Shown overlays are raised now and kSecondRaiseAfterMs later;
    // a request while the second raise is pending starts over.
    FollowStep OnRaiseRequested(Millis now);

private:
    enum class Told : std::uint8_t { Nothing, Shown, Hidden };

    FollowStep Observe(Millis now, const GameSighting& sighting, bool placeAnyway, bool raise);
    OverlayAction Apply(bool placeAnyway);
    FollowStep Finish(Millis now, OverlayAction action, bool raise);
    int Period(Millis now) const;

    Periods periods_;
    bool on_ = false;
    bool seenAny_ = false;
    GameSighting game_{};  // the last sighting, all zero without a game window
    Millis lastChange_ = 0;
    Told told_ = Told::Nothing;
    Rect shownAt_{};
    std::optional<Millis> secondRaiseAt_;
    std::optional<Millis> lastRaiseAt_;
};

}  // namespace quib::overlay
