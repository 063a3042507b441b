#include "app/main_window_win32.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "app/main_form_tips.h"
#include "places/window_places.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"
#include "win32/window_class_win32.h"
#include "win32/work_areas_win32.h"

namespace quib {
namespace {

constexpr UINT_PTR kSaveTimerId = 2;
// No number needs more; a paste of a whole file would make the box crawl.
constexpr WPARAM kInputLimit = 64;
constexpr UINT kOverlayLostMessage = WM_APP + 1;
// Posted when an input box loses the focus: by the time it arrives the focus
// has landed, in the next box or outside them.
constexpr UINT kFocusLandedMessage = WM_APP + 2;
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, MainWindowEvents& events, int twipsX, int twipsY,
                       const text::Language& language, std::optional<POINT> corner)
    : instance_(instance),
      events_(events),
      twipsX_(twipsX),
      twipsY_(twipsY),
      language_(&language),
      overlayTimer_(kOverlayTimerId),
      saveTimer_(kSaveTimerId) {
    // The 16-pixel picture of the icon for the caption and the taskbar; the
    // class keeps it until the destructor takes the class away. Without it
    // the system shrinks the large one.
    smallIcon_.reset(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0)));
    win32::RegisterObjectClass<MainWindow>(instance, kClassName,
                                           {.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                            .icon = ::LoadIconW(instance, MAKEINTRESOURCEW(1)),  // shared
                                            .smallIcon = smallIcon_.get()});

    RECT outer{0, 0, PxX(mainform::kClientWidthTwips), PxY(mainform::kClientHeightTwips)};
    ::AdjustWindowRectEx(&outer, kMainStyle, FALSE, 0);
    const std::wstring caption = win32::Widen(text::Say(language, mainform::kCaption));
    // The window procedure takes ownership of the handle at WM_NCCREATE.
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    if (corner) {
        // A monitor unplugged or a resolution lowered since the last run
        // must not leave the caption bar or a button out of reach.
        const std::vector<Rect> workAreas = win32::WorkAreas();
        const std::optional<Point> reachable =
            places::ReachableCorner({corner->x, corner->y}, {width, height}, workAreas);
        corner.reset();
        if (reachable) corner = POINT{reachable->x, reachable->y};
    }
    HWND hwnd = ::CreateWindowExW(0, kClassName, caption.c_str(), kMainStyle, corner ? corner->x : CW_USEDEFAULT,
                                  corner ? corner->y : CW_USEDEFAULT, width, height, nullptr, nullptr, instance,
                                  this);
    if (hwnd == nullptr) return;

    // The font first, so each control is made with it: giving it to all of
    // them afterwards would lay out and invalidate every control twice.
    font_ = win32::CreateFontFor(hwnd, language.face == text::Face::Japanese);
    CreateControls();
}

// The class goes before its small icon does, so no window of it can show a
// destroyed icon.
MainWindow::~MainWindow() {
    overlayTimer_.Stop();
    saveTimer_.Stop();
    window_.reset();
    ::UnregisterClassW(kClassName, instance_);
}

