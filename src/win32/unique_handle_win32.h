// Owning wrappers for the Win32 objects Quib takes: each is released exactly
// once, when its owner goes away, so hours beside the game leak nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

namespace quib::win32 {

// The value that owns nothing: null, unless the deleter names another
// (CreateFileW and FindFirstFileW fail with INVALID_HANDLE_VALUE).
template <typename Handle, typename Deleter>
Handle InvalidValueOf() {
    if constexpr (requires { Deleter::Invalid(); })
        return Deleter::Invalid();
    else
        return Handle{};
}

template <typename Handle, typename Deleter>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : handle_(h) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Invalid())) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, Invalid()));
        return *this;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Invalid(); }
    Handle release() { return std::exchange(handle_, Invalid()); }
    void reset(Handle h = Invalid()) {
        if (handle_ != Invalid()) Deleter{}(handle_);
        handle_ = h;
    }

private:
    static Handle Invalid() { return InvalidValueOf<Handle, Deleter>(); }

    Handle handle_ = Invalid();
};

struct GdiObjectDeleter { void operator()(HGDIOBJ h) const { ::DeleteObject(h); } };
struct WindowDeleter { void operator()(HWND h) const { if (::IsWindow(h)) ::DestroyWindow(h); } };
struct KernelHandleDeleter { void operator()(HANDLE h) const { ::CloseHandle(h); } };
// Only for icons loaded without LR_SHARED: a shared icon is the system's.
struct IconDeleter { void operator()(HICON h) const { ::DestroyIcon(h); } };
struct WinEventHookDeleter { void operator()(HWINEVENTHOOK h) const { ::UnhookWinEvent(h); } };
struct FindDeleter {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    void operator()(HANDLE h) const { ::FindClose(h); }
};
struct FileDeleter {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    void operator()(HANDLE h) const { ::CloseHandle(h); }
};
struct HookDeleter { void operator()(HHOOK h) const { ::UnhookWindowsHookEx(h); } };
struct RegistryKeyDeleter { void operator()(HKEY key) const { ::RegCloseKey(key); } };

using UniqueFont = UniqueHandle<HFONT, GdiObjectDeleter>;
using UniqueWindow = UniqueHandle<HWND, WindowDeleter>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleDeleter>;
using UniqueIcon = UniqueHandle<HICON, IconDeleter>;
using UniqueWinEventHook = UniqueHandle<HWINEVENTHOOK, WinEventHookDeleter>;
// A file CreateFileW opened, INVALID_HANDLE_VALUE when it failed.
using UniqueFile = UniqueHandle<HANDLE, FileDeleter>;
// A hook SetWindowsHookExW set (keyboard, CBT).
using UniqueHook = UniqueHandle<HHOOK, HookDeleter>;
using UniqueRegistryKey = UniqueHandle<HKEY, RegistryKeyDeleter>;

// Memory the system allocated and the caller frees with LocalFree (such as
// CommandLineToArgvW's array).
struct LocalMemoryDeleter { void operator()(void* p) const { ::LocalFree(p); } };
template <typename T>
using UniqueLocalMemory = std::unique_ptr<T, LocalMemoryDeleter>;

// A timer of one window, by its id: killed when its owner goes or stops it.
// The window must outlive the owner, or the timer is already gone with it.
class WindowTimer {
public:
    explicit WindowTimer(UINT_PTR id) : id_(id) {}
    ~WindowTimer() { Stop(); }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    // Fires every periodMs from now on (a running timer starts over). False
    // when the window system has no timer to give: then none runs.
    bool Start(HWND window, UINT periodMs) {
        if (::SetTimer(window, id_, periodMs, nullptr) == 0) {
            Stop();  // nor does one keep ticking at its old period
            return false;
        }
        window_ = window;
        periodMs_ = periodMs;
        return true;
    }
    void Stop() {
        if (window_) ::KillTimer(window_, id_);
        window_ = nullptr;
        periodMs_ = 0;
    }
    UINT_PTR Id() const { return id_; }
    // The period it runs at; 0 while it does not run.
    UINT PeriodMs() const { return periodMs_; }

private:
    UINT_PTR id_;
    HWND window_ = nullptr;
    UINT periodMs_ = 0;
};
// A FindFirstFileW search, INVALID_HANDLE_VALUE when it found nothing.
using UniqueFind = UniqueHandle<HANDLE, FindDeleter>;

// Selects a GDI object into a DC for one scope and puts the old one back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ obj) : dc_(dc), old_(::SelectObject(dc, obj)) {}
    ~SelectedObject() { ::SelectObject(dc_, old_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace quib::win32
