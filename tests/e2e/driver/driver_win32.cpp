// quib-test-driver.exe: the Windows half of the end-to-end harness. It reads
// one command per line on standard input and answers each with one line of
// JSON on standard output (protocol.h), so a test on the Linux side can start
// programs under Wine, look at their windows and give them real input.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "input_win32.h"
#include "protocol.h"
#include "about/about_layout.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"

namespace quib::e2e {
namespace {

using win32::Narrow;
using win32::Widen;
using about::kTitlePoints;

using Args = std::vector<std::string>;  // the arguments after the command name
using Command = std::function<JsonObject(const Args&)>;

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How long a message sent to another program's window may take before the
// command fails; the test stretches it on a loaded machine (messagetimeout).
UINT messageTimeoutMs = 2000;

const std::string& Arg(const Args& args, std::size_t i, const char* what) {
    if (i >= args.size()) throw CommandError(std::string("missing argument: ") + what);
    return args[i];
}

std::int64_t Number(const Args& args, std::size_t i, const char* what) {
    const std::string& s = Arg(args, i, what);
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 0);
    if (s.empty() || *end != '\0') throw CommandError(std::string("not a number: ") + what + " = " + s);
    return v;
}

HWND Window(const Args& args, std::size_t i) {
    HWND hwnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(Number(args, i, "window handle")));
    if (!::IsWindow(hwnd)) throw CommandError("no such window");
    return hwnd;
}

std::int64_t Handle(HWND hwnd) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(hwnd)); }

std::string ClassOf(HWND hwnd) {
    wchar_t name[256] = {};
    ::GetClassNameW(hwnd, name, 256);
    return Narrow(name);
}

// Window text through WM_GETTEXT, which also reaches edit controls of other
// processes; a hung target gives an error instead of a hung driver.
std::string TextOf(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, messageTimeoutMs, &length))
        throw CommandError("WM_GETTEXTLENGTH timed out");
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                               SMTO_ABORTIFHUNG, messageTimeoutMs, &copied))
        throw CommandError("WM_GETTEXT timed out");
    text.resize(copied);
    return Narrow(text);
}

// The title as the window manager stores it; never sends a message, so a
// window whose thread is busy or ending cannot stall a search.
std::string TitleOf(HWND hwnd) {
    wchar_t title[512] = {};
    ::InternalGetWindowText(hwnd, title, 512);
    return Narrow(title);
}

std::vector<std::int64_t> RectList(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

JsonObject Ok() { return JsonObject().Add("ok", true); }

// ---- processes -------------------------------------------------------------

class Processes {
public:
    ~Processes() {
        for (auto& [pid, handle] : handles_) ::CloseHandle(handle);
    }

    DWORD Start(const Args& args) {
        const std::wstring path = Widen(Arg(args, 0, "program"));
        std::wstring commandLine = Quote(path);
        for (std::size_t i = 1; i < args.size(); ++i) commandLine += L" " + Quote(Widen(args[i]));
        std::wstring dir = path;
        const std::size_t slash = dir.find_last_of(L"\\/");
        dir = slash == std::wstring::npos ? std::wstring() : dir.substr(0, slash);

        STARTUPINFOW si{};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi{};
        if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              dir.empty() ? nullptr : dir.c_str(), &si, &pi))
            throw CommandError("CreateProcessW failed, error " + std::to_string(::GetLastError()));
        ::CloseHandle(pi.hThread);
        handles_[pi.dwProcessId] = pi.hProcess;
        return pi.dwProcessId;
    }

    HANDLE Get(DWORD pid) {
        auto it = handles_.find(pid);
        if (it != handles_.end()) return it->second;
        HANDLE h = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, pid);
        if (h == nullptr) throw CommandError("no such process");
        handles_[pid] = h;
        return h;
    }

    JsonObject Wait(DWORD pid, DWORD timeoutMs) {
        HANDLE h = Get(pid);
        const bool exited = ::WaitForSingleObject(h, timeoutMs) == WAIT_OBJECT_0;
        JsonObject out = Ok().Add("exited", exited);
        DWORD code = 0;
        if (exited && ::GetExitCodeProcess(h, &code)) out.Add("code", static_cast<std::int64_t>(code));
        return out;
    }

    JsonObject Kill(DWORD pid) {
        HANDLE h = Get(pid);
        if (::WaitForSingleObject(h, 0) != WAIT_OBJECT_0) ::TerminateProcess(h, 255);
        return Wait(pid, 5000);
    }

