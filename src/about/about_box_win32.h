// The About box: a small modeless window owned by the main window with the
// golfer picture, the title, version, description and note, an OK button
// that closes it and a button that starts the system-information viewer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "win32/unique_handle.h"

namespace quib::about {

// Control identifiers.
inline constexpr int kPictureId = 2001;      // picIcon
inline constexpr int kTitleId = 2002;        // lblTitle
inline constexpr int kVersionId = 2003;      // lblVersion
inline constexpr int kDescriptionId = 2004;  // lblDescription
inline constexpr int kDisclaimerId = 2005;   // lblDisclaimer
inline constexpr int kSeparatorId = 2006;    // Line1
inline constexpr int kOkButtonId = IDOK;     // cmdOK: Enter presses it
inline constexpr int kSysInfoButtonId = 2008;  // cmdSysInfo

class AboutBox {
public:
    AboutBox(HINSTANCE instance, HWND owner, int twipsX, int twipsY);
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    // Creates the window hidden, with its captions set, unless it exists.
    void Load();
    // Destroys the window, as OK and the close box do; the next Show loads it afresh.
    void Unload();
    bool IsLoaded() const { return window_ != nullptr; }
    bool IsVisible() const;

    // The main window's About button: hides a visible box, otherwise loads it
    // if needed and shows it in front. True when it is shown now.
    bool Toggle();
    void Show();
    void Hide();

    HWND Handle() const { return window_; }

    static constexpr const wchar_t* kClassName = L"QuibAbout";

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND CreateChild(const wchar_t* cls, std::string_view text, DWORD style, int left, int top, int width,
                     int height, int id);
    void PaintPicture(const DRAWITEMSTRUCT& item) const;
    int PxX(int twips) const;
    int PxY(int twips) const;
    int ColumnLeft() const;  // left edge of the text column, in pixels
    RECT StartRect() const;

    HINSTANCE instance_;
    HWND owner_;
    int twipsX_;
    int twipsY_;
    HWND window_ = nullptr;  // owned: destroyed by Unload, OK, the close box or the owner
    win32::UniqueFont font_;
    bool placed_ = false;  // moved to its start place since it was loaded
    win32::UniqueFont titleFont_;
    HWND lastFocus_ = nullptr;  // the control that gets the focus back on activation
    std::vector<std::uint8_t> pictureBits_;  // top-down 32-bit BGRX rows
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
};

}  // namespace quib::about
