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
#include "gdi_count_win32.h"
#include "counting_window_system.h"

namespace {

constexpr UINT kCountersMessage = WM_APP + 0xB1;

std::optional<quib::overlay::CountingWindowSystem> counting;
unsigned long long ticks = 0;

LRESULT CALLBACK CountersProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kCountersMessage) {
        if (wParam == 0) return static_cast<LRESULT>(counting ? counting->Calls() : 0);
        if (wParam == 1) return static_cast<LRESULT>(ticks);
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

    quib::RunOptions options;
    // Counted in the program rather than by a message hook: a hook would
    // add its own calls to the window system to every message.
    options.onFollowTick = [] { ++ticks; };
    options.wrapOverlayWindows = [](quib::overlay::OverlayWindowSystem& windows)
        -> quib::overlay::OverlayWindowSystem& {
        counting.emplace(windows);
        return *counting;
    };
    // --poll: the baseline, looking the game up every 10 ms whether it moves
    // or not, as Quib did before it followed the game by events.
    const wchar_t* commandLine = ::GetCommandLineW();
    if (std::wcsstr(commandLine, L" --poll") != nullptr)
        options.followPeriods = quib::overlay::FollowSchedule::kSteadyPolling;
    // --raise-topmost-only / --restack-through-band: raise with HWND_TOPMOST
    // alone, or by leaving the topmost band and entering it again, whatever
    // the program's default, so the two ways can be compared.
    if (std::wcsstr(commandLine, L" --raise-topmost-only") != nullptr) options.restackThroughTopmostBand = false;
    if (std::wcsstr(commandLine, L" --restack-through-band") != nullptr) options.restackThroughTopmostBand = true;
    // --raise-for-each-overlay: every overlay window asks for a raise when
    // the program's activation changes, as before the main window alone did.
    if (std::wcsstr(commandLine, L" --raise-for-each-overlay") != nullptr)
        options.raiseForEachOverlaysActivation = true;
    const int result = quib::RunQuib(instance, showCommand, std::move(options));
    if (counters) ::DestroyWindow(counters);
    return result;
}