private:
    static std::wstring Quote(const std::wstring& arg) {
        if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
        std::wstring out = L"\"";
        std::size_t backslashes = 0;
        for (const wchar_t c : arg) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            out += c;
        }
        out.append(backslashes * 2, L'\\');
        return out + L"\"";
    }

    std::map<DWORD, HANDLE> handles_;
};

// ---- windows ---------------------------------------------------------------

JsonObject Describe(HWND hwnd) {
    DWORD pid = 0;
    const DWORD tid = ::GetWindowThreadProcessId(hwnd, &pid);
    return JsonObject()
        .Add("hwnd", Handle(hwnd))
        .Add("class", ClassOf(hwnd))
        .Add("title", TitleOf(hwnd))
        .Add("visible", ::IsWindowVisible(hwnd) != FALSE)
        .Add("pid", static_cast<std::int64_t>(pid))
        .Add("tid", static_cast<std::int64_t>(tid));
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> list;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> list;
    ::EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

// Top-level windows, hidden ones included, filtered by class, title and
// process id where those arguments are given and not empty.
JsonObject FindTopLevel(const Args& args) {
    const std::string cls = args.size() > 0 ? args[0] : "";
    const std::string title = args.size() > 1 ? args[1] : "";
    const DWORD wantedPid = args.size() > 2 && !args[2].empty() ? static_cast<DWORD>(Number(args, 2, "pid")) : 0;
    std::vector<JsonObject> found;
    for (HWND hwnd : TopLevelWindows()) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hwnd, &pid);
        if (wantedPid != 0 && pid != wantedPid) continue;
        if (!cls.empty() && ClassOf(hwnd) != cls) continue;
        if (!title.empty() && TitleOf(hwnd) != title) continue;
        found.push_back(Describe(hwnd));
    }
    return Ok().Add("windows", found);
}

// The top-level windows from the top of the z-order down, as the window
// manager of the system keeps them (GetTopWindow, then GW_HWNDNEXT), each with
// its topmost bit: the order the screen is drawn in, read on the Win32 side.
JsonObject ZOrder() {
    std::vector<JsonObject> found;
    for (HWND hwnd = ::GetTopWindow(nullptr); hwnd != nullptr; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        found.push_back(Describe(hwnd).Add(
            "topmost", (static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_TOPMOST) != 0));
    return Ok().Add("windows", found);
}

JsonObject Children(HWND parent) {
    std::vector<JsonObject> found;
    for (HWND hwnd : Descendants(parent)) {
        RECT r{};
        ::GetWindowRect(hwnd, &r);
        std::string text;
        try {
            text = TextOf(hwnd);
        } catch (const CommandError&) {
            text = TitleOf(hwnd);  // the control's thread did not answer in time
        }
        found.push_back(JsonObject()
                            .Add("hwnd", Handle(hwnd))
                            .Add("id", static_cast<std::int64_t>(::GetDlgCtrlID(hwnd)))
                            .Add("class", ClassOf(hwnd))
                            .Add("text", text)
                            .AddInts("rect", RectList(r))
                            .Add("style", static_cast<std::int64_t>(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE))))
                            .Add("exstyle",
                                 static_cast<std::int64_t>(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE))))
                            .Add("visible", ::IsWindowVisible(hwnd) != FALSE)
                            .Add("enabled", ::IsWindowEnabled(hwnd) != FALSE));
    }
    return Ok().Add("children", found);
}

