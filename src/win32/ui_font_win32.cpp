/*
 * Makes the windows' fonts (a 9-point font on the first installed Japanese face, the system
 * message font, a bold title font copied from another) and sets one font on a window and its
 * children; point sizes become pixel heights through the reference window's dots per inch.
 */
#include "win32/ui_font_win32.h"

#include "win32/screen_dc_win32.h"

namespace quib::win32 {
namespace {

// Returning 0 ends the enumeration at the first match, which is all FaceInstalled needs.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

BOOL CALLBACK SetChildFont(HWND child, LPARAM font) {
    ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    return TRUE;
}

bool FaceInstalled(HDC dc, const wchar_t* face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // lstrcpynW cuts a longer name to LF_FACESIZE characters with its terminator; DEFAULT_CHARSET
    // enumerates the face in every character set.
    lstrcpynW(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    ::EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

UniqueFont CreateUiFont(HWND reference) {
    const ScreenDc dc(reference);
    const int pixelsPerInch = dc.Caps(LOGPIXELSY);

    LOGFONTW font{};
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) font = metrics.lfMessageFont;

    static const wchar_t* const kJapaneseFaces[] = {L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI"};
    for (const wchar_t* face : kJapaneseFaces) {
        if (FaceInstalled(dc.get(), face)) {
            lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
            font.lfCharSet = DEFAULT_CHARSET;
            break;
        }
    }

    // A negative height asks for the character height: 9 points at 96 dpi is -MulDiv(9, 96, 72) =
    // -12 pixels, at 144 dpi -18.
    font.lfHeight = -::MulDiv(9, pixelsPerInch, 72);
    font.lfWidth = 0;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = FALSE;
    font.lfQuality = DEFAULT_QUALITY;
    return UniqueFont(::CreateFontIndirectW(&font));
}

UniqueFont CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return UniqueFont(nullptr);
    return UniqueFont(::CreateFontIndirectW(&metrics.lfMessageFont));
}

UniqueFont CreateFontFor(HWND reference, bool japaneseFace) {
    if (!japaneseFace) {
        // A message font that cannot be made falls back to the UI font.
        if (UniqueFont font = CreateMessageFont()) return font;
    }
    return CreateUiFont(reference);
}

UniqueFont CreateTitleFont(HWND reference, HFONT base, int points) {
    LOGFONTW font{};
    ::GetObjectW(base, sizeof(font), &font);
    // Only height and weight change; 14 points at 96 dpi gives -MulDiv(14, 96, 72) = -19, MulDiv
    // rounding 18.67 up.
    font.lfHeight = -::MulDiv(points, ScreenDc(reference).Caps(LOGPIXELSY), 72);
    font.lfWeight = FW_BOLD;
    return UniqueFont(::CreateFontIndirectW(&font));
}

void ApplyFont(HWND parent, HFONT font) {
    ::SendMessageW(parent, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::EnumChildWindows(parent, SetChildFont, reinterpret_cast<LPARAM>(font));
}

}  // namespace quib::win32
