/*
 * Turns test actions into real Windows input through SendInput: a click at a screen point, a run
 * of Unicode characters, or a named key chord. Each public function builds its whole event list
 * first and hands it to Send in one call. PressKey resolves every '+'-separated name with
 * VirtualKey before anything is sent.
 */
#include "input_win32.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace quib::e2e {
namespace {

// Succeeds only when SendInput reports every event inserted; an empty list sends nothing and
// counts as success, so TypeText of empty text returns true.
bool Send(std::vector<INPUT>& inputs) {
    if (inputs.empty()) return true;
    return ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

INPUT KeyInput(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    // The event also carries the scan code the current layout maps the key to; without
    // KEYEVENTF_SCANCODE the virtual key still decides the key.
    in.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Virtual-key code for one key name, 0 when unknown.
WORD VirtualKey(const std::string& name) {
    struct Named {
        const char* name;
        WORD vk;
    };
    static const Named kNames[] = {
        {"tab", VK_TAB},       {"enter", VK_RETURN},  {"return", VK_RETURN}, {"backspace", VK_BACK},
        {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},    {"delete", VK_DELETE}, {"home", VK_HOME},
        {"end", VK_END},       {"left", VK_LEFT},     {"right", VK_RIGHT},   {"up", VK_UP},
        {"down", VK_DOWN},     {"space", VK_SPACE},   {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL},
        {"control", VK_CONTROL}, {"alt", VK_MENU},    {"capslock", VK_CAPITAL},
    };
    for (const Named& n : kNames)
        if (name == n.name) return n.vk;
    // Names "f1" to "f24" map onto the consecutive VK_F1 range, e.g. "f5" gives VK_F1 + 4; "f0" or
    // "f25" fall through and end as 0.
    if (name.size() >= 2 && name[0] == 'f' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int f = std::atoi(name.c_str() + 1);
        if (f >= 1 && f <= 24) return static_cast<WORD>(VK_F1 + f - 1);
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        // Base 0 reads decimal, 0x hex or leading-zero octal, e.g. "0x78" gives 120; results
        // outside 1..255 count as unknown.
        const long vk = std::strtol(name.c_str(), nullptr, 0);
        if (vk > 0 && vk < 256) return static_cast<WORD>(vk);
    }
    return 0;
}

}  // namespace

bool ClickAt(int x, int y, bool rightButton) {
    if (!::SetCursorPos(x, y)) return false;
    // The button events carry the position themselves (an absolute move in
    // the same batch), so a click never lands where the pointer was before.
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> inputs(3);
    for (INPUT& in : inputs) {
        in.type = INPUT_MOUSE;
        // Absolute coordinates span 0..65535 across the primary screen, so the pixel is scaled by
        // 65535/(width-1) with rounding: x 960 on a 1920-wide screen gives (960*65535+959)/1919 =
        // 32785. A size of 1 or less gives 0 instead of dividing by zero.
        in.mi.dx = width > 1 ? static_cast<LONG>((static_cast<long long>(x) * 65535 + (width - 1) / 2) / (width - 1)) : 0;
        in.mi.dy = height > 1 ? static_cast<LONG>((static_cast<long long>(y) * 65535 + (height - 1) / 2) / (height - 1)) : 0;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = (rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = (rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return Send(inputs);
}

bool TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        for (const bool up : {false, true}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0; a character
            // outside the BMP goes as two units, each pressed and released.
            in.ki.wScan = static_cast<WORD>(unit);
            in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(in);
        }
    }
    return Send(inputs);
}

std::string PressKey(std::string_view chord) {
    std::vector<WORD> keys;
    std::string rest = Lower(chord);
    while (!rest.empty()) {
        // Searching from 1 keeps the first name non-empty; a leading '+' becomes part of that
        // name, which is then unknown. "shift+tab" yields "shift", then "tab".
        const std::size_t plus = rest.find('+', 1);
        const std::string name = rest.substr(0, plus);
        const WORD vk = VirtualKey(name);
        if (vk == 0) return "unknown key: " + name;
        keys.push_back(vk);
        rest = plus == std::string::npos ? std::string() : rest.substr(plus + 1);
    }
    if (keys.empty()) return "no key given";
    std::vector<INPUT> inputs;
    for (const WORD vk : keys) inputs.push_back(KeyInput(vk, false));
    // Releasing in reverse keeps the modifiers down until the last key is up: shift down, tab
    // down, tab up, shift up.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(KeyInput(*it, true));
    return Send(inputs) ? std::string() : std::string("SendInput failed");
}

}  // namespace quib::e2e