// How wide texts are drawn in the font Quib gives a control: the language's
// UI font ("ja": the Japanese face, "en": the system's message font) or the
// About box's title font made from it ("title-ja", "title-en"), made by
// Quib's own font code. (The control cannot be asked: WM_GETFONT from
// another process fails under Wine.) Each text, or without one the
// control's own, is measured with GetTextExtentPoint32; "wrapped" is the
// height it takes broken into lines at the control's client width, as a
// static control breaks it.
JsonObject Extent(const Args& args) {
    HWND hwnd = Window(args, 0);
    const std::string face = Arg(args, 1, "face: ja, en, title-ja or title-en");
    const bool title = face.rfind("title-", 0) == 0;
    const bool japanese = face == "ja" || face == "title-ja";
    if (!japanese && face != "en" && face != "title-en") throw CommandError("unknown face: " + face);
    win32::UniqueFont font = win32::CreateFontFor(hwnd, japanese);
    if (title) font = win32::CreateTitleFont(hwnd, font.get(), kTitlePoints);
    LOGFONTW description{};
    ::GetObjectW(font.get(), sizeof(description), &description);
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ before = ::SelectObject(dc, font.get());
    RECT client{};
    ::GetClientRect(hwnd, &client);
    std::vector<std::string> texts;
    for (std::size_t i = 2; i < args.size(); ++i) texts.push_back(args[i]);
    if (texts.empty()) texts.push_back(TextOf(hwnd));
    std::vector<JsonObject> found;
    for (const std::string& utf8 : texts) {
        const std::wstring text = Widen(utf8);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT wrapped{0, 0, client.right, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
                    DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        found.push_back(JsonObject()
                            .Add("text", utf8)
                            .Add("cx", static_cast<std::int64_t>(size.cx))
                            .Add("cy", static_cast<std::int64_t>(size.cy))
                            .Add("wrapped", static_cast<std::int64_t>(wrapped.bottom)));
    }
    ::SelectObject(dc, before);
    ::ReleaseDC(nullptr, dc);
    return Ok()
        .Add("face", Narrow(description.lfFaceName))
        .Add("height", static_cast<std::int64_t>(description.lfHeight))
        .Add("width", static_cast<std::int64_t>(client.right))
        .Add("clientheight", static_cast<std::int64_t>(client.bottom))
        .Add("texts", found);
}

// The items of a drop-down list, in order.
JsonObject ListItems(HWND list) {
    DWORD_PTR count = 0;
    if (!::SendMessageTimeoutW(list, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, messageTimeoutMs, &count))
        throw CommandError("CB_GETCOUNT timed out");
    std::vector<JsonObject> items;
    for (DWORD_PTR i = 0; i < count && count != static_cast<DWORD_PTR>(CB_ERR); ++i) {
        DWORD_PTR length = 0;
        ::SendMessageTimeoutW(list, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, messageTimeoutMs, &length);
        std::wstring text(length + 1, L'\0');
        DWORD_PTR copied = 0;
        ::SendMessageTimeoutW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                              messageTimeoutMs, &copied);
        text.resize(copied == static_cast<DWORD_PTR>(CB_ERR) ? 0 : copied);
        items.push_back(JsonObject().Add("text", Narrow(text)));
    }
    DWORD_PTR selected = 0;
    ::SendMessageTimeoutW(list, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, messageTimeoutMs, &selected);
    return Ok().Add("items", items).Add("selected", static_cast<std::int64_t>(static_cast<int>(selected)));
}

