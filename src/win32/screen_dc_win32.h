// The screen's device context for one scope: asked for, read, given back.
#pragma once

#include <windows.h>

namespace quib::win32 {

class ScreenDc {
public:
    explicit ScreenDc(HWND window = nullptr) : window_(window), dc_(::GetDC(window)) {}
    ~ScreenDc() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;

    HDC get() const { return dc_; }
    int Caps(int index) const { return dc_ ? ::GetDeviceCaps(dc_, index) : 0; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace quib::win32