HWND MainWindow::CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle,
                             const twips::Rect& r, int id) {
    const std::wstring wide = win32::Widen(text);
    HWND child = ::CreateWindowExW(exStyle, cls, wide.c_str(), WS_CHILD | WS_VISIBLE | style, PxX(r.left),
                                   PxY(r.top), PxX(Width(r)), PxY(Height(r)), window_.get(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    // No redraw: the window is not shown yet and paints everything then.
    if (child) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    return child;
}

void MainWindow::CreateControls() {
    // Creation order is the tab order: the seven boxes first, then the buttons.
    for (int i = 0; i < mainform::kInputCount; ++i) {
        inputBoxes_[i] = CreateChild(WC_EDITW, "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                     mainform::InputBoxRect(i), mainform::BoxId(mainform::InputBoxAt(i)));
        ::SendMessageW(inputBoxes_[i], EM_SETLIMITTEXT, kInputLimit, 0);
    }
    const text::Language& language = *language_;
    for (const mainform::MainButton button : {mainform::MainButton::Options, mainform::MainButton::About}) {
        const mainform::ButtonPlace& place = mainform::PlaceOf(button);
        CreateChild(WC_BUTTONW, text::Say(language, place.caption), WS_TABSTOP | BS_PUSHBUTTON, 0, place.rect,
                    mainform::ButtonId(button));
    }
    for (int i = 0; i < mainform::kInputCount; ++i) {
        const mainform::InputRow& row = mainform::kInputRows[i];
        CreateChild(WC_STATICW, text::Say(language, row.label), SS_LEFT, 0, mainform::InputLabelRect(i),
                    mainform::kFirstLabelId - 1 + row.labelNumber);
    }
    // Result rows: read-only, so a player can still select and copy them.
    for (int row = 0; row < mainform::kRowCount; ++row) {
        rowBoxes_[row] = CreateChild(WC_EDITW, "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 0,
                                     mainform::ResultRowRect(row), mainform::RowId(row));
    }
    diagnosticBox_ = CreateChild(WC_EDITW, mainform::kDiagnosticStartText, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                 mainform::kDiagnosticRect, mainform::kDiagnosticId);
}

std::string MainWindow::Text(mainform::InputBox box) const { return win32::GetTextUtf8(Box(box)); }

// The box reports the change at once, inside the call: the owner decided the
// text and must not hear it back as an edit.
void MainWindow::Write(HWND box, std::string_view utf8) {
    writing_ = true;
    win32::SetTextUtf8(box, utf8);
    writing_ = false;
}

void MainWindow::SetText(mainform::InputBox box, std::string_view utf8) { Write(Box(box), utf8); }

void MainWindow::SetDiagnostic(std::string_view utf8) { Write(diagnosticBox_, utf8); }

void MainWindow::SetRows(const std::array<std::string, mainform::kRowCount>& rows) {
    for (int row = 0; row < mainform::kRowCount; ++row) {
        if (rows[row] == rowsShown_[row]) continue;
        rowsShown_[row] = rows[row];
        Write(rowBoxes_[row], rows[row]);
    }
}

void MainWindow::HideTip() {
    if (tips_) tips_->Hide();
}

void MainWindow::Show(int showCommand) {
    ::ShowWindow(window_.get(), showCommand);
    ::UpdateWindow(window_.get());
    // The tips are no part of the first picture: made once it is on the
    // screen, still before the first message, so no hover can come sooner.
    if (!tips_ && window_) AddTips();
}

void MainWindow::AddTips() {
    tips_.emplace(instance_, window_.get(), font_.get());
    tips_->AddAll(mainform::MainTips(*language_));
}

// The same controls in their places, each with the text and the font of
// the language; a tip shown goes, and the next one speaks the language.
void MainWindow::SetLanguage(const text::Language& language) {
    if (&language == language_ || !window_) return;
    language_ = &language;
    HWND hwnd = window_.get();
    win32::UniqueFont font = win32::CreateFontFor(hwnd, language.face == text::Face::Japanese);
    win32::ApplyFont(hwnd, font.get());
    win32::SetTextUtf8(hwnd, text::Say(language, mainform::kCaption));
    for (const mainform::MainButton button : {mainform::MainButton::Options, mainform::MainButton::About})
        win32::SetTextUtf8(::GetDlgItem(hwnd, mainform::ButtonId(button)),
                           text::Say(language, mainform::PlaceOf(button).caption));
    for (const mainform::InputRow& row : mainform::kInputRows)
        win32::SetTextUtf8(::GetDlgItem(hwnd, mainform::kFirstLabelId - 1 + row.labelNumber),
                           text::Say(language, row.label));
    const bool hadTips = tips_.has_value();
    tips_.reset();
    font_ = std::move(font);
    if (hadTips) AddTips();
}

// A timer the window system refuses (it has run out of them) leaves the
// timer stopped; the next event that sets the period asks again, and until
// then the overlays follow the game by its window events alone.
void MainWindow::SetTimerPeriod(int periodMs) {
    if (!window_) return;
    const UINT period = periodMs > 0 ? static_cast<UINT>(periodMs) : 0;
    if (period == overlayTimer_.PeriodMs()) return;
    if (period == 0)
        overlayTimer_.Stop();
    else
        overlayTimer_.Start(window_.get(), period);
}

// A refused save timer loses nothing: the changes it would have written go
// with the next change's write, or at the latest with the one at exit.
void MainWindow::SetSaveTimer(int delayMs) {
    if (!window_) return;
    if (delayMs > 0)
        saveTimer_.Start(window_.get(), static_cast<UINT>(delayMs));
    else
        saveTimer_.Stop();
}

std::optional<POINT> MainWindow::RestingCorner() const {
    if (!window_ || ::IsIconic(window_.get()) || ::IsZoomed(window_.get())) return std::nullopt;
    RECT r{};
    if (!::GetWindowRect(window_.get(), &r)) return std::nullopt;
    return POINT{r.left, r.top};
}

void MainWindow::PostOverlayLost() {
    if (window_) ::PostMessageW(window_.get(), kOverlayLostMessage, 0, 0);
}

// WM_GETMINMAXINFO arrives before WM_NCCREATE too, and every time it comes
// it is answered here: the narrow window may be as narrow as its layout.
LRESULT MainWindow::MessageBeforeCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_GETMINMAXINFO) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{1, 1};
        return 0;
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT MainWindow::OnWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) window_.reset(hwnd);
    if (msg == WM_NCDESTROY) {
        // Gone, closed by the player or destroyed by us: forget the handle.
        window_.release();
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return HandleMessage(msg, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = window_.get();
    switch (msg) {
    case WM_GETMINMAXINFO:
        return MessageBeforeCreate(hwnd, msg, wParam, lParam);
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (const std::optional<mainform::InputBox> box = mainform::InputBoxOfId(id)) {
            if (code == EN_CHANGE && !writing_) {
                events_.OnInputChanged(*box);
            } else if (code == EN_SETFOCUS) {
                // Select the whole text so typing replaces it; posted once more
                // so that a mouse click placing the caret does not undo it.
                HWND box = reinterpret_cast<HWND>(lParam);
                ::SendMessageW(box, EM_SETSEL, 0, -1);
                ::PostMessageW(box, EM_SETSEL, 0, -1);
                events_.OnInputFocus(true);
            } else if (code == EN_KILLFOCUS) {
                if (*box == mainform::InputBox::Pmax) events_.OnPmaxLeft();
                ::PostMessageW(hwnd, kFocusLandedMessage, 0, 0);
            }
            return 0;
        }
        if (const std::optional<mainform::MainButton> button = mainform::ButtonOfId(id); button && code == BN_CLICKED) {
            events_.OnButton(*button);
            return 0;
        }
        break;
    }
    case WM_CTLCOLORSTATIC: {
        const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (const std::optional<int> row = mainform::RowOfId(id)) {
            const Color c = mainform::RowBackground(*row);
            HDC dc = reinterpret_cast<HDC>(wParam);
            const COLORREF background = RGB(c.r, c.g, c.b);
            ::SetBkColor(dc, background);
            ::SetTextColor(dc, RGB(0, 0, 0));
            // The DC's own brush, in the row's colour, paints the rest of the
            // box: no brush of ours to make, keep or free per row.
            ::SetDCBrushColor(dc, background);
            return reinterpret_cast<LRESULT>(::GetStockObject(DC_BRUSH));
        }
        break;
    }
    case WM_TIMER:
        if (wParam == kOverlayTimerId) {
            events_.OnTimerTick();
            return 0;
        }
        if (wParam == kSaveTimerId) {
            saveTimer_.Stop();  // once
            events_.OnSaveDue();
            return 0;
        }
        break;
    case WM_EXITSIZEMOVE:
        events_.OnMoved();
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            events_.OnMinimized(true);
        else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            events_.OnMinimized(false);
        break;
    case kFocusLandedMessage: {
        const HWND focus = ::GetFocus();
        events_.OnInputFocus(focus && ::GetParent(focus) == hwnd &&
                             mainform::InputBoxOfId(::GetDlgCtrlID(focus)).has_value());
        return 0;
    }
    case kOverlayLostMessage:
        events_.OnOverlayLost();
        return 0;
    case WM_HOTKEY:
        events_.OnHotkey(static_cast<std::uint64_t>(wParam));
        return 0;
    case WM_ACTIVATEAPP:
        // The player went from this program to another (the game, as a
        // rule) or back, and the window just activated may be stacked above
        // the overlays. The foreground hook skips this program's own
        // windows, and under Wine it hears nothing from other programs at
        // all; this message arrives everywhere.
        events_.OnActivationChanged();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;  // nothing to ask the player: everything kept is written at the end
    case WM_ENDSESSION:
        // The system ends the process once this returns, with no WM_DESTROY
        // before: this is the close.
        if (wParam) events_.OnSessionEnding();
        return 0;
    case WM_DESTROY:
        // No tick reaches the core once it is closing.
        overlayTimer_.Stop();
        saveTimer_.Stop();
        events_.OnClosing();
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace quib
