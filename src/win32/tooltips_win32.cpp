#include "win32/tooltips_win32.h"

#include <commctrl.h>

#include <string>

#include "win32/screen_dc_win32.h"
#include "win32/text_win32.h"

namespace quib::win32 {
namespace {

// Wide enough for the longest line of any tip: lines break where the texts
// say, not where the window runs out.
constexpr int kMaxTipWidthAt96Dpi = 520;
// A tip with several lines takes a while to read.
constexpr int kShownMs = 30000;

}  // namespace

Tooltips::Tooltips(HINSTANCE instance, HWND parent, HFONT font) : parent_(parent) {
    // TTS_NOPREFIX: "&" is a character, not an accelerator mark.
    window_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                                    instance, nullptr));
    if (!window_) return;
    HWND tip = window_.get();
    if (font != nullptr) ::SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const ScreenDc dc(parent);
    // A maximum width also makes the control break lines at "\n".
    ::SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, ::MulDiv(kMaxTipWidthAt96Dpi, dc.Caps(LOGPIXELSX), 96));
    ::SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(kShownMs, 0));
}

void Tooltips::AddAll(std::span<const text::ControlTip> tips) {
    if (!window_) return;
    for (const text::ControlTip& tip : tips) {
        HWND control = ::GetDlgItem(parent_, tip.controlId);
        if (control == nullptr || tip.text.empty()) continue;
        // The control keeps a copy of the text.
        std::wstring text = Widen(tip.text);
        TTTOOLINFOW info{};
        info.cbSize = sizeof(info);
        // TTF_SUBCLASS: the tooltip watches the control's mouse messages
        // itself; TTF_IDISHWND: the tool is the whole control.
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = parent_;
        info.uId = reinterpret_cast<UINT_PTR>(control);
        info.lpszText = text.data();
        ::SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void Tooltips::Hide() {
    if (window_) ::SendMessageW(window_.get(), TTM_POP, 0, 0);
}

}  // namespace quib::win32
