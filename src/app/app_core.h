// The application core: the one owner of Quib's settings and of the seven
// input texts, and every decision the program makes. The platform reports
// each event here with what it observed (the box's new text, the cursor, the
// game window's rectangle) and carries out what the core asks through Shell.
// Every event recalculates the rows at most once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "app/shell.h"
#include "base/geometry.h"
#include "base/settings.h"
#include "options/options_rules.h"

namespace quib::app {

class AppCore {
public:
    AppCore(Shell& shell, std::int16_t twipsX, std::int16_t twipsY);

    // Start-up, once the windows exist: start values in every box and
    // setting, placeholders in the rows, the overlays styled and placed over
    // the game window.
    void Start(const Rect& game);
    // After the hotkeys were registered: the ids another program holds are
    // told to the player once.
    void HotkeysRegistered(std::span<const int> takenIds);

    // The player changed Text1..Text7. Text1..Text6 recalculate; Pmax takes
    // effect when its box is left.
    void BoxEdited(int textNumber, std::string_view text);
    void PmaxLeft();
    // Command1 (options) or Command2 (About).
    void ButtonClicked(int commandId);
    // A hotkey message with the whole id, the cursor and the game window.
    void Hotkey(std::uint64_t id, Point cursor, const Rect& game);
    // The overlay timer.
    void Tick(const Rect& game);
    // A window of this program came up above the overlays, or the active
    // program changed.
    void OverlaysCovered();

    // The options dialog: what it shows when it loads (loading changes no
    // setting), and each of its choices and scroll changes.
    const options::OptionsDialogState& OptionsLoaded();
    void ChartChosen(int chart);
    void ScrollChanged(int row, std::int32_t value, const Rect& game);
    void TomaFormulaChosen(int index);
    void BsFormulaChosen(int index);
    void AngleConventionChosen(int index);
    // The options dialog's own About button.
    void AboutToggled();

    const Settings& CurrentSettings() const { return settings_; }
    const std::string& BoxText(int textNumber) const { return inputs_[static_cast<std::size_t>(textNumber - 1)]; }

private:
    void InitInputs();
    void Recalculate();
    void SetBox(int textNumber, std::string text);
    void FollowGame(const Rect& game);
    void ApplyOverlaySwitch(const Rect& game);
    void Toggle(Form form);

    Shell& shell_;
    Settings settings_;
    std::array<std::string, mainform::kInputCount> inputs_;
    options::OptionsDialogState options_;
};

}  // namespace quib::app
