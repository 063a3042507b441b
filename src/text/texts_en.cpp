// Quib in English, for every Windows whose display language Quib does not
// speak otherwise. The words follow the English guide; the main window's
// labels are short, as its column is narrow.
#include "text/texts.h"

namespace quib::text {
namespace {

// English text for each Id, grouped as the main window, Options, About, message boxes and
// tooltips. Numbered placeholders such as {1} to {5} take the values the caller supplies. One
// placeholder can appear more than once: OwnKeysSameKey uses {1} twice. "\n" breaks lines. The "&"
// in "&System Info..." marks the button's access key in the usual Windows way. The ranges and
// start values in the Tip texts are only words: nothing in this table enforces them. Passed to
// MakeLanguage below with the list of other languages' names shown in English.
constexpr std::array kEntries{
    Entry{Id::MainTitle, "Quib"},
    Entry{Id::InputDistance, "Distance"},
    Entry{Id::InputHeight, "Height"},
    Entry{Id::InputWind, "Wind"},
    Entry{Id::InputWindAngle, "Angle"},
    Entry{Id::InputGround, "Ground"},
    Entry{Id::InputSlope, "Slope"},
    Entry{Id::InputPmax, "Pmax"},
    Entry{Id::OptionsButton, "Options"},
    Entry{Id::AboutButton, "About"},

    Entry{Id::OptionsTitle, "Options"},
    Entry{Id::ChartAll, "All overlays"},
    Entry{Id::ChartProtractor, "Protractor"},
    Entry{Id::ChartTickScale, "Tick scale"},
    Entry{Id::ChartGrid, "Grid"},
    Entry{Id::ChartRuler, "Long ruler"},
    Entry{Id::RowAlpha, "Opacity"},
    Entry{Id::RowShiftX, "X shift"},
    Entry{Id::RowShiftY, "Y shift"},
    Entry{Id::ResetButton, "Reset"},
    Entry{Id::AngleConvention1, "Wind angle 1"},
    Entry{Id::AngleConvention2, "Wind angle 2"},
    Entry{Id::TomaFormula1, "Tomahawk 1"},
    Entry{Id::TomaFormula2, "Tomahawk 2"},
    Entry{Id::TomaFormula3, "Tomahawk 3"},
    Entry{Id::BsFormula1, "Back-spin 1"},
    Entry{Id::BsFormula2, "Back-spin 2"},
    Entry{Id::HotkeyToggleLabel, "Show/hide key"},
    Entry{Id::HotkeyMeasureLabel, "Wind measure key"},
    Entry{Id::HotkeyTakenNote, "{1} is in use"},
    Entry{Id::HotkeyClashNote, "Same key as {1}"},
    Entry{Id::TopmostCheck, "Always on top"},
    Entry{Id::LanguageLabel, "Language"},
    Entry{Id::LanguageAutomatic, "Automatic"},
    Entry{Id::OptionsHideButton, "Close"},
    Entry{Id::OptionsAboutButton, "About"},

    Entry{Id::AboutTitle, "About {1}"},
    Entry{Id::AboutDescription, "Aiming aid for tomahawk, back-spin, spike, cobra and BI shots"},
    Entry{Id::AboutDisclaimer, "Only translated: the formulas are the original's."},
    Entry{Id::AboutOkButton, "OK"},
    Entry{Id::AboutSysInfoButton, "&System Info..."},
    Entry{Id::SysInfoUnavailable, "System information is not available right now."},

    Entry{Id::NoMainWindow, "Quib could not create its main window."},
    Entry{Id::GuideMissing, "The guide was not found. Please check this place:\n{1}"},
    Entry{Id::GuideNotOpened, "The guide could not be opened. Please open this file in your browser:\n{1}"},
    Entry{Id::SettingsSetAside,
          "The settings file could not be read, so Quib starts with its start settings.\n\"{1}\"\n\n"
          "The original file is kept in the same folder under the name \"{2}\"."},
    Entry{Id::SettingsLeftAlone,
          "The settings file could not be opened, so Quib starts with its start settings.\n\"{1}\"\n\n"
          "Another program may be using it, or reading it may not be allowed. "
          "Quib leaves the file as it is and does not save this session's changes."},
    Entry{Id::SettingsCannotSetAside,
          "The settings file could not be read, so Quib starts with its start settings.\n\"{1}\"\n\n"
          "The original file could not be renamed to keep it either; writing to its folder may not be "
          "allowed. Quib leaves the file as it is and does not save this session's changes."},
    Entry{Id::SettingsNotAFile,
          "What stands where the settings file should be is not a file (a folder, for instance), so Quib "
          "starts with its start settings.\n\"{1}\"\n\n"
          "Quib writes nothing there and does not save this session's changes."},
    Entry{Id::SettingsDeviceName,
          "The settings file's name is the name of a Windows device, so Quib starts with its start "
          "settings.\n\"{1}\"\n\n"
          "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 cannot name a file, not even with an "
          "extension. Please give another name. This session's changes are not saved."},
    Entry{Id::SettingsNoPlace,
          "No folder could be found to keep the settings file in, so Quib starts with its start "
          "settings. This session's changes are not saved."},
    Entry{Id::SettingsCannotSave,
          "The settings could not be saved.\n\"{1}\"\n\n"
          "Please check the free disk space and the permission to write there. As soon as saving "
          "works again, Quib saves them by itself."},
    Entry{Id::SettingsCannotSaveAtExit,
          "The settings could not be saved before Quib closed.\n\"{1}\"\n\n"
          "The settings changed in this session are not saved. Please check the free disk space "
          "and the permission to write there."},
    Entry{Id::HotkeysTaken,
          "These keys are in use by another program, so Quib cannot use them:{1}\n\n"
          "You can choose other keys in Options."},
    Entry{Id::HotkeyTakenLine, "\n- {1}: {2}"},
    Entry{Id::OwnKeysSameKey,
          "\"{1}\" and \"{2}\" have the same key ({3}), so Quib uses it for \"{1}\" only.\n- {2}: {4}"
          "\n\nPlease choose another key for \"{2}\" in Options."},
    Entry{Id::OwnKeysOneRegistration,
          "\"{1}\" ({3}) and \"{2}\" ({4}) register as the same key, so Quib uses it for \"{1}\" only.\n- {2}: {5}"
          "\n\nPlease choose another key for \"{2}\" in Options."},
    Entry{Id::HotkeyLostToggle, "The overlays cannot be shown and hidden with it."},
    Entry{Id::HotkeyLostMeasure, "The wind cannot be measured at the mouse with it."},

    Entry{Id::TipDistance,
          "Distance to the pin.\n"
          "Accepted: 0 to 500.\n"
          "Outside that, or 0, it counts as 210."},
    Entry{Id::TipHeight,
          "Height difference to the pin; a negative one counts two thirds.\n"
          "Accepted: -50 to 50.\n"
          "Outside that it counts as 0."},
    Entry{Id::TipWind,
          "Wind force; its sign tells head (+) or tail (-) wind.\n"
          "Accepted: -18 to 18.\n"
          "Outside that it counts as 1.\n"
          "Measuring with the wind measure key (F9 at start) sets the sign too\n"
          "(on the vertical or horizontal line through the protractor's centre\n"
          "the sign stays as it is)."},
    Entry{Id::TipWindAngle,
          "Wind angle in degrees, typed as chosen in Options\n"
          "(Wind angle 1 or Wind angle 2).\n"
          "Accepted: 0 to 90.\n"
          "Outside that it counts as 0.\n"
          "The wind measure key (F9 at start) reads it off the protractor."},
    Entry{Id::TipGround,
          "Ground condition in %.\n"
          "Accepted: 0 to 100.\n"
          "Outside that, or 0, it counts as 100."},
    Entry{Id::TipSlope,
          "Slope.\n"
          "Accepted: -10 to 10.\n"
          "Outside that it counts as 0."},
    Entry{Id::TipPmax,
          "How far your 1W carries at full power.\n"
          "Accepted: 0 to 500.\n"
          "Outside that, or 0, it counts as 250.\n"
          "Takes effect, and is kept, when you move on to another box or\n"
          "window. It is 260 at the very first start."},
    Entry{Id::TipToma,
          "T: tomahawk (1W, 2W, 3W)\n"
          "Aim correction, then power.\n"
          "A power of 10.00 is the club's full gauge.\n"
          "The formula is chosen under Tomahawk in Options."},
    Entry{Id::TipBackSpin,
          "B: back-spin (1W, 2W, 3W)\n"
          "Aim correction, then power.\n"
          "A power of 10.00 is the club's full gauge.\n"
          "The formula is chosen under Back-spin in Options."},
    Entry{Id::TipSpike,
          "S: spike (1W, 2W, 3W)\n"
          "Aim correction, then power.\n"
          "A power of 10.00 is the club's full gauge."},
    Entry{Id::TipCobra,
          "C: cobra (1W, 2W, 3W)\n"
          "Aim correction, then power.\n"
          "A power of 10.00 is the club's full gauge."},
    Entry{Id::TipBi,
          "D: BI shot (1W, 6I)\n"
          "Aim correction, then power.\n"
          "For the 1W a power of 10.00 is the full gauge.\n"
          "The 6I's power is on the 6I's own scale:\n"
          "10.00 does not mean a full gauge."},
    Entry{Id::TipOptionsButton,
          "Sets the overlays' opacity and position, the wind-angle convention,\n"
          "the formulas, the hotkeys, Always on top and the language.\n"
          "Press again to close."},
    Entry{Id::TipAboutButton, "Shows the version information. Press again to close."},

    Entry{Id::TipChart,
          "Chooses the overlay that Opacity, X shift and Y shift below adjust:\n"
          "All overlays (the four together), Protractor, Tick scale,\n"
          "Grid or Long ruler."},
    Entry{Id::TipAlpha,
          "Opacity of the chosen overlay (0 to 255).\n"
          "0 makes it invisible, 255 fully opaque (100 at start).\n"
          "Its black parts are always transparent.\n"
          "You can also type a number into the box and press Enter."},
    Entry{Id::TipShiftX,
          "Moves the chosen overlay left or right, in pixels (-400 to 400).\n"
          "Plus moves it right, minus left.\n"
          "You can also type a number into the box and press Enter."},
    Entry{Id::TipShiftY,
          "Moves the chosen overlay up or down, in pixels (-400 to 400).\n"
          "Plus moves it down, minus up.\n"
          "You can also type a number into the box and press Enter."},
    Entry{Id::TipAngleConvention,
          "How the Angle box's wind angle is measured.\n"
          "Wind angle 1: from the direction of the shot;\n"
          "  0 is head or tail wind, 90 pure side wind.\n"
          "Wind angle 2: from the side;\n"
          "  0 is pure side wind, 90 head or tail wind.\n"
          "Switching converts the Angle box so the wind stays the same."},
    Entry{Id::TipTomaFormula,
          "The formula of the tomahawk's aim correction (the T rows).\n"
          "Tomahawk 1: side wind and slope, corrected by the distance against Pmax.\n"
          "Tomahawk 2: formula 1, with 1% less correction per unit of height.\n"
          "Tomahawk 3: side wind weighed by power and height, plus the slope.\n"
          "Tomahawk 3 at start."},
    Entry{Id::TipBsFormula,
          "The formula of the back-spin's aim correction (the B rows).\n"
          "Back-spin 1: the side wind's effect weighed by the club's\n"
          "  longest distance against the distance needed.\n"
          "Back-spin 2: side wind and slope times a factor per club;\n"
          "  the height is not used.\n"
          "Both give the same power. Back-spin 1 at start."},
    Entry{Id::TipShowHideKey,
          "The key that shows and hides the overlays (Caps Lock at start).\n"
          "Click the field and press the key you want\n"
          "(with Ctrl, Shift or Alt if you like)."},
    Entry{Id::TipMeasureKey,
          "The key that measures the wind (F9 at start). Point the mouse at\n"
          "the spot on the protractor that the game's wind arrow points to and\n"
          "press it: the Angle box takes the angle and the Wind box's sign\n"
          "follows the spot. Click the field and press the key you want."},
    Entry{Id::TipReset,
          "Puts the chosen overlay's opacity and position back to their start\n"
          "(opacity 100, X shift 0, Y shift 0). With All overlays chosen,\n"
          "all four overlays and the group's settings go back."},
    Entry{Id::TipTopmost,
          "Keeps the main window above every other window,\n"
          "the game and the overlays included (off at start)."},
    Entry{Id::TipLanguage,
          "The language Quib speaks.\n"
          "Automatic: as Windows (Japanese on a Japanese Windows, else English).\n"
          "Every window changes to the language chosen at once."},
};

}  // namespace

// LANG_ENGLISH
constinit const Language kEnglish =
    MakeLanguage("en", 0x09, "English", 2, Face::SystemMessage, "docs\\guide-en.html", kEntries,
                 std::array{LanguageName{"ja", "Japanese"}});

}  // namespace quib::text
