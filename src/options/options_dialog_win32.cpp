/*
 * Builds and runs the options window: rows of typed boxes paired with scroll bars, drop-down
 * lists, two hotkey fields, a topmost check box, a language list and buttons, placed from twips
 * layout constants. Every choice the player makes goes to the OptionsHost. The host answers with a
 * new OptionsDialogState through ShowState, which the dialog keeps in state_. Hotkey fields are
 * subclassed so that each keystroke is settled; while one has the focus, a low-level hook takes
 * keys that other programs' registrations would swallow and posts them back as kKeyTakenMessage.
 * The showing_ flag marks changes the dialog makes to a field itself, and SettleField does nothing
 * while it is set.
 */
#include "options/options_dialog_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "options/hotkey_field.h"
#include "options/options_tips.h"
#include "options/scroll_change.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"

namespace quib::options {
namespace {

// Shift, Ctrl or Alt is down as of the keystroke being handled.
bool ModifierHeld() {
    // GetKeyState gives the state as of the message being handled, matching the field keystroke
    // that SettleField is settling.
    for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (::GetKeyState(key) & 0x8000) return true;
    return false;
}

}  // namespace

// Only a pointer to the language is kept; SetLanguage compares it by address and later calls
// dereference it, so the language must outlive the dialog.
OptionsDialog::OptionsDialog(HINSTANCE instance, HWND beside, OptionsHost& host, int twipsX, int twipsY,
                             const text::Language& language)
    : ModelessForm(instance, beside, twipsX, twipsY), host_(host), language_(&language) {}

OptionsDialog::~OptionsDialog() { Unload(); }

RECT OptionsDialog::StartRect() const { return BesideMainWindow(PxX(kClientWidthTwips), PxY(kClientHeightTwips)); }

void OptionsDialog::Load() {
    // Loading an already loaded dialog does nothing, and the host is not asked for its state
    // again.
    if (IsLoaded()) return;
    // Fetched before any control exists, because CreateControls sets the scroll bars' starting
    // positions from state_.rows.
    state_ = host_.OptionsLoaded();

    CreateFormWindow(kClassName, text::Say(*language_, kCaption));
    // CreateFormWindow can fail; the dialog then stays unloaded and no controls are made.
    if (!IsLoaded()) return;
    CreateControls();
    // The font comes before the tips and the list fitting, because both use what the font gives:
    // the tips take UiFont() and FitListField measures the field's height.
    ApplyUiFont(JapaneseFace());
    AddTips();
    // The chart list's layout height serves as the limit for all five lists.
    for (const int id : {kChartListId, kAngleConventionListId, kTomaFormulaListId, kBsFormulaListId, kLanguageListId})
        FitListField(::GetDlgItem(window_, id), PxY(Height(kChartListPos) + kListSlackTwips));
    // The lists were filled without a selection and the hotkey fields start empty; showing the
    // state selects and sets them.
    ShowState(state_);
}

void OptionsDialog::AddTips() {
    // emplace replaces any tip window made before, so this is also the path for rebuilding the
    // tips.
    tips_.emplace(instance_, window_, UiFont());
    tips_->AddAll(OptionsTips(*language_));
}

void OptionsDialog::SetLanguage(const text::Language& language) {
    // Languages are compared by address; the same object means nothing changes.
    if (&language == language_) return;
    language_ = &language;
    // When unloaded, only the pointer changes; Load builds everything in the new language later.
    if (!IsLoaded()) return;
    // The tips are dropped before the texts change and made again afterwards, in the new language
    // and font.
    tips_.reset();
    WriteCaptions();
    ApplyUiFont(JapaneseFace());
    AddTips();
    // The new face can change a field's height, so each list is fitted again.
    for (const int id : {kChartListId, kAngleConventionListId, kTomaFormulaListId, kBsFormulaListId, kLanguageListId})
        FitListField(::GetDlgItem(window_, id), PxY(Height(kChartListPos) + kListSlackTwips));
    // WriteCaptions left the refilled lists without a selection; showing the kept state selects
    // the same indexes again.
    ShowState(state_);
}

// Every text of the dialog in its language; the lists are filled anew and
// get their selection back from the state shown.
void OptionsDialog::WriteCaptions() {
    const text::Language& language = *language_;
    win32::SetTextUtf8(window_, text::Say(language, kCaption));
    const auto write = [&](int id, text::Id caption) {
        win32::SetTextUtf8(::GetDlgItem(window_, id), text::Say(language, caption));
    };
    // Labels are reached by ids that run consecutively from each first id, one per row.
    for (int row = 0; row < kRowCount; ++row) write(kFirstRowLabelId + row, kRowLabels[row]);
    write(kResetButtonId, kResetCaption);
    for (int id = 0; id < kHotkeyRowCount; ++id) write(kFirstHotkeyLabelId + id, kHotkeyLabels[id]);
    write(kTopmostCheckId, kTopmostCaption);
    write(kLanguageLabelId, kLanguageCaption);
    write(kHideButtonId, kHideButtonCaption);
    write(kAboutButtonId, kAboutButtonCaption);
    // The lists are emptied first; otherwise CB_ADDSTRING would append the new language's items
    // after the old ones.
    for (const int id : {kChartListId, kAngleConventionListId, kTomaFormulaListId, kBsFormulaListId, kLanguageListId})
        ::SendMessageW(::GetDlgItem(window_, id), CB_RESETCONTENT, 0, 0);
    FillList(kChartListId, kChartItems);
    FillList(kAngleConventionListId, kAngleConventionItems);
    FillList(kTomaFormulaListId, kTomaFormulaItems);
    FillList(kBsFormulaListId, kBsFormulaItems);
    FillLanguageList();
}

HWND OptionsDialog::CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle,
                                const twips::Rect& r, int id) {
    // The twips rectangle becomes pixels: left and top as positions, width and height as sizes.
    return ModelessForm::CreateChild(cls, text, style, exStyle, PxX(r.left), PxY(r.top), PxX(Width(r)),
                                     PxY(Height(r)), id);
}

