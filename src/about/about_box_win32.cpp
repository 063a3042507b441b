/*
 * Builds and runs the About box as a modeless form. The constructor draws the golfer picture once;
 * Load creates the window and its controls and then applies the fonts, the title label getting its
 * own larger font kept in titleFont_. SetLanguage rewrites captions and fonts on a loaded window,
 * or only records the language otherwise. HandleMessage closes the box on OK, starts the
 * system-information viewer, paints the owner-drawn picture and hands everything else to
 * ModelessForm.
 */
#include "about/about_box_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "about/about_layout.h"
#include "about/about_texts.h"
#include "about/golfer_picture.h"
#include "about/sysinfo_win32.h"
#include "win32/screen_dc_win32.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"

namespace quib::about {
AboutBox::AboutBox(HINSTANCE instance, HWND beside, int twipsX, int twipsY, const text::Language& language)
    : ModelessForm(instance, beside, twipsX, twipsY), language_(&language), picture_(DrawGolfer()) {}

AboutBox::~AboutBox() { Unload(); }

// The text column starts right of the picture: the margin, the picture's own pixel width, then the
// gap.
int AboutBox::ColumnLeft() const { return PxX(kMargin) + picture_.Width() + PxX(kColumnGap); }

// Beside the main window on its monitor, like the options dialog: it
// belongs to Quib, not to the game in the middle of the screen.
RECT AboutBox::StartRect() const {
    // The client is as tall as the taller of two: the picture with a margin above and below, or
    // the buttons down to the system-information one plus a margin.
    const int clientHeight =
        std::max(PxY(kMargin) + picture_.Height() + PxY(kMargin), PxY(kSysInfoTop + kButtonHeight + kMargin));
    return BesideMainWindow(ColumnLeft() + PxX(kColumnWidth + kMargin), clientHeight);
}

void AboutBox::Load() {
    // A second Load while the window exists does nothing.
    if (IsLoaded()) return;
    CreateFormWindow(kClassName, AboutCaption(*language_));
    // If the window could not be made, no controls are created.
    if (!IsLoaded()) return;
    CreateControls();
    ApplyFonts();
}

void AboutBox::ApplyFonts() {
    // The Japanese face selects a different UI font.
    ApplyUiFont(language_->face == text::Face::Japanese);
    // The title font is derived from the UI font just applied, so it is rebuilt whenever that font
    // changes.
    win32::UniqueFont title = win32::CreateTitleFont(window_, UiFont(), kTitlePoints);
    ::SendMessageW(::GetDlgItem(window_, kTitleId), WM_SETFONT, reinterpret_cast<WPARAM>(title.get()), TRUE);
    // The old title font is released only after the label has been handed the new one, so the
    // label never holds a deleted font.
    titleFont_ = std::move(title);
}

void AboutBox::SetLanguage(const text::Language& language) {
    // Languages are compared by address: the same object means nothing to change.
    if (&language == language_) return;
    language_ = &language;
    // While unloaded only the pointer changes; the next Load reads it.
    if (!IsLoaded()) return;
    win32::SetTextUtf8(window_, AboutCaption(language));
    const auto write = [&](int id, text::Id caption) {
        win32::SetTextUtf8(::GetDlgItem(window_, id), text::Say(language, caption));
    };
    // The title and version labels are not rewritten: their texts are built without the language.
    write(kOkButtonId, kOkButton);
    write(kSysInfoButtonId, kSysInfoButton);
    write(kDescriptionId, kDescription);
    write(kDisclaimerId, kDisclaimer);
    // Fonts follow the captions, since the new language may need the other face.
    ApplyFonts();
}

void AboutBox::CreateControls() {
    // Creation order is the tab order: OK first, so it has the focus.
    const int columnLeft = ColumnLeft();
    const int buttonLeft = columnLeft + PxX(kColumnWidth - kButtonWidth);
    const text::Language& language = *language_;
    CreateChild(WC_BUTTONW, text::Say(language, kOkButton), WS_TABSTOP | BS_DEFPUSHBUTTON, 0, buttonLeft, PxY(kOkTop), PxX(kButtonWidth),
                PxY(kButtonHeight), kOkButtonId);
    CreateChild(WC_BUTTONW, text::Say(language, kSysInfoButton), WS_TABSTOP | BS_PUSHBUTTON, 0, buttonLeft, PxY(kSysInfoTop),
                PxX(kButtonWidth), PxY(kButtonHeight), kSysInfoButtonId);

    // The picture keeps its own size in pixels.
    CreateChild(WC_STATICW, "", SS_OWNERDRAW, 0, PxX(kMargin), PxY(kMargin), picture_.Width(), picture_.Height(), kPictureId);

    const auto label = [&](int id, const LabelPlace& place, std::string_view caption) {
        CreateChild(WC_STATICW, caption, SS_LEFT | SS_NOPREFIX, 0, columnLeft, PxY(place.top), PxX(kColumnWidth),
                    PxY(place.height), id);
    };
    label(kTitleId, kTitlePlace, AboutTitle());
    label(kVersionId, kVersionPlace, VersionLabel());
    label(kDescriptionId, kDescriptionPlace, text::Say(language, kDescription));
    label(kDisclaimerId, kDisclaimerPlace, text::Say(language, kDisclaimer));
    // The separator's height is a fixed pixel count, not converted from twips.
    CreateChild(WC_STATICW, "", SS_ETCHEDHORZ, 0, columnLeft, PxY(kSeparatorTop), PxX(kColumnWidth), kSeparatorPixels,
                kSeparatorId);
}

void AboutBox::PaintPicture(const DRAWITEMSTRUCT& item) const {
    picture_.Draw(item.hDC, item.rcItem.left, item.rcItem.top);
}

LRESULT AboutBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = window_;
    switch (msg) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (id == kOkButtonId && code == BN_CLICKED) {
                // OK unloads the window only; the object remains, and a later Load builds the
                // window again.
                Unload();
                return 0;
            }
            if (id == kSysInfoButtonId && code == BN_CLICKED) {
                // The message box runs its own message loop; this object
                // outlives it (the application frees it only after its own
                // loop ends), even if the window goes meanwhile.
                StartSysInfo(hwnd, *language_);
                return 0;
            }
            break;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // Only the picture is owner-drawn; any other WM_DRAWITEM goes on to the base form.
            if (item.CtlID == static_cast<UINT>(kPictureId)) {
                PaintPicture(item);
                return TRUE;
            }
            break;
        }
        default:
            break;
    }
    return ModelessForm::HandleMessage(msg, wParam, lParam);
}

}  // namespace quib::about
