#include "win32/message_box_win32.h"

#include <optional>
#include <string>
#include <utility>

#include "places/window_places.h"
#include "win32/text_win32.h"
#include "win32/unique_handle_win32.h"
#include "win32/work_areas_win32.h"

namespace quib::win32 {
namespace {

// The box this thread is about to show. Another box may be shown from a
// message handled inside the first one's loop: each call keeps the one
// before it and puts it back.
struct PendingBox {
    HWND owner;
    bool placed = false;
};
thread_local PendingBox* pending = nullptr;

// A message box is a window of the dialog class.
bool IsMessageBox(HWND window) {
    wchar_t name[16] = {};
    return ::GetClassNameW(window, name, 16) > 0 && std::wstring_view(name) == L"#32770";
}

bool IsMessageBoxOf(HWND window, HWND owner) { return ::GetWindow(window, GW_OWNER) == owner && IsMessageBox(window); }

BOOL CALLBACK CollectShownMessageBox(HWND window, LPARAM found) {
    if (::IsWindowVisible(window) && IsMessageBox(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

void PlaceOver(HWND box, HWND owner) {
    const Rect ownerRect = WindowRect(owner);
    const std::optional<Rect> work = WorkAreaOf(ownerRect);
    if (!work) return;
    const Rect r = places::CentredOver(ownerRect, SizeOf(WindowRect(box)), *work);
    ::SetWindowPos(box, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A message box is activated once it is laid out and before it is shown:
// the moment to move it.
LRESULT CALLBACK PlaceOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && pending != nullptr && !pending->placed) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (IsMessageBoxOf(window, pending->owner)) {
            pending->placed = true;
            PlaceOver(window, pending->owner);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook lives only around one MessageBoxW call, on this thread alone.
class PlacingHook {
public:
    explicit PlacingHook(HWND owner)
        : box_{owner},
          previous_(std::exchange(pending, &box_)),
          hook_(::SetWindowsHookExW(WH_CBT, PlaceOnActivation, nullptr, ::GetCurrentThreadId())) {}
    ~PlacingHook() {
        hook_.reset();
        pending = previous_;
    }
    PlacingHook(const PlacingHook&) = delete;
    PlacingHook& operator=(const PlacingHook&) = delete;

private:
    PendingBox box_;
    PendingBox* previous_;
    UniqueHook hook_;
};

}  // namespace

int MessageBoxOver(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    const std::wstring wideText = Widen(text);
    const std::wstring wideCaption = Widen(caption);
    std::optional<PlacingHook> hook;
    if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) hook.emplace(owner);
    return ::MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), flags);
}

std::vector<HWND> ShownMessageBoxes() {
    std::vector<HWND> boxes;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectShownMessageBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

}  // namespace quib::win32
