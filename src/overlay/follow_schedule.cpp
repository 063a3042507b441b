#include "overlay/follow_schedule.h"

#include <algorithm>

namespace quib::overlay {
namespace {

// Without a game window nothing else of a sighting means anything.
GameSighting Normalised(const GameSighting& seen) { return seen.window == 0 ? GameSighting{} : seen; }

bool GameShown(const GameSighting& game) { return game.window != 0 && game.visible && !game.minimized; }

}  // namespace

FollowStep FollowSchedule::OnTimer(Millis now, const GameSighting& seen) {
    if (!on_) return {};
    return Observe(now, seen, false, false);
}

FollowStep FollowSchedule::OnGameEvent(Millis now, GameEvent event, const GameSighting& seen) {
    if (!on_) return {};
    // An event is a change even when the sighting shows none yet (a window
    // created but not shown, a move the rectangle does not show yet): the
    // timer goes fast to catch what follows.
    lastChange_ = now;
    return Observe(now, seen, false, event == GameEvent::Foreground);
}

FollowStep FollowSchedule::OnOverlaysOn(Millis now, const GameSighting& seen) {
    on_ = true;
    return Observe(now, seen, true, false);
}

FollowStep FollowSchedule::OnOverlaysOff(Millis now) {
    on_ = false;
    const OverlayAction action = told_ == Told::Hidden ? OverlayAction::None : OverlayAction::Hide;
    told_ = Told::Hidden;
    return Finish(now, action, false);
}

FollowStep FollowSchedule::OnSettingsChanged(Millis now) {
    if (!on_) return {};
    return Finish(now, Apply(true), false);
}

FollowStep FollowSchedule::OnRaiseRequested(Millis now) {
    if (!on_) return {};
    return Finish(now, OverlayAction::None, true);
}

FollowStep FollowSchedule::Observe(Millis now, const GameSighting& sighting, bool placeAnyway, bool raise) {
    const GameSighting seen = Normalised(sighting);
    // A game window that comes up (the first one seen, another one, or this
    // one shown or restored again) may be stacked above the overlays once
    // its window is mapped, a moment after it is reported visible.
    const bool cameUp = GameShown(seen) && !(seenAny_ && GameShown(game_) && game_.window == seen.window);
    if (!seenAny_ || seen != game_) lastChange_ = now;
    seenAny_ = true;
    game_ = seen;
    const bool wereShown = told_ == Told::Shown;
    const OverlayAction action = Apply(placeAnyway);
    // Overlays that come up are on top by being shown, but the window
    // system may still put one of them back above another topmost window a
    // moment later (seen under Wine after start-up and after the switch):
    // they are raised once more then.
    const bool overlaysCameUp = !wereShown && told_ == Told::Shown;
    if (overlaysCameUp) secondRaiseAt_ = now + kSecondRaiseAfterMs;
    if (overlaysCameUp || cameUp) lastRaiseAt_ = now + kLastRaiseAfterMs;
    return Finish(now, action, raise || cameUp);
}

// Without a game window the overlays stand where an all-zero rectangle puts
// them; a game window that is hidden, minimized or was never shown has none.
OverlayAction FollowSchedule::Apply(bool placeAnyway) {
    const bool show = game_.window == 0 || GameShown(game_);
    if (show) {
        if (!placeAnyway && told_ == Told::Shown && shownAt_ == game_.rect) return OverlayAction::None;
        told_ = Told::Shown;
        shownAt_ = game_.rect;
        return OverlayAction::Place;
    }
    if (told_ == Told::Hidden) return OverlayAction::None;
    told_ = Told::Hidden;
    return OverlayAction::Hide;
}

FollowStep FollowSchedule::Finish(Millis now, OverlayAction action, bool raise) {
    FollowStep step;
    step.action = action;
    if (raise) secondRaiseAt_ = now + kSecondRaiseAfterMs;
    for (std::optional<Millis>* due : {&secondRaiseAt_, &lastRaiseAt_}) {
        if (*due && now >= **due) {
            raise = true;
            due->reset();
        }
    }
    // Hidden overlays come up on top when they are shown again.
    if (told_ != Told::Shown) {
        raise = false;
        secondRaiseAt_.reset();
        lastRaiseAt_.reset();
    } else {
        step.rect = shownAt_;
    }
    step.raise = raise;
    if (on_) {
        step.timerMs = Period(now);
        for (const std::optional<Millis>& due : {secondRaiseAt_, lastRaiseAt_})
            if (due) step.timerMs = static_cast<int>(std::min<Millis>(step.timerMs, *due - now));
    }
    return step;
}

int FollowSchedule::Period(Millis now) const {
    const Millis still = now - lastChange_;
    if (still < periods_.fastForMs) return periods_.fastMs;
    if (still < periods_.settlingForMs) return periods_.settlingMs;
    if (game_.window == 0) return periods_.noGameMs;
    return still < periods_.idleForMs ? periods_.idleMs : periods_.restingMs;
}

}  // namespace quib::overlay
