// The About box: a small modeless window owned by the main window with the
// golfer picture, the title, version, description and note, an OK button
// that closes it and a button that starts the system-information viewer.
#pragma once

#include <windows.h>

#include "text/texts.h"
#include "win32/dib_win32.h"
#include "win32/modeless_form_win32.h"
#include "win32/unique_handle_win32.h"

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

class AboutBox final : public win32::ModelessForm {
public:
    AboutBox(HINSTANCE instance, HWND beside, int twipsX, int twipsY, const text::Language& language);
    ~AboutBox() override;

    // Creates the window hidden, with its captions set, unless it exists.
    void Load() override;

    // The captions and the font of another language, at once when loaded.
    void SetLanguage(const text::Language& language);

    static constexpr const wchar_t* kClassName = L"QuibAbout";

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnUnloaded() override { titleFont_.reset(); }
    RECT StartRect() const override;
    void CreateControls();
    void ApplyFonts();
    void PaintPicture(const DRAWITEMSTRUCT& item) const;
    int ColumnLeft() const;  // left edge of the text column, in pixels

    const text::Language* language_;
    win32::UniqueFont titleFont_;
    win32::DibPicture picture_;  // drawn once; each load shows the same pixels
};

}  // namespace quib::about
