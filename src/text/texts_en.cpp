// Quib in English, for every Windows whose display language Quib does not
// speak otherwise. The words follow the English guide; the main window's
// labels are short, as its column is narrow.
#include "text/texts.h"

namespace quib::text {
namespace {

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
    Entry{Id::TopmostCheck, "Always on top"},
    Entry{Id::LanguageLabel, "Language"},
    Entry{Id::LanguageAutomatic, "Automatic"},
    Entry{Id::LanguageJapanese, "Japanese"},
    Entry{Id::LanguageEnglish, "English"},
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
};

}  // namespace

// LANG_ENGLISH
constinit const Language kEnglish =
    MakeLanguage("en", 0x09, Id::LanguageEnglish, Face::SystemMessage, "docs\\guide-en.html", kEntries);

}  // namespace quib::text