JsonObject Info(HWND hwnd) {
    RECT outer{}, client{};
    ::GetWindowRect(hwnd, &outer);
    ::GetClientRect(hwnd, &client);
    ::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    const bool layered = ::GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags) != FALSE;
    JsonObject out = Ok();
    out.Add("window", Describe(hwnd))
        .AddInts("rect", RectList(outer))
        .AddInts("client", RectList(client))
        .Add("style", static_cast<std::int64_t>(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE))))
        .Add("exstyle", static_cast<std::int64_t>(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE))))
        .Add("enabled", ::IsWindowEnabled(hwnd) != FALSE)
        .Add("id", static_cast<std::int64_t>(::GetDlgCtrlID(hwnd)))
        .Add("parent", Handle(::GetAncestor(hwnd, GA_PARENT)))
        .Add("root", Handle(::GetAncestor(hwnd, GA_ROOT)))
        .Add("owner", Handle(::GetWindow(hwnd, GW_OWNER)))
        .Add("layered", JsonObject()
                            .Add("ok", layered)
                            .Add("key", static_cast<std::int64_t>(key))
                            .Add("alpha", static_cast<std::int64_t>(alpha))
                            .Add("flags", static_cast<std::int64_t>(flags)))
        // Wine keeps the X window of a top-level window in this property; the
        // harness needs it to give that window the X keyboard focus.
        .Add("xwin", static_cast<std::int64_t>(
                         reinterpret_cast<std::uintptr_t>(::GetPropW(hwnd, L"__wine_x11_whole_window"))));
    return out;
}

JsonObject FocusOf(HWND hwnd) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const DWORD tid = ::GetWindowThreadProcessId(hwnd, nullptr);
    if (!::GetGUIThreadInfo(tid, &info)) throw CommandError("GetGUIThreadInfo failed");
    return Ok().Add("focus", Handle(info.hwndFocus)).Add("active", Handle(info.hwndActive));
}

// Gives hwnd the keyboard focus: its top-level window becomes the foreground
// window, and SetFocus runs with the driver's input attached to the target's
// thread, as Windows requires for another thread's window.
JsonObject SetFocusTo(HWND hwnd) {
    HWND top = ::GetAncestor(hwnd, GA_ROOT);
    const DWORD target = ::GetWindowThreadProcessId(hwnd, nullptr);
    const DWORD self = ::GetCurrentThreadId();
    const bool attached = ::AttachThreadInput(self, target, TRUE) != FALSE;
    ::SetForegroundWindow(top);
    ::SetActiveWindow(top);
    ::SetFocus(hwnd);
    if (attached) ::AttachThreadInput(self, target, FALSE);
    return FocusOf(hwnd).Add("foreground", Handle(::GetForegroundWindow()));
}

bool HasKeyboardFocus(HWND hwnd) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return ::GetForegroundWindow() == ::GetAncestor(hwnd, GA_ROOT) &&
           ::GetGUIThreadInfo(::GetWindowThreadProcessId(hwnd, nullptr), &info) && info.hwndFocus == hwnd;
}

// Real input goes to whatever window has the focus when it is processed.
// Another window that activates itself late (a program just started) could
// take it away, so the focus is checked, and given again, right before the
// input is sent.
void EnsureKeyboardFocus(HWND hwnd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (HasKeyboardFocus(hwnd)) return;
        SetFocusTo(hwnd);
        ::Sleep(20);
    }
    throw CommandError("could not give the window the keyboard focus");
}

JsonObject Message(const Args& args, bool post) {
    HWND hwnd = Window(args, 0);
    const auto msg = static_cast<UINT>(Number(args, 1, "message"));
    const auto wp = static_cast<WPARAM>(args.size() > 2 ? Number(args, 2, "wparam") : 0);
    const auto lp = static_cast<LPARAM>(args.size() > 3 ? Number(args, 3, "lparam") : 0);
    if (post) {
        if (!::PostMessageW(hwnd, msg, wp, lp)) throw CommandError("PostMessageW failed");
        return Ok();
    }
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, messageTimeoutMs, &result))
        throw CommandError("SendMessageTimeoutW failed");
    return Ok().Add("result", static_cast<std::int64_t>(result));
}

JsonObject ScreenPixel(int x, int y) {
    HDC screen = ::GetDC(nullptr);
    const COLORREF c = ::GetPixel(screen, x, y);
    ::ReleaseDC(nullptr, screen);
    if (c == CLR_INVALID) throw CommandError("GetPixel failed");
    return Ok().Add("r", static_cast<int>(GetRValue(c))).Add("g", static_cast<int>(GetGValue(c)))
        .Add("b", static_cast<int>(GetBValue(c)));
}

