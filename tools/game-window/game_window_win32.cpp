// game-window.exe: a stand-in for the golf game's window. It registers the
// game's window class "KORVAL" and shows an 800 by 600 client area with a
// picture of a hole, so Quib's overlays have something to follow without the
// game. Usage: game-window.exe [--pos X Y]  (outer top-left in screen pixels)
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <cstdlib>

#include "fairway_picture.h"
#include "win32/dib_win32.h"
#include "win32/unique_handle_win32.h"
#include "win32/window_class_win32.h"

namespace {

constexpr wchar_t kClassName[] = L"KORVAL";
constexpr wchar_t kTitle[] = L"KORVAL stand-in";
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
// There is no sizing frame and no maximize box, so the client area stays 800 by 600.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct Placement {
    bool given = false;
    int x = 0;
    int y = 0;
};

Placement ParsePlacement() {
    Placement placement;
    int argc = 0;
    // The argument array comes from CommandLineToArgvW and must be released with LocalFree. The
    // holder keeps it only for the length of this function.
    const quib::win32::UniqueLocalMemory<LPWSTR> args(::CommandLineToArgvW(::GetCommandLineW(), &argc));
    if (!args) return placement;
    LPWSTR* argv = args.get();
    // i + 2 < argc makes sure two values follow "--pos". The first "--pos" wins, and text that is
    // not a number reads as 0.
    for (int i = 1; i + 2 < argc; ++i) {
        if (std::wcscmp(argv[i], L"--pos") == 0) {
            placement.given = true;
            placement.x = static_cast<int>(std::wcstol(argv[i + 1], nullptr, 10));
            placement.y = static_cast<int>(std::wcstol(argv[i + 2], nullptr, 10));
            break;
        }
    }
    return placement;
}

// The window's one object: the picture, made once, drawn on every paint.
class GameWindow {
public:
    GameWindow() : picture_(quib::game_window::DrawFairway(kClientWidth, kClientHeight)) {}

    LRESULT OnWindowMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
        case WM_ERASEBKGND:
            // Skipping the erase stops the background from flashing before the picture is drawn
            // over the same area.
            return 1;  // the picture covers the whole client area
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(hwnd, msg, wp, lp);
        }
    }

private:
    void Paint(HWND hwnd) const {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        picture_.Draw(dc, 0, 0);
        // A negative height asks GDI for a 28-unit character height. The font is made again on
        // each paint.
        quib::win32::UniqueFont font(::CreateFontW(-28, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                   DEFAULT_PITCH | FF_SWISS, L"Arial"));
        // This is declared after font, so it is destroyed before the font at the end of Paint.
        quib::win32::SelectedObject selected(dc, font.get());
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(255, 255, 255));
        RECT banner{0, 24, picture_.Width(), 64};
        ::DrawTextW(dc, kTitle, -1, &banner, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        ::EndPaint(hwnd, &ps);
    }

    quib::win32::DibPicture picture_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // game must outlive the message loop. Its address is passed to CreateWindowExW as the creation
    // parameter.
    GameWindow game;
    quib::win32::RegisterObjectClass<GameWindow>(
        instance, kClassName, {.icon = ::LoadIconW(nullptr, IDI_APPLICATION)});

    // AdjustWindowRectEx widens the client rectangle by the caption and borders of kStyle, which
    // gives the outer size to ask for.
    RECT outer{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    const Placement placement = ParsePlacement();
    HWND hwnd = ::CreateWindowExW(0, kClassName, kTitle, kStyle, placement.given ? placement.x : CW_USEDEFAULT,
                                  placement.given ? placement.y : CW_USEDEFAULT, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance, &game);
    if (hwnd == nullptr) return 1;
    ::ShowWindow(hwnd, show);
    ::UpdateWindow(hwnd);

    MSG msg;
    // The loop ends when GetMessageW returns 0 for WM_QUIT or -1 for an error.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // After WM_QUIT this is the code passed to PostQuitMessage, which is 0.
    return static_cast<int>(msg.wParam);
}