// A list's field takes its height from the font; a tall CJK face would make
// it overlap the control below. Keep it within the room the layout leaves.
// The frame around the field, and what the field's height reads back as,
// differ between systems, so the request is corrected by what the window
// measures, a few times at most.
void OptionsDialog::FitListField(HWND list, int maxHeight) {
    // A wParam of -1 asks for the height of the selection field, not of the items.
    auto request = static_cast<int>(::SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    // At most three corrections; a window still too tall after them is left as it is.
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT r{};
        ::GetWindowRect(list, &r);
        // Example: a window 30 px tall with maxHeight 26 gives excess 4, so a request of 18
        // becomes 14, and the window is measured again.
        const int excess = static_cast<int>(r.bottom - r.top) - maxHeight;
        // Stops once the window fits, or when shrinking further would ask for a height of zero or
        // less.
        if (excess <= 0 || request - excess <= 0) return;
        request -= excess;
        ::SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
    }
}

void OptionsDialog::FillList(int id, std::span<const text::Id> items) {
    std::vector<std::string_view> texts;
    // Items keep the order of `items`; with no CBS_SORT that order is the index that OnListChosen
    // passes to the host.
    for (const text::Id item : items) texts.push_back(text::Say(*language_, item));
    FillList(id, texts);
}

void OptionsDialog::FillList(int id, std::span<const std::string_view> items) {
    HWND list = ::GetDlgItem(window_, id);
    for (const std::string_view item : items) {
        // Each item is widened to UTF-16 for the wide combo box message.
        const std::wstring wide = win32::Widen(item);
        ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
}

// Automatic first, then every language, each named in the language shown.
void OptionsDialog::FillLanguageList() {
    // Index 0 is Automatic, so language i of text::Languages() sits at index i + 1.
    std::vector<std::string_view> items{text::Say(*language_, text::Id::LanguageAutomatic)};
    for (const text::Language* language : text::Languages()) items.push_back(text::NameIn(*language_, *language));
    FillList(kLanguageListId, items);
}

void OptionsDialog::CreateControls() {
    // Creation order is the tab order: the controls top to bottom, then the
    // two out-of-sight buttons.
    constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    auto createList = [&](int id, twips::Rect pos, std::span<const text::Id> items) {
        // pos is in twips, so the kDropDownPixels extra is converted to twips with twipsY_.
        pos.bottom += kDropDownPixels * twipsY_;  // the field keeps its own height
        CreateChild(WC_COMBOBOXW, "", kListStyle, 0, pos, id);
        FillList(id, items);
    };
    const text::Language& language = *language_;
    const auto say = [&](text::Id id) { return text::Say(language, id); };

    createList(kChartListId, kChartListPos, kChartItems);
    for (int row = 0; row < kRowCount; ++row) {
        CreateChild(WC_STATICW, say(kRowLabels[row]), SS_LEFT, 0, kRowLabelPos[row], kFirstRowLabelId + row);
        // Each row's label, box and scroll bar get ids offset by the row from their first ids;
        // HandleMessage finds a box's row from that offset.
        boxes_[row] = CreateChild(WC_EDITW, "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kRowBoxPos[row],
                                  kFirstRowBoxId + row);
        ::SendMessageW(boxes_[row], EM_SETLIMITTEXT, kTypedTextLimit, 0);
        scrolls_[row] = CreateChild(WC_SCROLLBARW, "", WS_TABSTOP | SBS_HORZ, 0, kRowScrollPos[row],
                                    kFirstRowScrollId + row);
        const ScrollRange& range = kRowScrollRanges[row];
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_POS;
        info.nMin = range.minimum;
        info.nMax = range.maximum;
        // state_ must already hold the host's state here; Load sets it before CreateControls runs.
        info.nPos = state_.rows[row];
        ::SetScrollInfo(scrolls_[row], SB_CTL, &info, FALSE);
    }
    CreateChild(WC_BUTTONW, say(kResetCaption), WS_TABSTOP | BS_PUSHBUTTON, 0, kResetButtonPos, kResetButtonId);
    createList(kAngleConventionListId, kAngleConventionListPos, kAngleConventionItems);
    // The separator is kSeparatorPixels tall, converted to twips in the same way as the drop-down
    // extra.
    const twips::Rect separator{kSeparatorLeftTwips, kSeparatorTopTwips, kSeparatorRightTwips,
                                kSeparatorTopTwips + kSeparatorPixels * twipsY_};
    CreateChild(WC_STATICW, "", SS_ETCHEDHORZ, 0, separator, kSeparatorId);
    createList(kTomaFormulaListId, kTomaFormulaListPos, kTomaFormulaItems);
    createList(kBsFormulaListId, kBsFormulaListPos, kBsFormulaItems);
    for (int id = 0; id < kHotkeyRowCount; ++id) {
        CreateChild(WC_STATICW, say(kHotkeyLabels[id]), SS_LEFT, 0, kHotkeyLabelPos[id], kFirstHotkeyLabelId + id);
        // Each field is subclassed with the dialog as its data, so HotkeyFieldProc can reach it;
        // the note beside it stays empty until ShowState writes it.
        hotkeyFields_[id] = CreateChild(HOTKEY_CLASSW, "", WS_TABSTOP, WS_EX_CLIENTEDGE, kHotkeyFieldPos[id],
                                        kFirstHotkeyFieldId + id);
        ::SetWindowSubclass(hotkeyFields_[id], HotkeyFieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
        CreateChild(WC_STATICW, "", SS_LEFT, 0, kHotkeyNotePos[id], kFirstHotkeyNoteId + id);
    }
    CreateChild(WC_BUTTONW, say(kTopmostCaption), WS_TABSTOP | BS_AUTOCHECKBOX, 0, kTopmostCheckPos,
                kTopmostCheckId);
    CreateChild(WC_STATICW, say(kLanguageCaption), SS_LEFT, 0, kLanguageLabelPos, kLanguageLabelId);
    // Built by hand rather than by createList, because its items come from FillLanguageList and
    // not from a text::Id table.
    twips::Rect languageList = kLanguageListPos;
    languageList.bottom += kDropDownPixels * twipsY_;
    CreateChild(WC_COMBOBOXW, "", kListStyle, 0, languageList, kLanguageListId);
    FillLanguageList();
    CreateChild(WC_BUTTONW, say(kHideButtonCaption), WS_TABSTOP | BS_PUSHBUTTON, 0, kHideButtonPos, kHideButtonId);
    CreateChild(WC_BUTTONW, say(kAboutButtonCaption), WS_TABSTOP | BS_PUSHBUTTON, 0, kAboutButtonPos,
                kAboutButtonId);
}

void OptionsDialog::ShowState(const OptionsDialogState& state) {
    // Stored even when nothing is shown, so later reads of state_ see the latest state.
    state_ = state;
    if (!IsLoaded()) return;
    // Brackets the programmatic hotkey updates, so SettleField ignores whatever they raise.
    showing_ = true;
    for (int id = 0; id < kHotkeyRowCount; ++id) {
        // A field already showing its key is not set again.
        if (::SendMessageW(hotkeyFields_[id], HKM_GETHOTKEY, 0, 0) != state_.hotkeys[id])
            ::SendMessageW(hotkeyFields_[id], HKM_SETHOTKEY, state_.hotkeys[id], 0);
        win32::SetTextUtf8(::GetDlgItem(window_, kFirstHotkeyNoteId + id), state_.hotkeyNotes[id]);
    }
    showing_ = false;
    auto select = [&](int id, int index) { ::SendMessageW(::GetDlgItem(window_, id), CB_SETCURSEL, index, 0); };
    select(kChartListId, state_.chart);
    select(kAngleConventionListId, state_.angleConvention);
    select(kTomaFormulaListId, state_.tomaFormula);
    select(kBsFormulaListId, state_.bsFormula);
    select(kLanguageListId, state_.language);
    ::SendMessageW(::GetDlgItem(window_, kTopmostCheckId), BM_SETCHECK, state_.topmost ? BST_CHECKED : BST_UNCHECKED,
                   0);
    ShowRows();
}

// Each row's box and scroll bar show the same value; a box the player is
// typing into keeps the text until it is left.
void OptionsDialog::ShowRows() {
    for (int row = 0; row < kRowCount; ++row) {
        // Typing sets the modify flag and CommitTypedRow clears it, so a box with uncommitted text
        // is not written over.
        if (!::SendMessageW(boxes_[row], EM_GETMODIFY, 0, 0))
            win32::SetTextUtf8(boxes_[row], std::to_string(state_.rows[row]));
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        info.nPos = state_.rows[row];
        ::SetScrollInfo(scrolls_[row], SB_CTL, &info, TRUE);
    }
}

void OptionsDialog::OnListChosen(int id, int index) {
    // The index is the one CB_GETCURSEL reported, which is -1 when nothing is selected.
    switch (id) {
        case kChartListId: host_.ChartChosen(index); break;
        case kTomaFormulaListId: host_.TomaFormulaChosen(index); break;
        case kBsFormulaListId: host_.BsFormulaChosen(index); break;
        case kAngleConventionListId: host_.AngleConventionChosen(index); break;
        case kLanguageListId: host_.LanguageChosen(index); break;
        default: break;
    }
}

// The value changes on a click on an arrow or beside the thumb, on the
// keyboard's arrows, Home and End, and when a dragged thumb is let go;
// nothing happens while the thumb is being dragged.
void OptionsDialog::OnScroll(HWND bar, int request, int thumb) {
    // The bar is found by its handle; WM_HSCROLL from any other window is ignored.
    const auto found = std::find(scrolls_.begin(), scrolls_.end(), bar);
    if (found == scrolls_.end()) return;
    const int row = static_cast<int>(found - scrolls_.begin());

    ScrollRequest what{};
    switch (request) {
        case SB_LINELEFT: what = ScrollRequest::LineLess; break;
        case SB_LINERIGHT: what = ScrollRequest::LineMore; break;
        case SB_PAGELEFT: what = ScrollRequest::PageLess; break;
        case SB_PAGERIGHT: what = ScrollRequest::PageMore; break;
        case SB_LEFT: what = ScrollRequest::Least; break;
        case SB_RIGHT: what = ScrollRequest::Most; break;
        case SB_THUMBPOSITION: what = ScrollRequest::Thumb; break;
        default: return;  // SB_THUMBTRACK, SB_ENDSCROLL
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    ::GetScrollInfo(bar, SB_CTL, &info);
    // Nothing here moves the thumb; ShowRows sets it from the state the host shows next. No value
    // means nothing is reported.
    if (const std::optional<std::int32_t> value = ScrollChangeOf(row, info.nPos, state_.rows[row], what, thumb))
        host_.ScrollChanged(row, *value);
}

bool OptionsDialog::IsHotkeyField(HWND window) const {
    // A null handle never counts, although an unloaded dialog's array holds only nulls.
    return window && std::find(hotkeyFields_.begin(), hotkeyFields_.end(), window) != hotkeyFields_.end();
}

int OptionsDialog::RowOfBox(HWND box) const {
    const auto found = std::find(boxes_.begin(), boxes_.end(), box);
    // `!box` keeps a null focus from matching the null entries left after unloading.
    return found == boxes_.end() || !box ? -1 : static_cast<int>(found - boxes_.begin());
}

// A keystroke can leave the field empty (a modifier pressed and let go
// alone), with or without a change notice: after each keystroke it handled
// the field shows the registered key again unless a combination is being put
// together, and when it is left, it shows the registered key whatever it
// held.
LRESULT CALLBACK OptionsDialog::HotkeyFieldProc(HWND field, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR dialog) {
    // The pointer that CreateControls passed as the subclass data.
    auto* self = reinterpret_cast<OptionsDialog*>(dialog);
    // The row is the control id's offset from kFirstHotkeyFieldId.
    const int id = ::GetDlgCtrlID(field) - kFirstHotkeyFieldId;
    switch (msg) {
        case WM_SETFOCUS:
            // Passes the full control id, and OnKeyTaken subtracts the first id again; if the
            // install fails, the field reads its keys itself.
            self->hook_.Install(self->window_, ::GetDlgCtrlID(field));
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: {
            // The field handles the key first, so SettleField reads what it now holds. changed is
            // false, because a key the field took is reported through EN_CHANGE.
            const LRESULT result = ::DefSubclassProc(field, msg, wParam, lParam);
            self->SettleField(id, false);
            return result;
        }
        case WM_KILLFOCUS: {
            // The hook goes as the focus leaves; afterwards a half-built or unreported combination
            // gives way to the registered key.
            self->hook_.Remove();
            const LRESULT result = ::DefSubclassProc(field, msg, wParam, lParam);
            self->ShowRegisteredKey(id);
            return result;
        }
        case WM_NCDESTROY:
            // Also removed here in case the field is destroyed while it has the focus.
            self->hook_.Remove();
            ::RemoveWindowSubclass(field, HotkeyFieldProc, 0);
            break;
        default:
            break;
    }
    return ::DefSubclassProc(field, msg, wParam, lParam);
}

// A key the hook took: the field shows it as if it had read it itself, and
// the host hears of it as of any key the field reads.
void OptionsDialog::OnKeyTaken(int fieldId, std::uint16_t word) {
    const int id = fieldId - kFirstHotkeyFieldId;
    // The id comes from a posted message, so it is checked; a message arriving after unloading
    // finds a null field and is dropped.
    if (id < 0 || id >= kHotkeyRowCount || !hotkeyFields_[id]) return;
    // showing_ keeps SettleField out of this set, and the host is told directly below.
    showing_ = true;
    ::SendMessageW(hotkeyFields_[id], HKM_SETHOTKEY, word, 0);
    showing_ = false;
    host_.HotkeyChosen(id, word);
}

void OptionsDialog::SettleField(int id, bool changed) {
    // A change the dialog is making itself, an id out of range, or a field that no longer exists
    // is ignored.
    if (showing_ || id < 0 || id >= kHotkeyRowCount || !hotkeyFields_[id]) return;
    const auto word = static_cast<std::uint16_t>(::SendMessageW(hotkeyFields_[id], HKM_GETHOTKEY, 0, 0));
    // Example: Ctrl held with no key yet gives a word whose low byte is 0, so the field is left
    // alone; Ctrl let go alone gives Empty and the registered key returns.
    switch (ReadHotkeyField(word, ModifierHeld())) {
        case HotkeyFieldReading::Chosen:
            // Only the EN_CHANGE path passes changed, so a chosen key reaches the host once and
            // not again on its key-up.
            if (changed) host_.HotkeyChosen(id, word);
            break;
        case HotkeyFieldReading::Building:
            break;
        case HotkeyFieldReading::Empty:
            ShowRegisteredKey(id);
            break;
    }
}

void OptionsDialog::ShowRegisteredKey(int id) {
    if (id < 0 || id >= kHotkeyRowCount || !hotkeyFields_[id]) return;
    // A field already showing the registered key is not set again.
    if (::SendMessageW(hotkeyFields_[id], HKM_GETHOTKEY, 0, 0) == state_.hotkeys[id]) return;
    showing_ = true;
    ::SendMessageW(hotkeyFields_[id], HKM_SETHOTKEY, state_.hotkeys[id], 0);
    showing_ = false;
}

void OptionsDialog::CommitTypedRow(int row) {
    HWND box = boxes_[row];
    // An untouched box has nothing to commit, so leaving it does not send the host the text the
    // dialog wrote.
    if (!::SendMessageW(box, EM_GETMODIFY, 0, 0)) return;
    ::SendMessageW(box, EM_SETMODIFY, FALSE, 0);  // the value shown next is written over it
    // The host receives the box's text as typed; this dialog reads no number from it.
    host_.RowTyped(row, win32::GetTextUtf8(box));
}

LRESULT OptionsDialog::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            // Comes from any of the five lists; OnListChosen tells them apart by id.
            if (code == CBN_SELCHANGE) {
                const auto index = ::SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0);
                OnListChosen(id, static_cast<int>(index));
                return 0;
            }
            // Only ids in the hotkey field range count; a row box's EN_CHANGE falls through.
            if (code == EN_CHANGE && id >= kFirstHotkeyFieldId && id < kFirstHotkeyFieldId + kHotkeyRowCount) {
                SettleField(id - kFirstHotkeyFieldId, true);
                return 0;
            }
            if (code == EN_KILLFOCUS && id >= kFirstRowBoxId && id < kFirstRowBoxId + kRowCount) {
                CommitTypedRow(id - kFirstRowBoxId);
                return 0;
            }
            // Enter in a row's box (the dialog keys send it as IDOK).
            if (id == IDOK) {
                // Commits only when the focus is in a row's box; IDOK from anywhere else is
                // swallowed all the same.
                if (const int row = RowOfBox(::GetFocus()); row >= 0) CommitTypedRow(row);
                return 0;
            }
            if (code == BN_CLICKED && id == kResetButtonId) {
                host_.ResetChosen();
                return 0;
            }
            if (code == BN_CLICKED && id == kTopmostCheckId) {
                // The box toggles itself (BS_AUTOCHECKBOX), so the state read after the click is
                // the new one.
                host_.TopmostChosen(::SendMessageW(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0) == BST_CHECKED);
                return 0;
            }
            if (code == BN_CLICKED && id == kHideButtonId) {
                Hide();
                return 0;
            }
            if (code == BN_CLICKED && id == kAboutButtonId) {
                host_.AboutToggled();
                return 0;
            }
            break;
        }
        case HotkeyFieldHook::kKeyTakenMessage:
            // lParam carries the 16-bit control word the hook posted, and wParam the field's full
            // control id.
            OnKeyTaken(static_cast<int>(wParam), static_cast<std::uint16_t>(lParam));
            return 0;
        case WM_HSCROLL:
            // The thumb position of the message is 16 bits; the ranges fit.
            OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            // A thumb drag is ignored until the thumb is let go; see OnScroll.
            return 0;
        default:
            break;
    }
    // Anything not handled here goes to ModelessForm.
    return ModelessForm::HandleMessage(msg, wParam, lParam);
}

void OptionsDialog::HideTip() {
    // There are no tips if the dialog was never loaded.
    if (tips_) tips_->Hide();
}

void OptionsDialog::OnUnloaded() {
    // The hook must not keep posting for fields that are gone.
    hook_.Remove();
    tips_.reset();  // its window went with the dialog's
    // Handles are cleared, so RowOfBox, IsHotkeyField, OnScroll and OnKeyTaken find nothing after
    // unloading.
    boxes_ = {};
    scrolls_ = {};
    hotkeyFields_ = {};
}

}  // namespace quib::options
