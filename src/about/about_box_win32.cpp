#include "about/about_box_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "about/about_texts.h"
#include "about/golfer_picture.h"
#include "about/sysinfo_win32.h"
#include "win32/screen_dc_win32.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"
#include "win32/work_areas_win32.h"

namespace quib::about {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// Topmost: shown, it stays above the overlays, which are topmost too.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOPMOST;

// Layout in twips: the picture at its natural size in pixels on the left,
// the texts in a column on its right, a separator, and the two buttons at
// the column's right edge.
constexpr int kMargin = 120;
constexpr int kColumnGap = 240;  // between the picture and the column
constexpr int kColumnWidth = 3600;
constexpr int kButtonWidth = 1950;
constexpr int kButtonHeight = 420;

struct LabelPlace {
    int id;
    int top;
    int height;
};
constexpr LabelPlace kTitlePlace{kTitleId, 120, 480};
constexpr LabelPlace kVersionPlace{kVersionId, 660, 300};
constexpr LabelPlace kDescriptionPlace{kDescriptionId, 1080, 600};
constexpr LabelPlace kDisclaimerPlace{kDisclaimerId, 1800, 600};
constexpr int kSeparatorTop = 2640;
constexpr int kOkTop = 2880;
constexpr int kSysInfoTop = 3420;

// The title in a larger bold face of the same family.
constexpr int kTitlePoints = 14;

win32::UniqueFont CreateTitleFont(HWND reference, HFONT base) {
    LOGFONTW font{};
    ::GetObjectW(base, sizeof(font), &font);
    font.lfHeight = -::MulDiv(kTitlePoints, win32::ScreenDc(reference).Caps(LOGPIXELSY), 72);
    font.lfWeight = FW_BOLD;
    return win32::UniqueFont(::CreateFontIndirectW(&font));
}

}  // namespace

AboutBox::AboutBox(HINSTANCE instance, HWND beside, int twipsX, int twipsY)
    : ModelessForm(instance, beside, twipsX, twipsY), picture_(DrawGolfer()) {}

AboutBox::~AboutBox() { Unload(); }

int AboutBox::ColumnLeft() const { return PxX(kMargin) + picture_.Width() + PxX(kColumnGap); }

// Beside the main window on its monitor, like the options dialog: it
// belongs to Quib, not to the game in the middle of the screen.
RECT AboutBox::StartRect() const {
    const int clientHeight =
        std::max(PxY(kMargin) + picture_.Height() + PxY(kMargin), PxY(kSysInfoTop + kButtonHeight + kMargin));
    RECT outer{0, 0, ColumnLeft() + PxX(kColumnWidth + kMargin), clientHeight};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
    return win32::BesideWindow(beside_, {outer.right - outer.left, outer.bottom - outer.top});
}

void AboutBox::Load() {
    if (IsLoaded()) return;
    CreateFormWindow(kClassName, AboutCaption(), kStyle, kExStyle);
    if (!IsLoaded()) return;
    CreateControls();
    ApplyUiFont();
    titleFont_ = CreateTitleFont(window_, UiFont());
    ::SendMessageW(::GetDlgItem(window_, kTitleId), WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.get()), FALSE);
}

void AboutBox::CreateControls() {
    // Creation order is the tab order: OK first, so it has the focus.
    const int columnLeft = ColumnLeft();
    const int buttonLeft = columnLeft + PxX(kColumnWidth - kButtonWidth);
    CreateChild(WC_BUTTONW, kOkButton, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, buttonLeft, PxY(kOkTop), PxX(kButtonWidth),
                PxY(kButtonHeight), kOkButtonId);
    CreateChild(WC_BUTTONW, kSysInfoButton, WS_TABSTOP | BS_PUSHBUTTON, 0, buttonLeft, PxY(kSysInfoTop),
                PxX(kButtonWidth), PxY(kButtonHeight), kSysInfoButtonId);

    // The picture keeps its own size in pixels.
    CreateChild(WC_STATICW, "", SS_OWNERDRAW, 0, PxX(kMargin), PxY(kMargin), picture_.Width(), picture_.Height(), kPictureId);

    const auto label = [&](const LabelPlace& place, const std::string& text) {
        CreateChild(WC_STATICW, text, SS_LEFT | SS_NOPREFIX, 0, columnLeft, PxY(place.top), PxX(kColumnWidth),
                    PxY(place.height), place.id);
    };
    label(kTitlePlace, AboutTitle());
    label(kVersionPlace, VersionLabel());
    label(kDescriptionPlace, kDescription);
    label(kDisclaimerPlace, kDisclaimer);
    CreateChild(WC_STATICW, "", SS_ETCHEDHORZ, 0, columnLeft, PxY(kSeparatorTop), PxX(kColumnWidth), 2,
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
                Unload();
                return 0;
            }
            if (id == kSysInfoButtonId && code == BN_CLICKED) {
                // The message box runs its own message loop; this object
                // outlives it (the application frees it only after its own
                // loop ends), even if the window goes meanwhile.
                StartSysInfo(hwnd);
                return 0;
            }
            break;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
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
