// The options dialog: a small modeless window beside the main window (a
// ModelessForm, without a taskbar button) with the chart list, the
// transparency and shift rows, the angle convention and formula lists, the
// two hotkey fields, "常に手前に表示" and the language list. It keeps only
// what it shows; every choice goes
// through the options rules to the settings, and the host carries out what a
// change requires (re-style or re-place the overlays, rewrite the angle box,
// recalculate).
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "options/hotkey_field_hook_win32.h"
#include "options/options_layout.h"
#include "options/options_rules.h"
#include "text/texts.h"
#include "win32/modeless_form_win32.h"
#include "win32/tooltips_win32.h"

namespace quib::options {

// Where the dialog reports what the player did; the state it shows comes
// back through OptionsDialog::ShowState.
class OptionsHost {
public:
    // The state to show as the dialog loads.
    virtual const OptionsDialogState& OptionsLoaded() = 0;
    virtual void ChartChosen(int chart) = 0;
    virtual void ScrollChanged(int row, std::int32_t value) = 0;
    virtual void TomaFormulaChosen(int index) = 0;
    virtual void BsFormulaChosen(int index) = 0;
    virtual void AngleConventionChosen(int index) = 0;
    // A hotkey field now holds this key (hotkey control word: virtual key in
    // the low byte, modifier flags above).
    virtual void HotkeyChosen(int id, std::uint16_t key) = 0;
    virtual void AboutToggled() = 0;
    // "初期値に戻す" pressed.
    virtual void ResetChosen() = 0;
    // A row's box was typed into and then left or confirmed with Enter.
    virtual void RowTyped(int row, std::string_view text) = 0;
    // "常に手前に表示" checked or cleared.
    virtual void TopmostChosen(bool topmost) = 0;
    // The language list: 0 automatic, 1 + an index of text::Languages().
    virtual void LanguageChosen(int index) = 0;

protected:
    ~OptionsHost() = default;
};

class OptionsDialog final : public win32::ModelessForm {
public:
    OptionsDialog(HINSTANCE instance, HWND beside, OptionsHost& host, int twipsX, int twipsY,
                  const text::Language& language);
    ~OptionsDialog() override;

    // Creates the window hidden, showing the current settings, unless it
    // exists already. Loading changes no setting.
    void Load() override;

    // Shows the selections and row values (when loaded). Selecting from code
    // sends no selection notice, so showing changes nothing.
    void ShowState(const OptionsDialogState& state);

    // Every caption, list and tip in another language, and its font; the
    // controls keep their places and the state shown stays.
    void SetLanguage(const text::Language& language);

    // Takes away a tooltip that is shown, so it never stands over what is typed.
    void HideTip();
    // One of the hotkey fields (where every key is a key, F1 too).
    bool IsHotkeyField(HWND window) const;

    static constexpr const wchar_t* kClassName = L"QuibOptions";

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnUnloaded() override;
    RECT StartRect() const override;
    void CreateControls();
    HWND CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle, const twips::Rect& r,
                     int id);
    void FillList(int id, std::span<const text::Id> items);
    void FillList(int id, std::span<const std::string_view> items);
    void FillLanguageList();
    void WriteCaptions();
    void AddTips();
    bool JapaneseFace() const { return language_->face == text::Face::Japanese; }
    static void FitListField(HWND list, int maxHeight);
    void ShowRows();
    void OnListChosen(int id, int index);
    void OnScroll(HWND bar, int request, int thumb);
    // The typed text of the row's box goes to the host, if the player
    // changed it.
    void CommitTypedRow(int row);
    int RowOfBox(HWND box) const;
    // The hotkey fields read the keyboard through the hook while focused.
    static LRESULT CALLBACK HotkeyFieldProc(HWND field, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR dialog);
    void OnKeyTaken(int fieldId, std::uint16_t word);
    // What hotkey field `id` holds now: a key goes to the host when the field
    // `changed` (said so), a combination being put together stays, and an
    // empty field shows the registered key again.
    void SettleField(int id, bool changed);
    // The field shows the key of the state (the one registered).
    void ShowRegisteredKey(int id);

    OptionsHost& host_;
    const text::Language* language_;
    OptionsDialogState state_;  // what is shown
    std::array<HWND, kRowCount> boxes_{};
    std::array<HWND, kRowCount> scrolls_{};
    std::array<HWND, kHotkeyRowCount> hotkeyFields_{};
    std::optional<win32::Tooltips> tips_;  // while loaded
    bool showing_ = false;  // the fields are being set from the state
    HotkeyFieldHook hook_;
};

}  // namespace quib::options
