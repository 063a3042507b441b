/*
 * Reads every monitor's work area into the portable Rect, primary first, and applies the placement
 * rules to a window's rectangle on its monitor.
 */
#include "win32/work_areas_win32.h"

namespace quib::win32 {

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
    auto& areas = *reinterpret_cast<std::vector<Rect>*>(found);
    const Rect work = ToRect(info.rcWork);
    // Inserting the primary at the front keeps it first whatever order the monitors come in; a
    // monitor whose info cannot be read is left out.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        areas.insert(areas.begin(), work);
    else
        areas.push_back(work);
    return TRUE;
}

}  // namespace

std::vector<Rect> WorkAreas() {
    std::vector<Rect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

std::optional<Rect> WorkAreaOf(const Rect& window) {
    const std::vector<Rect> areas = WorkAreas();
    return places::WorkAreaOf(window, areas);
}

RECT BesideWindow(HWND owner, Size size) {
    const Rect ownerRect = WindowRect(owner);
    const std::optional<Rect> work = WorkAreaOf(ownerRect);
    // With no work area found, the window opens at the owner's top right corner: an owner with
    // right 500 and top 100 puts it at (500, 100).
    return ToRECT(work ? places::BesideOwner(ownerRect, size, *work) : Rect::At({ownerRect.right, ownerRect.top}, size));
}

Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

Rect WindowRect(HWND window) {
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(window, &r);
    return ToRect(r);
}

}  // namespace quib::win32
