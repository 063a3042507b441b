#include "app/application_win32.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "base/version.h"
#include "win32/screen_dc_win32.h"
#include "win32/text_win32.h"

namespace quib {
namespace {

constexpr const char* kNoMainWindow = "Quib のメイン ウィンドウを作成できませんでした。";

Point CursorPosition() {
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

}  // namespace

Application::Application(HINSTANCE instance, RunOptions options)
    : instance_(instance), options_(std::move(options)) {}

Application::~Application() = default;

int Application::Run(int showCommand) {
    const win32::ScreenDc screen;
    core_.emplace(*this, TwipsPerPixel(screen.Caps(LOGPIXELSX)), TwipsPerPixel(screen.Caps(LOGPIXELSY)),
                  options_.followPeriods);
    const Settings& settings = core_->CurrentSettings();

    main_.emplace(instance_, *this, settings.TwipsX, settings.TwipsY);
    if (!main_->Exists()) {
        // Nothing can be shown or typed without it: say so and end.
        ::MessageBoxW(nullptr, win32::Widen(kNoMainWindow).c_str(), win32::Widen(kAppTitle).c_str(),
                      MB_OK | MB_ICONERROR);
        return 1;
    }
    overlays_.emplace(instance_, *this, options_.wrapOverlayWindows, options_.restackThroughTopmostBand);
    // Both windows are made when first shown: the main window's first paint
    // does not wait for them.
    optionsDialog_.emplace(instance_, main_->Handle(), *this, settings.TwipsX, settings.TwipsY);
    about_.emplace(instance_, main_->Handle(), settings.TwipsX, settings.TwipsY);
    gameHooks_.emplace(*this);
    core_->Start();
    AimHooks();
    hotkeys_.emplace(main_->Handle());

    main_->Show(showCommand);
    core_->HotkeysRegistered(hotkeys_->TakenIds());

    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PumpDialogMessage(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // Only now: a message box of the About box may still have been on the
    // stack when the main window closed.
    about_.reset();
    optionsDialog_.reset();
    main_.reset();
    return static_cast<int>(msg.wParam);
}

// Tab and Shift+Tab between the controls, Enter without a beep, and Esc
// closing the options dialog and the About box.
bool Application::PumpDialogMessage(MSG& msg) {
    if (main_ && main_->Exists() && ::IsDialogMessageW(main_->Handle(), &msg)) return true;
    if (optionsDialog_ && optionsDialog_->IsLoaded() && ::IsDialogMessageW(optionsDialog_->Handle(), &msg)) return true;
    if (about_ && about_->IsLoaded() && ::IsDialogMessageW(about_->Handle(), &msg)) return true;
    return false;
}

void Application::OnInputChanged(int textNumber) { core_->BoxEdited(textNumber, main_->Text(textNumber)); }

void Application::OnPmaxLeft() { core_->PmaxLeft(); }

void Application::OnCommand(int commandId) { core_->ButtonClicked(commandId); }

void Application::OnTimerTick() {
    if (!overlays_) return;
    core_->Tick();
    AimHooks();
}

void Application::OnHotkey(std::uint64_t id) { core_->Hotkey(id, CursorPosition()); }

void Application::OnOverlayLost() {
    if (overlays_) core_->OverlayLost();
}

void Application::OnGameEvent(overlay::GameEvent event) {
    if (!overlays_) return;
    core_->GameEvent(event);
    AimHooks();
}

void Application::OnOverlaysCovered() {
    if (overlays_) core_->OverlaysCovered();
}

// Inside the window's destruction: the core hears of it in a later turn.
void Application::Destroyed(OverlayId) {
    if (main_) main_->PostOverlayLost();
}

void Application::ActivationChanged() { OnOverlaysCovered(); }

void Application::AimHooks() {
    if (gameHooks_) gameHooks_->Follow(reinterpret_cast<HWND>(core_->FollowedGame()));
}

// Shut-down: the overlays, the options dialog and the About box go, then
// both hotkeys are released while the main window still exists.
void Application::OnClosing() {
    gameHooks_.reset();
    overlays_.reset();
    if (optionsDialog_) optionsDialog_->Unload();
    if (about_) about_->Unload();
    hotkeys_.reset();
}

const options::OptionsDialogState& Application::OptionsLoaded() { return core_->OptionsLoaded(); }
void Application::ChartChosen(int chart) { core_->ChartChosen(chart); }
void Application::ScrollChanged(int row, std::int32_t value) { core_->ScrollChanged(row, value); }
void Application::TomaFormulaChosen(int index) { core_->TomaFormulaChosen(index); }
void Application::BsFormulaChosen(int index) { core_->BsFormulaChosen(index); }
void Application::AngleConventionChosen(int index) { core_->AngleConventionChosen(index); }
void Application::AboutToggled() { core_->AboutToggled(); }

void Application::ShowBoxText(int textNumber, std::string_view text) {
    if (main_ && main_->Exists()) main_->SetText(textNumber, text);
}

void Application::ShowRows(const calc::RowTexts& rows) {
    if (main_ && main_->Exists()) main_->SetRows(rows);
}

void Application::ShowOverlaysAt(const overlay::Placement& placement) {
    if (overlays_) overlays_->Place(placement);
}

void Application::HideOverlays() {
    if (overlays_) overlays_->HideAll();
}

void Application::StyleOverlay(OverlayId overlay, const OverlayAdjust& record) {
    if (overlays_) overlays_->ApplyTransparency(overlay, record);
}

void Application::RaiseOverlays() {
    if (overlays_) overlays_->Raise();
}

overlay::Millis Application::Now() { return static_cast<overlay::Millis>(::GetTickCount64()); }

overlay::GameSighting Application::SeeGame(overlay::WindowId known) { return overlay::SeeGameWindow(known); }

void Application::SetFollowTimer(int periodMs) {
    if (main_) main_->SetTimerPeriod(periodMs);
}

bool Application::ToggleForm(app::Form form) {
    if (form == app::Form::Options) return optionsDialog_ && optionsDialog_->Toggle();
    return about_ && about_->Toggle();
}

void Application::ShowOptions(const options::OptionsDialogState& state) {
    if (optionsDialog_) optionsDialog_->ShowState(state);
}

void Application::TellPlayer(std::string_view message) {
    ::MessageBoxW(main_ ? main_->Handle() : nullptr, win32::Widen(message).c_str(), win32::Widen(kAppTitle).c_str(),
                  MB_OK | MB_ICONWARNING);
}

int RunQuib(HINSTANCE instance, int showCommand, RunOptions options) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    Application app(instance, std::move(options));
    return app.Run(showCommand);
}

}  // namespace quib
