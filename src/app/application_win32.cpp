#include "app/application_win32.h"

#include <string>

#include "calc/result_rows.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "hotkey/hotkey_dispatch.h"
#include "hotkey/wind_measure.h"
#include "overlay/game_window_win32.h"
#include "base/version.h"
#include "win32/text_win32.h"

namespace quib {
namespace {

std::int16_t ScreenTwips(int logPixelsIndex) {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, logPixelsIndex);
    ::ReleaseDC(nullptr, screen);
    return TwipsPerPixel(dpi);
}

}  // namespace

Application::Application(HINSTANCE instance) : instance_(instance) {}

Application::~Application() = default;

int Application::Run(int showCommand) {
    settings_ = StartSettings(ScreenTwips(LOGPIXELSX), ScreenTwips(LOGPIXELSY));
    main_.emplace(instance_, *this, settings_.TwipsX, settings_.TwipsY);
    main_->StartTimer();

    InitInputs();
    overlays_.emplace(instance_, settings_.OverlayAdjusts);
    // Both windows load hidden; loading the options dialog shows the
    // settings and changes none of them.
    options_.emplace(instance_, main_->Handle(), *this, settings_.TwipsX, settings_.TwipsY);
    options_->Load();
    about_.emplace(instance_, main_->Handle(), settings_.TwipsX, settings_.TwipsY);
    about_->Load();
    // The rows show their labels, not results, until the first edit.
    InitInputs();
    SetPosition();
    hotkeys_.emplace(main_->Handle());

    main_->Show(showCommand);
    TellTakenHotkeys();

    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PumpDialogMessage(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // Only now: a message box of the About box may still have been on the
    // stack when the main window closed.
    about_.reset();
    options_.reset();
    main_.reset();
    return static_cast<int>(msg.wParam);
}

// Tab and Shift+Tab between the controls, Enter without a beep, and Esc
// closing the options dialog and the About box.
bool Application::PumpDialogMessage(MSG& msg) {
    if (main_ && ::IsWindow(main_->Handle()) && ::IsDialogMessageW(main_->Handle(), &msg)) return true;
    if (options_ && options_->IsLoaded() && ::IsDialogMessageW(options_->Handle(), &msg)) return true;
    if (about_ && about_->IsLoaded() && ::IsDialogMessageW(about_->Handle(), &msg)) return true;
    return false;
}

void Application::InitInputs() {
    for (int i = 0; i < mainform::kInputCount; ++i)
        main_->SetText(i + 1, calc::kStartInputTexts[static_cast<std::size_t>(i)]);
    const calc::RowTexts placeholders = calc::PlaceholderRows();
    for (int row = 0; row < mainform::kRowCount; ++row)
        main_->SetText(mainform::kFirstRowText + row, placeholders[static_cast<std::size_t>(row)]);
    settings_ = StartSettings(settings_.TwipsX, settings_.TwipsY);
}

void Application::Calculate() {
    if (!main_) return;
    std::array<std::string, mainform::kInputCount> texts;
    calc::InputTexts views;
    for (int i = 0; i < mainform::kInputCount; ++i) {
        texts[static_cast<std::size_t>(i)] = main_->Text(i + 1);
        views[static_cast<std::size_t>(i)] = texts[static_cast<std::size_t>(i)];
    }
    const calc::ShotInputs inputs = calc::ReadInputs(views, settings_.AngleMode);
    main_->SetRows(calc::RunShots(inputs, settings_.TomaFormula, settings_.BsFormula));
}

void Application::OnInputChanged(int) { Calculate(); }

void Application::OnPmaxLeft() { Calculate(); }

void Application::SetPosition() {
    if (overlays_) overlays_->FollowGame(settings_.OverlayAdjusts);
}

void Application::OnCommand(int commandId) {
    if (commandId == mainform::kCommand1Id)
        ToggleOptions();
    else if (commandId == mainform::kCommand2Id)
        ToggleAbout();
}

// Each button shows its window in front (loading it afresh after its close
// box) or hides it. A window of ours shown above the overlays sends them
// back on top at the next placement.
void Application::ToggleOptions() {
    if (options_ && options_->Toggle() && overlays_) overlays_->RequestRaise();
}

void Application::ToggleAbout() {
    if (about_ && about_->Toggle() && overlays_) overlays_->RequestRaise();
}

void Application::SetOverlayTransparency(int overlay, const OverlayAdjust& record) {
    if (overlays_) overlays_->ApplyTransparency(overlay, record);
}

std::string Application::AngleBoxText() { return main_ ? main_->Text(4) : std::string(); }

void Application::SetAngleBoxText(std::string_view utf8) {
    if (main_) main_->SetText(4, utf8);
}

// While the overlays are on they follow the game window; a tick in which
// nothing moved asks the window system only where the game is.
void Application::OnTimerTick() {
    if (!overlays_) return;
    if (settings_.OverlayOn)
        SetPosition();
    else
        overlays_->HideAll();
}

void Application::OnHotkey(std::uint64_t id) {
    if (hotkey::HandleHotkey(id, settings_) == hotkey::HotkeyAction::MeasureWind)
        MeasureWindAtCursor();
}

// The wind box is written before the angle box; each write recalculates the
// rows through the box's change handling.
void Application::MeasureWindAtCursor() {
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    const hotkey::MeasureResult result = hotkey::getdig(Point{cursor.x, cursor.y}, overlay::GetGameWindowRect(),
                                                        settings_, main_->Text(3));
    main_->SetText(mainform::kDiagnosticText, result.diagnostic);
    if (result.windText) main_->SetText(3, *result.windText);
    if (result.angleText) main_->SetText(4, *result.angleText);
}

// Once, at start-up: a key another program holds is named, with what will
// not work without it; the other key works as usual.
void Application::TellTakenHotkeys() {
    const std::string message = hotkey::HotkeyTakenMessage(hotkeys_->TakenIds());
    if (message.empty()) return;
    ::MessageBoxW(main_->Handle(), win32::Widen(message).c_str(), win32::Widen(kAppTitle).c_str(),
                  MB_OK | MB_ICONWARNING);
}

// Shut-down: the overlays, the options dialog and the About box go, then
// both hotkeys are released while the main window still exists.
void Application::OnClosing() {
    overlays_.reset();
    if (options_) options_->Unload();
    if (about_) about_->Unload();
    hotkeys_.reset();
}

}  // namespace quib