// ---- showing, timing and watching windows ------------------------------------

// Microseconds on the performance counter: the measuring commands below time
// what they watch inside the driver, so no round trip to the test is counted.
class Stopwatch {
public:
    Stopwatch() {
        ::QueryPerformanceFrequency(&frequency_);
        ::QueryPerformanceCounter(&start_);
    }
    std::int64_t Micros() const {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        return (now.QuadPart - start_.QuadPart) * 1000000 / frequency_.QuadPart;
    }

private:
    LARGE_INTEGER frequency_{}, start_{};
};

// ShowWindow's command by name.
int ShowCommand(const std::string& name) {
    static const std::map<std::string, int> kCommands{
        {"minimize", SW_MINIMIZE}, {"restore", SW_RESTORE}, {"show", SW_SHOW},
        {"shownoactivate", SW_SHOWNOACTIVATE}, {"hide", SW_HIDE}};
    const auto it = kCommands.find(name);
    if (it == kCommands.end()) throw CommandError("unknown show command: " + name);
    return it->second;
}

// Moves a window and watches other windows until each has its top-left
// corner where the test expects it, reading their rectangles as fast as the
// driver can. The clock starts right before the move.
JsonObject MoveAndWatch(const Args& args) {
    HWND moved = Window(args, 0);
    const auto x = static_cast<int>(Number(args, 1, "x"));
    const auto y = static_cast<int>(Number(args, 2, "y"));
    const std::int64_t timeoutUs = Number(args, 3, "timeout ms") * 1000;
    struct Watched {
        HWND hwnd;
        LONG left, top;
    };
    std::vector<Watched> watched;
    for (std::size_t i = 4; i < args.size(); i += 3) {
        watched.push_back({Window(args, i), static_cast<LONG>(Number(args, i + 1, "left")),
                           static_cast<LONG>(Number(args, i + 2, "top"))});
    }
    if (watched.empty()) throw CommandError("no window to watch");
    const Stopwatch clock;
    if (!::SetWindowPos(moved, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE))
        throw CommandError("SetWindowPos failed");
    std::int64_t polls = 0;
    for (;;) {
        ++polls;
        bool all = true;
        for (const Watched& w : watched) {
            RECT r{};
            if (!::GetWindowRect(w.hwnd, &r) || r.left != w.left || r.top != w.top) {
                all = false;
                break;
            }
        }
        const std::int64_t us = clock.Micros();
        if (all || us > timeoutUs) return Ok().Add("placed", all).Add("us", us).Add("polls", polls);
    }
}

// Starts a program and waits, inside the driver, for a visible top-level
// window of the class in its process: the time to a window on the screen,
// free of the test's own polling.
JsonObject StartAndTime(Processes& processes, const Args& args) {
    const std::wstring cls = Widen(Arg(args, 0, "window class"));
    const std::int64_t timeoutUs = Number(args, 1, "timeout ms") * 1000;
    const Args program(args.begin() + 2, args.end());
    const Stopwatch clock;
    const DWORD pid = processes.Start(program);
    for (;;) {
        HWND found = nullptr;
        for (HWND hwnd = ::FindWindowExW(nullptr, nullptr, cls.c_str(), nullptr); hwnd && !found;
             hwnd = ::FindWindowExW(nullptr, hwnd, cls.c_str(), nullptr)) {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == pid && ::IsWindowVisible(hwnd)) found = hwnd;
        }
        const std::int64_t us = clock.Micros();
        if (found || us > timeoutUs)
            return Ok().Add("pid", static_cast<std::int64_t>(pid)).Add("hwnd", Handle(found)).Add("us", us);
        ::Sleep(0);
    }
}

