// One way for a C++ object to own a window: the window class's procedure
// finds the object through the window's user data, which the object's
// pointer is put in at WM_NCCREATE (passed as the creation parameter).
//
//   class Foo { LRESULT OnWindowMessage(HWND, UINT, WPARAM, LPARAM); ... };
//   RegisterObjectClass<Foo>(instance, L"FooClass", style...);
//   CreateWindowExW(..., L"FooClass", ..., instance, fooPointer);
//
// Messages before WM_NCCREATE (WM_GETMINMAXINFO) go to the class's static
// MessageBeforeCreate when it has one, else to DefWindowProc, as do those
// after WM_NCDESTROY; WM_NCDESTROY itself reaches the object last, so it can
// forget the handle.
#pragma once

#include <windows.h>

namespace quib::win32 {

template <typename Owner>
LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr) {
        if constexpr (requires { Owner::MessageBeforeCreate(window, message, wParam, lParam); })
            return Owner::MessageBeforeCreate(window, message, wParam, lParam);
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return owner->OnWindowMessage(window, message, wParam, lParam);
}

struct WindowClassLook {
    UINT style = 0;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

// Registers the class once per process; later calls find it registered.
template <typename Owner>
void RegisterObjectClass(HINSTANCE instance, const wchar_t* className, const WindowClassLook& look = {}) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (::GetClassInfoExW(instance, className, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.style = look.style;
    wc.lpfnWndProc = &ObjectWindowProc<Owner>;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = look.icon;
    wc.hIconSm = look.smallIcon;
    wc.hbrBackground = look.background;
    wc.lpszClassName = className;
    ::RegisterClassExW(&wc);
}

}  // namespace quib::win32
