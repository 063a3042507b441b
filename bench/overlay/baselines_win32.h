// The baselines the benchmark sets beside this build, done around the shell
// instead of inside it: the program's windows are watched and its overlays
// told through a layer of the benchmark's own.
#pragma once

#include <windows.h>

#include <span>

#include "overlay/overlay_windows_win32.h"

namespace quib::bench {

struct Baselines {
    // Each overlay is raised by taking it out of the topmost band and putting
    // it back in (a lone topmost window under Wine keeps its place at a plain
    // HWND_TOPMOST), instead of by HWND_TOPMOST alone.
    bool restackThroughBand = false;
    // Each of the four overlay windows asks for a raise when this program's
    // activation changes, instead of the main window alone.
    bool eachOverlayReportsActivation = false;
};

// The main window of this thread, watched: the follow timer's ticks are
// counted, and with eachOverlayReportsActivation it hears of an activation
// change only when an overlay passes it on.
class MainWindowWatch {
public:
    explicit MainWindowWatch(const Baselines& baselines) : baselines_(baselines) {}
    MainWindowWatch(const MainWindowWatch&) = delete;
    MainWindowWatch& operator=(const MainWindowWatch&) = delete;

    // Finds the main window, once it exists; false while it does not.
    bool Watch();
    unsigned long long Ticks() const { return ticks_; }
    // Tells the main window of an activation change as if it had heard it.
    void PassOnActivation(WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

    Baselines baselines_;
    HWND main_ = nullptr;
    unsigned long long ticks_ = 0;
    bool passingOn_ = false;
};

// Between the overlay set and the Win32 overlay windows, the baselines'
// ways of raising and of hearing activation.
class BaselineOverlayWindows final : public overlay::OverlayWindowSystem {
public:
    BaselineOverlayWindows(overlay::Win32OverlayWindows& windows, const Baselines& baselines, MainWindowWatch& main)
        : windows_(windows), baselines_(baselines), main_(main) {}

    bool Create(OverlayId overlay, const Rect& box) override;
    void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) override {
        windows_.SetTransparency(overlay, adjust);
    }
    void Place(OverlayId overlay, const Rect& box, const overlay::WindowChange& change) override {
        windows_.Place(overlay, box, change);
    }
    void Hide(OverlayId overlay) override { windows_.Hide(overlay); }
    void Raise(std::span<const OverlayId> shown) override;

private:
    static LRESULT CALLBACK OverlayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

    overlay::Win32OverlayWindows& windows_;
    Baselines baselines_;
    MainWindowWatch& main_;
};

}  // namespace quib::bench
