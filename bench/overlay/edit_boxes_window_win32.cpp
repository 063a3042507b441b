// edit-boxes-window.exe: the floor under Quib's start-up. A window the size
// of Quib's main window with only the 21 edit boxes a player sees there,
// empty, made the way Quib makes them (same manifest, classes, font and
// order), and nothing else: no labels, buttons, texts, settings or core.
// The start-up benchmark times it beside quib.exe and the stand-in game
// window, so what the boxes cost under this system stands apart from what
// Quib adds to them.
#include <windows.h>
#include <commctrl.h>

#include "app/main_form.h"
#include "base/twips.h"
#include "win32/screen_dc_win32.h"
#include "win32/ui_font_win32.h"
#include "win32/window_class_win32.h"

namespace {

constexpr const wchar_t* kClassName = L"QuibEditBoxes";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The window's owner, registered as Quib's main window registers its own.
struct EditBoxesWindow {
    LRESULT OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) {
            ::PostQuitMessage(0);
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace quib;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_HOTKEY_CLASS};
    ::InitCommonControlsEx(&controls);
    EditBoxesWindow owner;
    win32::RegisterObjectClass<EditBoxesWindow>(instance, kClassName,
                                                {.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});

    const win32::ScreenDc screen;
    const int twipsX = TwipsPerPixel(screen.Caps(LOGPIXELSX));
    const int twipsY = TwipsPerPixel(screen.Caps(LOGPIXELSY));
    auto px = [](int twips, int perPixel) { return TwipsToPixels(twips, perPixel); };
    RECT outer{0, 0, px(mainform::kClientWidthTwips, twipsX), px(mainform::kClientHeightTwips, twipsY)};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    HWND window = ::CreateWindowExW(0, kClassName, L"Quib", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                                    &owner);
    if (!window) return 1;
    const win32::UniqueFont font = win32::CreateUiFont(window);

    auto box = [&](const twips::Rect& r, DWORD style, DWORD exStyle, int id) {
        HWND child = ::CreateWindowExW(exStyle, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | style, px(r.left, twipsX),
                                       px(r.top, twipsY), px(Width(r), twipsX), px(Height(r), twipsY), window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (child) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    };
    for (int i = 0; i < mainform::kInputCount; ++i)
        box(mainform::InputBoxRect(i), WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
            mainform::BoxId(mainform::InputBoxAt(i)));
    for (int row = 0; row < mainform::kRowCount; ++row)
        box(mainform::ResultRowRect(row), ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 0,
            mainform::RowId(row));

    ::ShowWindow(window, show);
    ::UpdateWindow(window);
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
