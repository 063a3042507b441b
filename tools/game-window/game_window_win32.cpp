// game-window.exe: a stand-in for the golf game's window. It registers the
// game's window class "KORVAL" and shows an 800 by 600 client area with a
// picture of a hole, so Quib's overlays have something to follow without the
// game. Usage: game-window.exe [--pos X Y]  (outer top-left in screen pixels)
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <cstdlib>

#include "fairway_picture.h"
#include "win32/unique_handle.h"

namespace {

constexpr wchar_t kClassName[] = L"KORVAL";
constexpr wchar_t kTitle[] = L"KORVAL stand-in";
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct Placement {
    bool given = false;
    int x = 0;
    int y = 0;
};

Placement ParsePlacement() {
    Placement placement;
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr) return placement;
    for (int i = 1; i + 2 < argc; ++i) {
        if (std::wcscmp(argv[i], L"--pos") == 0) {
            placement.given = true;
            placement.x = static_cast<int>(std::wcstol(argv[i + 1], nullptr, 10));
            placement.y = static_cast<int>(std::wcstol(argv[i + 2], nullptr, 10));
            break;
        }
    }
    ::LocalFree(argv);
    return placement;
}

void Paint(HWND hwnd, const quib::game_window::Picture& picture) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height), 0, 0, 0,
                        static_cast<UINT>(picture.height), picture.pixels.data(), &info, DIB_RGB_COLORS);

    quib::win32::UniqueFont font(::CreateFontW(-28, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                               DEFAULT_PITCH | FF_SWISS, L"Arial"));
    quib::win32::SelectedObject selected(dc, font.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(255, 255, 255));
    RECT banner{0, 24, picture.width, 64};
    ::DrawTextW(dc, kTitle, -1, &banner, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the picture covers the whole client area
    case WM_PAINT: {
        const auto* picture =
            reinterpret_cast<const quib::game_window::Picture*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (picture != nullptr) {
            Paint(hwnd, *picture);
            return 0;
        }
        break;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const quib::game_window::Picture picture = quib::game_window::DrawFairway(kClientWidth, kClientHeight);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kClassName;
    if (::RegisterClassExW(&wc) == 0) return 1;

    RECT outer{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    const Placement placement = ParsePlacement();
    HWND hwnd = ::CreateWindowExW(0, kClassName, kTitle, kStyle, placement.given ? placement.x : CW_USEDEFAULT,
                                  placement.given ? placement.y : CW_USEDEFAULT, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance,
                                  const_cast<quib::game_window::Picture*>(&picture));
    if (hwnd == nullptr) return 1;
    ::ShowWindow(hwnd, show);
    ::UpdateWindow(hwnd);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
