#include "app/application_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/version.h"
#include "win32/message_box_win32.h"
#include "win32/program_path_win32.h"
#include "win32/screen_dc_win32.h"
#include "win32/text_win32.h"
#include "win32/unique_handle_win32.h"

namespace quib {
namespace {

// To the top of the topmost band, above the overlays raised before.
void PutOnTop(HWND window) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

Point CursorPosition() {
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

}  // namespace

Application::Application(HINSTANCE instance, settings::SettingsStore& store, ShellSetup setup)
    : instance_(instance), store_(store), setup_(std::move(setup)) {}

Application::~Application() = default;

int Application::Run(int showCommand) {
    // Read before any window appears.
    const settings::LoadOutcome loaded = store_.Load();
    const win32::ScreenDc screen;
    core_.emplace(*this, TwipsPerPixel(screen.Caps(LOGPIXELSX)), TwipsPerPixel(screen.Caps(LOGPIXELSY)),
                  setup_.followPeriods, ::GetUserDefaultUILanguage());
    const Settings& settings = core_->CurrentSettings();
    const text::Language& language = core_->SpeaksWith(loaded.saved);

    std::optional<POINT> corner;
    if (loaded.saved.windowPosition) corner = POINT{loaded.saved.windowPosition->x, loaded.saved.windowPosition->y};
    main_.emplace(instance_, *this, settings.TwipsX, settings.TwipsY, language, corner);
    if (!main_->Exists()) {
        // Nothing can be shown or typed without it: say so and end.
        ::MessageBoxW(nullptr, win32::Widen(text::Say(language, text::Id::NoMainWindow)).c_str(),
                      win32::Widen(kAppTitle).c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
    core_->Start(loaded.saved);
    // A Quib that can be seen holds its keys.
    hotkeys_.emplace(main_->Handle(), std::array{core_->HotkeyKey(0), core_->HotkeyKey(1)});
    // The player sees the main window, painted, before the overlays are
    // made: their pictures and layered windows take about as long again as
    // the main window itself.
    main_->Show(showCommand);

    overlays_.emplace(instance_, *this, setup_.overlayWindows);
    // Both windows are made when first shown.
    optionsDialog_.emplace(instance_, main_->Handle(), *this, settings.TwipsX, settings.TwipsY, language);
    about_.emplace(instance_, main_->Handle(), settings.TwipsX, settings.TwipsY, language);
    gameHooks_.emplace(*this);
    core_->StartOverlays();
    AimHooks();
    core_->HotkeysRegistered(hotkeys_->TakenIds());
    core_->SettingsLoaded(loaded.report);

    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) HideTips();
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

// A key press takes a shown tooltip away, wherever the focus is.
void Application::HideTips() {
    if (main_) main_->HideTip();
    if (optionsDialog_) optionsDialog_->HideTip();
}

// Tab and Shift+Tab between the controls, Enter without a beep, and Esc
// closing the options dialog and the About box.
bool Application::PumpDialogMessage(MSG& msg) {
    if (IsHelpKey(msg)) {
        core_->HelpRequested();
        return true;
    }
    if (main_ && main_->Exists() && ::IsDialogMessageW(main_->Handle(), &msg)) return true;
    if (optionsDialog_ && optionsDialog_->IsLoaded() && ::IsDialogMessageW(optionsDialog_->Handle(), &msg)) return true;
    if (about_ && about_->IsLoaded() && ::IsDialogMessageW(about_->Handle(), &msg)) return true;
    return false;
}

// A hotkey field takes F1 as a key like any other.
bool Application::IsHelpKey(const MSG& msg) const {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F1 || !msg.hwnd) return false;
    const HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    if (main_ && main_->Exists() && root == main_->Handle()) return true;
    return optionsDialog_ && optionsDialog_->IsLoaded() && root == optionsDialog_->Handle() &&
           !optionsDialog_->IsHotkeyField(msg.hwnd);
}

void Application::OnInputChanged(mainform::InputBox box) { core_->BoxEdited(box, main_->Text(box)); }

void Application::OnPmaxLeft() { core_->PmaxLeft(); }

void Application::OnMinimized(bool minimized) {
    if (core_) core_->MainWindowMinimized(minimized);
}

void Application::OnInputFocus(bool inInputBox) { core_->InputFocusChanged(inInputBox); }

void Application::OnButton(mainform::MainButton button) { core_->ButtonClicked(button); }

void Application::OnTimerTick() {
    if (!overlays_) return;
    core_->Tick();
    AimHooks();
}

void Application::OnHotkey(std::uint64_t id) {
    core_->Hotkey(hotkeys_ ? hotkeys_->IdOfMessage(id) : id, CursorPosition());
}

void Application::OnOverlayLost() {
    if (overlays_) core_->OverlayLost();
}

void Application::OnSaveDue() { core_->SaveDue(); }

void Application::OnMoved() {
    if (const std::optional<POINT> corner = main_->RestingCorner()) core_->WindowMoved({corner->x, corner->y});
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

void Application::OnActivationChanged() { OnOverlaysCovered(); }

void Application::AimHooks() {
    if (gameHooks_) gameHooks_->Follow(reinterpret_cast<HWND>(core_->FollowedGame()));
}

std::optional<Point> Application::MainWindowCorner() const {
    if (const std::optional<POINT> resting = main_->RestingCorner()) return Point{resting->x, resting->y};
    return std::nullopt;
}

// The process ends after this without a close: only what is kept matters.
void Application::OnSessionEnding() { core_->SessionEnding(MainWindowCorner()); }

// Shut-down: the overlays, the options dialog and the About box go, then
// both hotkeys are released while the main window still exists.
void Application::OnClosing() {
    core_->Closing(MainWindowCorner());  // where the window stands now, wherever it was put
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
void Application::HotkeyChosen(int id, std::uint16_t key) { core_->HotkeyChosen(id, key); }
void Application::ResetChosen() { core_->ResetChosen(); }
void Application::RowTyped(int row, std::string_view text) { core_->RowTyped(row, text); }
void Application::TopmostChosen(bool topmost) { core_->TopmostChosen(topmost); }
void Application::LanguageChosen(int index) { core_->LanguageChosen(index); }

void Application::ShowBoxText(mainform::InputBox box, std::string_view text) {
    if (main_ && main_->Exists()) main_->SetText(box, text);
}

void Application::ShowDiagnostic(std::string_view text) {
    if (main_ && main_->Exists()) main_->SetDiagnostic(text);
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

// The shown windows of these, in the same order.
std::vector<HWND> Application::ShownWindows(std::span<const app::OwnWindow> windows) const {
    std::vector<HWND> shown;
    for (const app::OwnWindow window : windows) {
        switch (window) {
            case app::OwnWindow::Main:
                if (main_ && main_->Exists() && ::IsWindowVisible(main_->Handle())) shown.push_back(main_->Handle());
                break;
            case app::OwnWindow::Options:
                if (optionsDialog_ && optionsDialog_->IsVisible()) shown.push_back(optionsDialog_->Handle());
                break;
            case app::OwnWindow::About:
                if (about_ && about_->IsVisible()) shown.push_back(about_->Handle());
                break;
            case app::OwnWindow::MessageBoxes:
                for (HWND box : win32::ShownMessageBoxes()) shown.push_back(box);
                break;
        }
    }
    return shown;
}

void Application::RaiseAboveOverlays(std::span<const app::OwnWindow> windows) {
    for (HWND window : ShownWindows(windows)) PutOnTop(window);
}

// Up the window order from each window: a few dozen windows at most.
bool Application::AnyUnderAnOverlay(std::span<const app::OwnWindow> windows) {
    if (!overlays_) return false;
    for (HWND window : ShownWindows(windows))
        for (HWND above = ::GetWindow(window, GW_HWNDPREV); above; above = ::GetWindow(above, GW_HWNDPREV))
            if (overlays_->IsShownOverlay(above)) return true;
    return false;
}

void Application::SetMainTopmost(bool topmost) {
    if (main_ && main_->Exists())
        ::SetWindowPos(main_->Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Application::ShowLanguage(const text::Language& language) {
    if (main_ && main_->Exists()) main_->SetLanguage(language);
    if (optionsDialog_) optionsDialog_->SetLanguage(language);
    if (about_) about_->SetLanguage(language);
}

app::GuideOpening Application::OpenGuide(std::string_view relativePath) {
    const std::wstring path = win32::ProgramFolder() + win32::Widen(relativePath);
    app::GuideOpening opening;
    opening.path = win32::Narrow(path);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    opening.found = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!opening.found) return opening;
    const HINSTANCE result =
        ::ShellExecuteW(main_ ? main_->Handle() : nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    opening.opened = reinterpret_cast<INT_PTR>(result) > 32;
    return opening;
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

win32::ModelessForm* Application::FormWindow(app::Form form) {
    if (form == app::Form::Options) return optionsDialog_ ? &*optionsDialog_ : nullptr;
    return about_ ? &*about_ : nullptr;
}

bool Application::FormShown(app::Form form) {
    const win32::ModelessForm* window = FormWindow(form);
    return window && window->IsVisible();
}

void Application::SetFormShown(app::Form form, bool shown) {
    win32::ModelessForm* window = FormWindow(form);
    if (!window) return;
    if (shown)
        window->ShowAgain();
    else
        window->Hide();
}

void Application::ShowOptions(const options::OptionsDialogState& state) {
    if (optionsDialog_) optionsDialog_->ShowState(state);
}

void Application::TellPlayer(std::string_view message) {
    win32::MessageBoxOver(main_ ? main_->Handle() : nullptr, message, kAppTitle, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

bool Application::ChangeHotkey(int id, keys::Hotkey key) {
    return hotkeys_ && hotkeys_->Change(id, key);
}

settings::WriteResult Application::WriteSettings(const settings::SavedSettings& saved) {
    return store_.Save(saved);
}

void Application::SetSaveTimer(int delayMs) {
    if (main_) main_->SetSaveTimer(delayMs);
}

namespace {

// The running Quib's main window may not exist yet when both were started
// together: it is looked for a little while.
void BringRunningQuibToFront() {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (HWND running = ::FindWindowW(MainWindow::kClassName, nullptr)) {
            if (::IsIconic(running)) ::ShowWindow(running, SW_RESTORE);
            ::SetForegroundWindow(running);
            return;
        }
        ::Sleep(50);
    }
}

}  // namespace

int RunQuib(HINSTANCE instance, int showCommand, ShellSetup setup) {
    // Named per session; the system drops it with the last process holding
    // it, so a Quib that was killed leaves nothing behind to block a start.
    const win32::UniqueKernelHandle running(::CreateMutexW(nullptr, FALSE, L"Local\\Quib.Running"));
    if (running && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        BringRunningQuibToFront();
        return 0;
    }
    // ICC_BAR_CLASSES includes the tooltip control.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_HOTKEY_CLASS};
    ::InitCommonControlsEx(&controls);
    const std::vector<std::string> arguments = settings::CommandLineArguments();
    settings::SettingsStore store(arguments);
    Application app(instance, store, std::move(setup));
    return app.Run(showCommand);
}

}  // namespace quib
