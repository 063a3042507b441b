#include "app/application_win32.h"

#include <string>

#include "calc/result_rows.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"

namespace quib {
namespace {

std::int16_t ScreenTwips(int logPixelsIndex) {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, logPixelsIndex);
    ::ReleaseDC(nullptr, screen);
    return mainform::TwipsPerPixel(dpi);
}

}  // namespace

Application::Application(HINSTANCE instance) : instance_(instance) {}

Application::~Application() = default;

int Application::Run(int showCommand) {
    settings_ = StartSettings(ScreenTwips(LOGPIXELSX), ScreenTwips(LOGPIXELSY));
    main_.emplace(instance_, *this, settings_.TwipsX, settings_.TwipsY);
    main_->StartTimer();

    InitInputs();
    // The rows show their labels, not results, until the first edit.
    InitInputs();

    main_->Show(showCommand);

    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PumpDialogMessage(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    main_.reset();
    return static_cast<int>(msg.wParam);
}

// Tab and Shift+Tab between the boxes, Enter without a beep.
bool Application::PumpDialogMessage(MSG& msg) {
    if (main_ && ::IsWindow(main_->Handle()) && ::IsDialogMessageW(main_->Handle(), &msg)) return true;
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

void Application::OnCommand(int) {}

void Application::OnTimerTick() {}

void Application::OnHotkey(int) {}

void Application::OnClosing() {}

}  // namespace quib