// Watches windows on a thread of its own, about once a millisecond, for a
// shown one without WS_EX_TOPMOST, while the test goes on giving commands.
class TopmostSampler {
public:
    ~TopmostSampler() { Stop(); }

    JsonObject Start(const Args& args) {
        if (thread_) throw CommandError("the sampler is already running");
        windows_.clear();
        for (std::size_t i = 0; i < args.size(); ++i) windows_.push_back(Window(args, i));
        if (windows_.empty()) throw CommandError("no window to sample");
        samples_ = lacking_ = episodes_ = longest_ = run_ = maxGapUs_ = 0;
        stop_ = 0;
        thread_ = ::CreateThread(nullptr, 0, &TopmostSampler::Run, this, 0, nullptr);
        if (!thread_) throw CommandError("CreateThread failed");
        return Ok();
    }

    JsonObject Stop() {
        if (!thread_) return Ok().Add("running", false);
        ::InterlockedExchange(&stop_, 1);
        ::WaitForSingleObject(thread_, INFINITE);
        ::CloseHandle(thread_);
        thread_ = nullptr;
        return Ok()
            .Add("samples", samples_)
            .Add("lacking", lacking_)
            .Add("episodes", episodes_)
            .Add("longest", longest_)
            .Add("maxgap_us", maxGapUs_);
    }

private:
    static DWORD WINAPI Run(void* self) {
        static_cast<TopmostSampler*>(self)->Loop();
        return 0;
    }

    void Loop() {
        const Stopwatch clock;
        std::int64_t last = 0;
        while (::InterlockedCompareExchange(&stop_, 0, 0) == 0) {
            bool lacks = false;
            for (HWND hwnd : windows_) {
                if (::IsWindowVisible(hwnd) && !(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST)) lacks = true;
            }
            const std::int64_t now = clock.Micros();
            if (samples_ > 0 && now - last > maxGapUs_) maxGapUs_ = now - last;
            last = now;
            ++samples_;
            if (lacks) {
                ++lacking_;
                if (run_++ == 0) ++episodes_;
                if (run_ > longest_) longest_ = run_;
            } else {
                run_ = 0;
            }
            ::Sleep(1);
        }
    }

    std::vector<HWND> windows_;
    HANDLE thread_ = nullptr;
    volatile LONG stop_ = 0;
    // Written by the sampling thread, read after it has ended.
    std::int64_t samples_ = 0, lacking_ = 0, episodes_ = 0, longest_ = 0, run_ = 0, maxGapUs_ = 0;
};

