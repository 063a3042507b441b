// quib-bench.exe [--poll] [--raise-topmost-only | --restack-through-band] [--raise-for-each-overlay]:
// quib.exe with its overlays' window-system calls, its timer ticks and the GDI
// objects its own code holds counted, for bench/overlay/overlay_bench.py. A
// hidden window of class "QuibBenchCounters" answers kCountersMessage:
// wParam 0 the calls so far, wParam 1 the ticks, wParam 2 the GDI objects
// held, wParam 0x100 + an OBJ_* type those of that type.
#include <windows.h>

#include <cwchar>
#include <optional>
#include <utility>

#include "app/application_win32.h"
#include "baselines_win32.h"
#include "counting_window_system.h"
#include "gdi_count_win32.h"

namespace {

constexpr UINT kCountersMessage = WM_APP + 0xB1;

// --poll: a lookup every 10 ms, still or not, as Quib did before it followed
// the game by events.
constexpr quib::overlay::FollowSchedule::Periods kSteadyPolling{
    .fastMs = quib::overlay::FollowSchedule::kFastPeriodMs,
    .fastForMs = 0,
    .settlingMs = quib::overlay::FollowSchedule::kFastPeriodMs,
    .settlingForMs = 0,
    .idleMs = quib::overlay::FollowSchedule::kFastPeriodMs,
    .idleForMs = 0,
    .restingMs = quib::overlay::FollowSchedule::kFastPeriodMs,
    .noGameMs = quib::overlay::FollowSchedule::kFastPeriodMs};

quib::bench::Baselines baselines;
std::optional<quib::bench::MainWindowWatch> mainWindow;
std::optional<quib::bench::BaselineOverlayWindows> baseline;
std::optional<quib::overlay::CountingWindowSystem> counting;

LRESULT CALLBACK CountersProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kCountersMessage) {
        if (wParam == 0) return static_cast<LRESULT>(counting ? counting->Calls() : 0);
        if (wParam == 1) return static_cast<LRESULT>(mainWindow ? mainWindow->Ticks() : 0);
        if (wParam == 2) return quib::bench::OwnGdiObjects();
        if (wParam > 0x100) return quib::bench::OwnGdiObjects(static_cast<DWORD>(wParam - 0x100));
        return 0;
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    quib::bench::CountOwnGdiObjects();
    WNDCLASSW wc{};
    wc.lpfnWndProc = CountersProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"QuibBenchCounters";
    ::RegisterClassW(&wc);
    HWND counters = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                                      nullptr);

    const wchar_t* commandLine = ::GetCommandLineW();
    const auto given = [&](const wchar_t* option) { return std::wcsstr(commandLine, option) != nullptr; };
    quib::ShellSetup setup;
    if (given(L" --poll")) setup.followPeriods = kSteadyPolling;
    // --raise-topmost-only / --restack-through-band: raise with HWND_TOPMOST
    // alone, as the program does, or by leaving the topmost band and
    // entering it again, so the two ways can be compared.
    baselines.restackThroughBand = given(L" --restack-through-band");
    // --raise-for-each-overlay: every overlay window asks for a raise when
    // the program's activation changes, as before the main window alone did.
    baselines.eachOverlayReportsActivation = given(L" --raise-for-each-overlay");
    // The overlays are made after the main window: it is watched from then on.
    setup.overlayWindows = [](quib::overlay::Win32OverlayWindows& windows) -> quib::overlay::OverlayWindowSystem& {
        mainWindow.emplace(baselines);
        mainWindow->Watch();
        baseline.emplace(windows, baselines, *mainWindow);
        counting.emplace(*baseline);
        return *counting;
    };
    const int result = quib::RunQuib(instance, showCommand, std::move(setup));
    if (counters) ::DestroyWindow(counters);
    return result;
}