std::map<std::string, Command> Commands(Processes& processes, TopmostSampler& sampler, bool& quit) {
    auto pid = [](const Args& a) { return static_cast<DWORD>(Number(a, 0, "pid")); };
    auto point = [](const Args& a, std::size_t i) {
        return POINT{static_cast<LONG>(Number(a, i, "x")), static_cast<LONG>(Number(a, i + 1, "y"))};
    };
    return {
        {"ping", [](const Args&) { return Ok().Add("pid", static_cast<std::int64_t>(::GetCurrentProcessId())); }},
        {"quit", [&quit](const Args&) { quit = true; return Ok(); }},
        {"messagetimeout", [](const Args& a) {
             messageTimeoutMs = static_cast<UINT>(Number(a, 0, "timeout ms"));
             return Ok();
         }},
        {"start", [&](const Args& a) { return Ok().Add("pid", static_cast<std::int64_t>(processes.Start(a))); }},
        {"wait", [&, pid](const Args& a) {
             return processes.Wait(pid(a), static_cast<DWORD>(Number(a, 1, "timeout ms")));
         }},
        {"kill", [&, pid](const Args& a) { return processes.Kill(pid(a)); }},
        {"windows", [](const Args& a) { return FindTopLevel(a); }},
        {"zorder", [](const Args&) { return ZOrder(); }},
        {"children", [](const Args& a) { return Children(Window(a, 0)); }},
        {"item", [](const Args& a) {
             HWND item = ::GetDlgItem(Window(a, 0), static_cast<int>(Number(a, 1, "control id")));
             if (item == nullptr) throw CommandError("no control with that id");
             return Ok().Add("hwnd", Handle(item));
         }},
        {"info", [](const Args& a) { return Info(Window(a, 0)); }},
        {"extent", [](const Args& a) { return Extent(a); }},
        {"items", [](const Args& a) { return ListItems(Window(a, 0)); }},
        {"gettext", [](const Args& a) { return Ok().Add("text", TextOf(Window(a, 0))); }},
        {"settext", [](const Args& a) {
             const std::wstring text = Widen(Arg(a, 1, "text"));
             DWORD_PTR result = 0;
             if (!::SendMessageTimeoutW(Window(a, 0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                        SMTO_ABORTIFHUNG, messageTimeoutMs, &result))
                 throw CommandError("WM_SETTEXT timed out");
             return Ok().Add("result", static_cast<std::int64_t>(result));
         }},
        {"getsel", [](const Args& a) {
             DWORD_PTR sel = 0;
             if (!::SendMessageTimeoutW(Window(a, 0), EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, messageTimeoutMs, &sel))
                 throw CommandError("EM_GETSEL timed out");
             return Ok().Add("start", static_cast<int>(LOWORD(sel))).Add("end", static_cast<int>(HIWORD(sel)));
         }},
        {"foreground", [](const Args&) { return Ok().Add("hwnd", Handle(::GetForegroundWindow())); }},
        {"iconic", [](const Args& a) { return Ok().Add("iconic", ::IsIconic(Window(a, 0)) != FALSE); }},
        {"focus", [](const Args& a) { return FocusOf(Window(a, 0)); }},
        {"setfocus", [](const Args& a) { return SetFocusTo(Window(a, 0)); }},
        {"move", [](const Args& a) {
             HWND hwnd = Window(a, 0);
             const bool size = a.size() > 4;
             const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (size ? 0 : SWP_NOSIZE);
             if (!::SetWindowPos(hwnd, nullptr, static_cast<int>(Number(a, 1, "x")), static_cast<int>(Number(a, 2, "y")),
                                 size ? static_cast<int>(Number(a, 3, "width")) : 0,
                                 size ? static_cast<int>(Number(a, 4, "height")) : 0, flags))
                 throw CommandError("SetWindowPos failed");
             return Ok();
         }},
        {"show", [](const Args& a) {
             // The answer tells whether the window was visible before.
             const bool was = ::ShowWindow(Window(a, 0), ShowCommand(Arg(a, 1, "show command"))) != FALSE;
             return Ok().Add("wasvisible", was);
         }},
        {"movewatch", [](const Args& a) { return MoveAndWatch(a); }},
        {"starttimed", [&](const Args& a) { return StartAndTime(processes, a); }},
        {"topmoststart", [&sampler](const Args& a) { return sampler.Start(a); }},
        {"topmoststop", [&sampler](const Args&) { return sampler.Stop(); }},
        {"close", [](const Args& a) {
             if (!::PostMessageW(Window(a, 0), WM_CLOSE, 0, 0)) throw CommandError("PostMessageW failed");
             return Ok();
         }},
        {"post", [](const Args& a) { return Message(a, true); }},
        {"send", [](const Args& a) { return Message(a, false); }},
        {"click", [point](const Args& a) {
             const POINT p = point(a, 0);
             if (!ClickAt(p.x, p.y, a.size() > 2 && a[2] == "right")) throw CommandError("click failed");
             return Ok();
         }},
        {"type", [](const Args& a) {
             if (!TypeText(Widen(Arg(a, 0, "text")))) throw CommandError("SendInput failed");
             return Ok();
         }},
        {"typeto", [](const Args& a) {
             EnsureKeyboardFocus(Window(a, 0));
             if (!TypeText(Widen(Arg(a, 1, "text")))) throw CommandError("SendInput failed");
             return Ok();
         }},
        {"keyto", [](const Args& a) {
             EnsureKeyboardFocus(Window(a, 0));
             for (std::size_t i = 1; i < a.size(); ++i) {
                 const std::string error = PressKey(a[i]);
                 if (!error.empty()) throw CommandError(error);
             }
             return Ok();
         }},
        {"key", [](const Args& a) {
             for (const std::string& chord : a) {
                 const std::string error = PressKey(chord);
                 if (!error.empty()) throw CommandError(error);
             }
             return Ok();
         }},
        // Holds a global hotkey for the driver's own thread (no window), so a
        // test can take a key before a program starts or check that a program
        // released it. Taking a key someone else holds is an answer, not an error.
        {"registerhotkey", [](const Args& a) {
             const auto id = static_cast<int>(Number(a, 0, "id"));
             const auto vk = static_cast<UINT>(Number(a, 1, "virtual key"));
             const auto modifiers = static_cast<UINT>(a.size() > 2 ? Number(a, 2, "modifiers") : 0);
             const bool registered = ::RegisterHotKey(nullptr, id, modifiers, vk) != FALSE;
             return Ok().Add("registered", registered)
                 .Add("error", static_cast<std::int64_t>(registered ? 0 : ::GetLastError()));
         }},
        {"unregisterhotkey", [](const Args& a) {
             const bool released = ::UnregisterHotKey(nullptr, static_cast<int>(Number(a, 0, "id"))) != FALSE;
             return Ok().Add("unregistered", released);
         }},
        {"setcursor", [point](const Args& a) {
             const POINT p = point(a, 0);
             if (!::SetCursorPos(p.x, p.y)) throw CommandError("SetCursorPos failed");
             return Ok();
         }},
        {"getcursor", [](const Args&) {
             POINT p{};
             if (!::GetCursorPos(&p)) throw CommandError("GetCursorPos failed");
             return Ok().Add("x", static_cast<int>(p.x)).Add("y", static_cast<int>(p.y));
         }},
        {"pixel", [point](const Args& a) {
             const POINT p = point(a, 0);
             return ScreenPixel(p.x, p.y);
         }},
        {"screen", [](const Args&) {
             RECT work{0, 0, 0, 0};
             ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
             return Ok()
                 .Add("width", ::GetSystemMetrics(SM_CXSCREEN))
                 .Add("height", ::GetSystemMetrics(SM_CYSCREEN))
                 .AddInts("work", RectList(work));
         }},
    };
}

// Reads one line from standard input; false at end of input.
bool ReadLine(HANDLE in, std::string& buffer, std::string& line) {
    for (;;) {
        const std::size_t nl = buffer.find('\n');
        if (nl != std::string::npos) {
            line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        char chunk[4096];
        DWORD got = 0;
        if (!::ReadFile(in, chunk, sizeof(chunk), &got, nullptr) || got == 0) {
            if (buffer.empty()) return false;
            line.swap(buffer);
            buffer.clear();
            return true;
        }
        buffer.append(chunk, got);
    }
}

void WriteLine(HANDLE out, const std::string& text) {
    const std::string line = text + "\n";
    DWORD written = 0;
    ::WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    ::FlushFileBuffers(out);
}

}  // namespace
}  // namespace quib::e2e

int wmain() {
    using namespace quib::e2e;
    HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    Processes processes;
    TopmostSampler sampler;
    bool quit = false;
    const auto commands = Commands(processes, sampler, quit);

    std::string buffer, line;
    while (!quit && ReadLine(in, buffer, line)) {
        if (line.empty()) continue;
        const Args parts = SplitRequest(line);
        const Args args(parts.begin() + 1, parts.end());
        JsonObject answer;
        const auto it = commands.find(parts[0]);
        try {
            if (it == commands.end()) throw CommandError("unknown command: " + parts[0]);
            answer = it->second(args);
        } catch (const std::exception& e) {
            answer = JsonObject().Add("ok", false).Add("error", e.what());
        }
        WriteLine(out, answer.Text());
    }
    return 0;
}
