"""The Linux half of Quib's end-to-end harness (Python 3 standard library only).

The tests run the real Windows programs under Wine in a virtual X server. A
session (scripts/wine-session.sh) provides the X display, the Wine prefix and
a persistent wineserver; ctest starts it once per run and passes its state
directory in QUIB_E2E_STATE. Without that variable the first test starts a
session of its own (state in build/e2e-session) and stops it on exit.

The Windows test driver (quib-test-driver.exe) does everything that needs the
Win32 API from inside Wine: it starts programs, finds windows, reads and sets
texts, moves the focus and sends real input. X-level things (key presses that
must come from the X server, screenshots) are done here with xdotool and
ImageMagick.

Typical use:

    class MainWindowTest(quibtest.E2ETestCase):
        def test_caption(self):
            quib = self.start_quib()
            self.assertEqual(self.driver.text(quib.hwnd), "Quib")

Everything a test starts through E2ETestCase is ended in its clean-up, also
when the test fails.
"""

import atexit
import ctypes
import json
import os
import re
import queue
import shutil
import subprocess
import threading
import time
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SESSION_SCRIPT = REPO / "scripts" / "wine-session.sh"

# How long a condition may take to come true before a test fails. Programs
# under a warm wineserver show their windows in well under a second.
DEFAULT_TIMEOUT = 2.0
POLL_INTERVAL = 0.02
# A start is the first thing a test waits for, before any pace is known: a
# loaded machine may take many times the idle start, which costs nothing
# when the window comes early.
START_TIMEOUT = 20.0

# Every wait and timeout is multiplied by QUIB_E2E_TIME_SCALE (default 1), for
# a machine slower than the one the figures were taken on.
TIME_SCALE = float(os.environ.get("QUIB_E2E_TIME_SCALE") or 1)


def scaled(seconds):
    """A duration or bound in seconds as this run allows it (QUIB_E2E_TIME_SCALE)."""
    return seconds * TIME_SCALE


# How much slower program starts are in this run than on an idle machine: the
# slowest start to a visible window seen so far, against NOMINAL_START, never
# below 1 and at most MAX_PACE. Deadlines (not pauses) are stretched by it, so
# a test on a loaded machine gets the room that machine needs, while a
# condition that comes true early still ends its wait at once. Kept in the
# session's state directory, so every test file of a run starts from the pace
# the earlier ones saw.
NOMINAL_START = 0.5
MAX_PACE = 10.0
_pace = 1.0


def pace():
    return _pace


def note_start(seconds):
    """Records how long a program took to show its window."""
    global _pace
    new = min(max(_pace, seconds / NOMINAL_START), MAX_PACE)
    if new > _pace:
        _pace = new
        for session in Session._sessions.values():
            try:
                (session.state_dir / "pace").write_text(f"{_pace:.2f}\n")
            except OSError:
                pass


def stretched(seconds):
    """How long to wait for something that should take `seconds` here, as
    this run allows (QUIB_E2E_TIME_SCALE) and as this machine is now."""
    return scaled(seconds) * _pace


# Window messages the tests send.
WM_CLOSE = 0x0010
WM_HOTKEY = 0x0312


# ---------------------------------------------------------------- locations --

def version():
    """The version the build gives the program: the one in CMakeLists.txt's project()."""
    text = (REPO / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(\s*Quib\s+VERSION\s+([0-9.]+)", text).group(1)


def win_build_dir():
    """The Windows build the tests run: QUIB_WIN_BUILD_DIR, else build/mingw-x86_64."""
    return Path(os.environ.get("QUIB_WIN_BUILD_DIR", REPO / "build" / "mingw-x86_64"))


def _windows_binary(relative):
    path = win_build_dir() / relative
    if not path.is_file():
        raise AssertionError(
            f"{path} is missing: build the Windows programs first "
            f"(cmake --preset mingw-x86_64 && cmake --build --preset mingw-x86_64)")
    return path


def quib_exe():
    return _windows_binary("src/app/quib.exe")


def game_window_exe():
    return _windows_binary("tools/game-window/game-window.exe")


def driver_exe():
    return _windows_binary("tests/e2e/driver/quib-test-driver.exe")


def quib_calc():
    """The native command-line calculator: QUIB_CALC, else the native build's."""
    path = Path(os.environ.get("QUIB_CALC", REPO / "build" / "native" / "tools" / "quib-calc" / "quib-calc"))
    if not path.is_file():
        raise AssertionError(f"{path} is missing: build the native preset first")
    return path


def wine_path(path):
    """A Linux path as Wine's Z: drive sees it."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


# ------------------------------------------------------------------ waiting --

def wait_until(condition, timeout=DEFAULT_TIMEOUT, interval=POLL_INTERVAL, message="condition"):
    """Polls condition() until it returns a truthy value and returns that value.

    Fails the test with the last value seen when the timeout passes. Tests
    wait with this, never with a fixed sleep. The timeout is stretched here
    (stretched()): callers pass the unscaled figure.
    """
    timeout = stretched(timeout)
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {message}; last value: {value!r}")
        time.sleep(interval)


def wait_for_value(read, expected, timeout=DEFAULT_TIMEOUT, message="value"):
    """Polls read() until it equals expected; fails showing the last value."""
    last = []

    def matches():
        last[:] = [read()]
        return last[0] == expected

    try:
        wait_until(matches, timeout=timeout, message=message)
    except AssertionError:
        raise AssertionError(f"{message}: expected {expected!r}, last read {last[0]!r}") from None
    return last[0]


# ------------------------------------------------------------------ session --

class Session:
    """An X display with a Wine prefix, as described by STATE_DIR/env."""

    _sessions = {}

    # Windows' display language in a session: ja, as every test but a few
    # needs, or en.
    LANGUAGES = ("ja", "en")

    def __init__(self, state_dir, language="ja"):
        self.state_dir = Path(state_dir)
        self.language = language
        values = {}
        for line in (self.state_dir / "env").read_text().splitlines():
            name, sep, value = line.partition("=")
            if sep:
                values[name] = value
        self.values = values
        self.display = values["DISPLAY"]
        self.wine = values["WINE"]
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WINEPREFIX", "LANG", "LC_ALL", "WINEDEBUG", "WINEDLLOVERRIDES"):
            self.env[name] = values[name]

    @classmethod
    def get(cls, language="ja"):
        """The session of this run in the language, started here if ctest did
        not start one. The Japanese one is QUIB_E2E_STATE's; another language
        has its own beside it (STATE-en), started here and stopped on exit."""
        if language not in cls.LANGUAGES:
            raise ValueError(f"no session language {language!r}")
        if language not in cls._sessions:
            base = os.environ.get("QUIB_E2E_STATE")
            if language == "ja" and base:
                state = base
            else:
                state = str(Path(base or REPO / "build" / "e2e-session")) + ("" if language == "ja" else f"-{language}")
                subprocess.run(["bash", str(SESSION_SCRIPT), "start", state, language], check=True)
                atexit.register(subprocess.run, ["bash", str(SESSION_SCRIPT), "stop", state])
            cls._sessions[language] = Session(state, language)
            try:
                global _pace
                _pace = min(max(_pace, float((Path(state) / "pace").read_text())), MAX_PACE)
            except (OSError, ValueError):
                pass
        return cls._sessions[language]

    def linux_pid(self, exe):
        """The Linux process running the Windows program exe in this session's prefix."""
        wanted_cmd = wine_path(exe).lower().encode()
        wanted_env = b"WINEPREFIX=" + str(self.values["WINEPREFIX"]).encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                command = Path(f"/proc/{entry}/cmdline").read_bytes().split(b"\0")[0].lower()
                environment = Path(f"/proc/{entry}/environ").read_bytes().split(b"\0")
            except OSError:
                continue
            if command == wanted_cmd and wanted_env in environment:
                return int(entry)
        raise AssertionError(f"no Linux process runs {exe} in {self.values['WINEPREFIX']}")

    def run(self, args, **kwargs):
        """Runs a Linux command (xdotool, import, ...) on the session's display."""
        kwargs.setdefault("check", True)
        kwargs.setdefault("capture_output", True)
        return subprocess.run(args, env=self.env, timeout=scaled(kwargs.pop("timeout", 20)), **kwargs)

    # -- X side ---------------------------------------------------------------

    def x_focus(self, xwin):
        """Gives the X keyboard focus to an X window (waits until it has it)."""
        self.run(["xdotool", "windowfocus", "--sync", str(xwin)])

    def x_key(self, *keys, xwin=None):
        """Presses keys (xdotool names such as F9, Caps_Lock, Tab) through the X server.

        With xwin the X focus moves to that window first: Wine delivers real
        key presses only while one of its windows has the X focus.
        """
        if xwin is not None:
            self.x_focus(xwin)
        self.run(["xdotool", "key", "--delay", "20", *keys])

    def x_type(self, text, xwin=None):
        if xwin is not None:
            self.x_focus(xwin)
        self.run(["xdotool", "type", "--delay", "20", text])

    def x_windows(self, name):
        """X window ids whose name matches the regular expression."""
        result = self.run(["xdotool", "search", "--name", name], check=False)
        return [int(w) for w in result.stdout.split()]

    def x_stacking(self):
        """The X windows directly under the root, bottom-most first: the order
        the display (and the compositor) stacks them in."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        window_p = ctypes.POINTER(ctypes.c_ulong)
        xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, window_p, window_p,
                                    ctypes.POINTER(window_p), ctypes.POINTER(ctypes.c_uint)]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        handle = xlib.XOpenDisplay(self.display.encode())
        if not handle:
            raise AssertionError(f"cannot open the X display {self.display}")
        try:
            root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), window_p(), ctypes.c_uint()
            if not xlib.XQueryTree(handle, xlib.XDefaultRootWindow(handle), ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
                raise AssertionError("XQueryTree failed")
            order = [children[i] for i in range(count.value)]
            if children:
                xlib.XFree(children)
            return order
        finally:
            xlib.XCloseDisplay(handle)

    def screenshot(self, path=None):
        """Grabs the whole screen; saves a PNG when a path is given."""
        result = self.run(["import", "-window", "root", "-depth", "8", "ppm:-"])
        image = Image.from_ppm(result.stdout)
        if path is not None:
            Path(path).parent.mkdir(parents=True, exist_ok=True)
            self.run(["convert", "ppm:-", str(path)], input=result.stdout)
        return image


# -------------------------------------------------------------------- image --

class Image:
    """An RGB screenshot with pixel access in screen coordinates."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, blob):
        # P6 header: magic, width, height, maxval, each separated by white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos)
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("expected an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        data = blob[pos + 1:pos + 1 + width * height * 3]
        return cls(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, rect):
        """Pixels of rect = (left, top, right, bottom), right and bottom exclusive."""
        left, top, right, bottom = rect
        return [self.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]

    def count_unlike(self, rect, colour, tolerance=0):
        """How many pixels of rect differ from colour by more than tolerance per channel."""
        return sum(1 for p in self.region(rect) if max(abs(a - b) for a, b in zip(p, colour)) > tolerance)

    def most_common(self, rect):
        counts = {}
        for p in self.region(rect):
            counts[p] = counts.get(p, 0) + 1
        return max(counts, key=counts.get)


# ------------------------------------------------------------------- driver --

class DriverError(Exception):
    pass


class Driver:
    """quib-test-driver.exe running under Wine, one command per call.

    Window handles are plain integers. Every method raises DriverError when
    the driver reports a failure.
    """

    def __init__(self, session, log_path=None):
        self.session = session
        log = open(log_path or os.devnull, "ab")
        self.process = subprocess.Popen(
            [session.wine, str(driver_exe())], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
            env=session.env)
        log.close()
        self._lines = queue.Queue()
        self._message_timeout_ms = 2000  # the driver's own until told
        threading.Thread(target=self._read, daemon=True).start()
        self.call("ping", timeout=30)

    def _read(self):
        for line in self.process.stdout:
            self._lines.put(line)
        self._lines.put(None)

    # What a message sent to a window of Quib's may take, before stretching:
    # a language change rewrites every open window inside one message.
    MESSAGE_TIMEOUT = 2

    def call(self, command, *args, timeout=10):
        """Sends one command and returns its answer as a dict (timeout stretched)."""
        message_timeout_ms = int(stretched(self.MESSAGE_TIMEOUT) * 1000)
        if command != "messagetimeout" and message_timeout_ms != self._message_timeout_ms:
            self.call("messagetimeout", message_timeout_ms)
            self._message_timeout_ms = message_timeout_ms
        timeout = max(stretched(timeout), message_timeout_ms / 1000 + 1)
        def escape(arg):
            return str(arg).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")

        line = "\t".join([command, *(escape(a) for a in args)]) + "\n"
        self.process.stdin.write(line.encode("utf-8"))
        self.process.stdin.flush()
        try:
            answer = self._lines.get(timeout=timeout)
        except queue.Empty:
            raise DriverError(f"no answer to {command!r} within {timeout} s") from None
        if answer is None:
            raise DriverError(f"the driver ended while answering {command!r}")
        reply = json.loads(answer.decode("utf-8"))
        if not reply.get("ok"):
            raise DriverError(f"{command} {list(args)}: {reply.get('error')}")
        return reply

    def close(self):
        if self.process.poll() is None:
            try:
                self.call("quit", timeout=5)
                self.process.wait(timeout=scaled(5))
            except (DriverError, OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass

    # -- processes --------------------------------------------------------------

    def start(self, program, *args):
        """Starts a Windows program (Linux or Wine path); returns its Windows process id."""
        path = program if str(program)[1:2] == ":" else wine_path(program)
        return self.call("start", path, *args)["pid"]

    def wait(self, pid, timeout=DEFAULT_TIMEOUT):
        """Waits for a process to end; returns its exit code, or None if it still runs."""
        reply = self.call("wait", pid, int(stretched(timeout) * 1000), timeout=timeout + 10)
        return reply["code"] if reply["exited"] else None

    def kill(self, pid):
        return self.call("kill", pid, timeout=15)

    # -- windows ----------------------------------------------------------------

    def windows(self, cls="", title="", pid=None):
        """Top-level windows (hidden ones too), each a dict with hwnd, class,
        title, visible, pid and tid."""
        return self.call("windows", cls, title, pid or "")["windows"]

    def z_order(self):
        """Every top-level window from the top of the Win32 z-order down
        (GetTopWindow, then GW_HWNDNEXT), each a dict as windows() gives, with
        topmost besides."""
        return self.call("zorder")["windows"]

    def children(self, hwnd):
        """Every descendant control: hwnd, id, class, text, rect (screen),
        style, exstyle, visible, enabled."""
        return self.call("children", hwnd)["children"]

    def item(self, hwnd, control_id):
        return self.call("item", hwnd, control_id)["hwnd"]

    def info(self, hwnd):
        """rect and client (screen coordinates), style, exstyle, enabled, id,
        parent, root (top-level ancestor), owner, layered {ok, key, alpha, flags}, xwin (the X window)
        and window {hwnd, class, title, visible, pid, tid}."""
        return self.call("info", hwnd)

    def text(self, hwnd):
        return self.call("gettext", hwnd)["text"]

    def extent(self, hwnd, *texts):
        """How the texts (or the control's own text) measure in the control's
        font: face, height (the font's), width and clientheight (the
        control's client area), texts [{text, cx, cy, wrapped}] (wrapped: the
        height when broken into lines at the control's width)."""
        return self.call("extent", hwnd, *texts)

    def list_items(self, hwnd):
        """The items of a drop-down list and the index selected (-1: none)."""
        reply = self.call("items", hwnd)
        return [item["text"] for item in reply["items"]], reply["selected"]

    def set_text(self, hwnd, text):
        return self.call("settext", hwnd, text)

    def selection(self, hwnd):
        reply = self.call("getsel", hwnd)
        return reply["start"], reply["end"]

    def foreground(self):
        return self.call("foreground")["hwnd"]

    def focus(self, hwnd):
        """The focus window of hwnd's thread."""
        return self.call("focus", hwnd)["focus"]

    def set_focus(self, hwnd):
        return self.call("setfocus", hwnd)

    def move(self, hwnd, x, y, width=None, height=None):
        size = [] if width is None else [width, height]
        return self.call("move", hwnd, x, y, *size)

    def close_window(self, hwnd):
        return self.call("close", hwnd)

    def show_window(self, hwnd, how):
        """ShowWindow with "minimize", "restore", "show", "shownoactivate" or
        "hide"; returns whether the window was visible before."""
        return self.call("show", hwnd, how)["wasvisible"]

    def move_and_watch(self, hwnd, x, y, places, timeout=1.0):
        """Moves hwnd's top-left to (x, y) and watches until every window in
        places ({hwnd: (left, top)}) is there, timed inside the driver from
        right before the move. Returns (placed, seconds)."""
        args = [a for w, (left, top) in places.items() for a in (w, left, top)]
        reply = self.call("movewatch", hwnd, x, y, int(scaled(timeout) * 1000), *args, timeout=timeout + 10)
        return reply["placed"], reply["us"] / 1e6

    def start_timed(self, program, window_class, timeout=10.0):
        """Starts a program and times, inside the driver, how long it takes to
        show a visible window of the class. Returns (pid, hwnd or 0, seconds)."""
        path = program if str(program)[1:2] == ":" else wine_path(program)
        reply = self.call("starttimed", window_class, int(scaled(timeout) * 1000), path, timeout=timeout + 10)
        return reply["pid"], reply["hwnd"], reply["us"] / 1e6

    def topmost_sampler_start(self, *hwnds):
        """Starts sampling, about every millisecond on a driver thread,
        whether any of the windows is shown without WS_EX_TOPMOST."""
        return self.call("topmoststart", *hwnds)

    def topmost_sampler_stop(self):
        """Stops the sampler: samples, lacking (samples with a shown window
        outside the topmost band), episodes (runs of such samples), longest
        (the longest run) and maxgap_us (the longest time between two samples)."""
        return self.call("topmoststop")

    def post(self, hwnd, msg, wparam=0, lparam=0):
        return self.call("post", hwnd, msg, wparam, lparam)

    def send(self, hwnd, msg, wparam=0, lparam=0):
        return self.call("send", hwnd, msg, wparam, lparam)["result"]

    # -- input ------------------------------------------------------------------

    def click(self, x, y, right=False):
        return self.call("click", x, y, "right" if right else "left")

    def type(self, text, into=None):
        """Types text as Unicode key strokes into the focused window, or into
        the window `into` (its focus is checked, and given again if a window
        took it, right before the key strokes are sent)."""
        if into is None:
            return self.call("type", text)
        return self.call("typeto", into, text)

    def key(self, *chords, into=None):
        """Presses keys by name: "tab", "enter", "backspace", "shift+tab",
        "f9", ...; with `into` as for type()."""
        if into is None:
            return self.call("key", *chords)
        return self.call("keyto", into, *chords)

    def set_cursor(self, x, y):
        return self.call("setcursor", x, y)

    def cursor(self):
        reply = self.call("getcursor")
        return reply["x"], reply["y"]

    def pixel(self, x, y):
        """A screen pixel as Wine's GDI sees it (only Wine's own windows)."""
        reply = self.call("pixel", x, y)
        return reply["r"], reply["g"], reply["b"]

    def screen_size(self):
        reply = self.call("screen")
        return reply["width"], reply["height"]

    def work_area(self):
        """The primary monitor's work area: [left, top, right, bottom]."""
        return self.call("screen")["work"]


# ---------------------------------------------------------------- quib-calc --

def calc_rows(texts, toma=None, bs=None, angle=None):
    """The fourteen result rows quib-calc prints for the seven input texts."""
    options = []
    for name, value in (("--toma", toma), ("--bs", bs), ("--angle", angle)):
        if value is not None:
            options += [name, str(value)]
    result = subprocess.run([str(quib_calc()), *options, *texts], capture_output=True, text=True, check=True,
                            timeout=scaled(20))
    rows = result.stdout.splitlines()
    if len(rows) != 14:
        raise AssertionError(f"quib-calc printed {len(rows)} lines, expected 14: {result.stdout!r}")
    return rows


# ---------------------------------------------------------------- test case --

class Program:
    """A program started by a test: its process id and main window."""

    def __init__(self, driver, pid, hwnd):
        self.driver, self.pid, self.hwnd = driver, pid, hwnd


class QuibMain(Program):
    """Quib's main window. Controls are found by their ids: TextN is 100 + N
    (Text1..Text7 inputs, Text8..Text21 result rows, Text22 the diagnostic
    box), Command1 (options) 201, Command2 (About) 202, LabelN 300 + N."""

    WINDOW_CLASS = "QuibMain"
    OVERLAY_CLASS = "QuibOverlay"
    COMMAND1 = 201
    COMMAND2 = 202
    START_TEXTS = ["210", "0", "1", "0", "100", "0", "260"]
    ROW_LABELS = ["1w-toma", "2w-toma", "3w-toma", "1w-BS", "2w-BS", "3w-BS", "1w-spike", "2w-spike",
                  "3w-spike", "1w-cobra", "2w-cobra", "3w-cobra", "1w BI", "6I BI"]

    @staticmethod
    def text_id(n):
        return 100 + n

    @staticmethod
    def label_id(n):
        return 300 + n

    def control(self, control_id):
        return self.driver.item(self.hwnd, control_id)

    def box(self, n):
        """The window handle of TextN."""
        return self.control(self.text_id(n))

    def box_text(self, n):
        return self.driver.text(self.box(n))

    def inputs(self):
        """The texts of Text1..Text7."""
        return [self.box_text(n) for n in range(1, 8)]

    def rows(self):
        """The texts of Text8..Text21."""
        return [self.box_text(n) for n in range(8, 22)]

    def client(self):
        return self.driver.info(self.hwnd)["client"]


class E2ETestCase(unittest.TestCase):
    """Base class: a driver per test and clean-up of everything started.
    `language` names the session's Windows display language."""

    session = None
    language = "ja"
    _settings_files = 0

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session = Session.get(cls.language)
        # Missing Windows binaries fail every test instead of skipping them.
        cls.binaries_error = None
        try:
            driver_exe()
        except AssertionError as e:
            cls.binaries_error = str(e)

    def setUp(self):
        super().setUp()
        if self.binaries_error:
            self.fail(self.binaries_error)
        self._started = []
        log_dir = self.session.state_dir / "logs"
        log_dir.mkdir(exist_ok=True)
        self.driver = Driver(self.session, log_dir / f"{self.id()}.driver.log")
        self.addCleanup(self._end_everything)

    def _end_everything(self):
        try:
            for pid in reversed(self._started):
                try:
                    self.driver.kill(pid)
                except DriverError:
                    pass
        finally:
            self.driver.close()

    def new_driver(self):
        """A driver in place of one a session end may have ended (it goes on
        ending programs for a moment after `wineboot` returns)."""
        self.driver.close()
        log = self.session.state_dir / "logs" / f"{self.id()}.driver.log"

        def started():
            try:
                driver = Driver(self.session, log)
                driver.call("ping")
                return driver
            except (DriverError, OSError):
                return None

        self.driver = wait_until(started, timeout=10, message="a driver that stays")
        return self.driver

    def started(self, pid):
        """Registers a process for clean-up; returns the pid."""
        self._started.append(pid)
        return pid

    def start_program(self, program, *args, window_class="", timeout=START_TIMEOUT):
        """Starts a program and waits for its visible top-level window of the
        class; how long that took sets the pace of the waits that follow."""
        began = time.monotonic()
        pid = self.started(self.start_process(program, *args, timeout=timeout))
        window = wait_until(
            lambda: next((w for w in self.driver.windows(window_class, "", pid) if w["visible"]), None),
            timeout=timeout, message=f"a visible {window_class or 'top-level'} window of {Path(program).name}")
        note_start(time.monotonic() - began)
        return Program(self.driver, pid, window["hwnd"])

    def start_process(self, program, *args, timeout=START_TIMEOUT):
        """Starts a program; returns its Windows process id. Wine now and then
        refuses to start an .exe written a moment before (CreateProcessW
        error 1359 seen once in a full run, for a copy made just then): such
        a start is asked for again until the deadline."""
        last = []

        def start():
            try:
                return self.driver.start(program, *args)
            except DriverError as error:
                if "CreateProcessW failed" not in str(error):
                    raise
                last[:] = [error]
                return None

        try:
            return wait_until(start, timeout=timeout, interval=0.2, message=f"{Path(program).name} started")
        except AssertionError:
            raise last[0] if last else AssertionError(f"{Path(program).name} not started") from None

    def start_game_window(self, x=None, y=None):
        args = [] if x is None else ["--pos", str(x), str(y)]
        return self.start_program(game_window_exe(), *args, window_class="KORVAL")

    def start_quib(self, settings=None, *args):
        """Starts quib.exe; returns a QuibMain once its main window and its
        four overlays are visible (the overlays are made and shown right after
        the main window, over a game window that is shown).

        Every start keeps its settings in a file of its own (a new one unless
        a path is given), so no test sees what another one left behind."""
        if settings is None:
            settings = self.fresh_settings_path()
        program = self.start_program(quib_exe(), "--settings", wine_path(settings), *args,
                                     window_class=QuibMain.WINDOW_CLASS)
        wait_until(lambda: sum(w["visible"] for w in self.driver.windows(QuibMain.OVERLAY_CLASS, "", program.pid))
                   == 4, message="the four overlays shown")
        return QuibMain(self.driver, program.pid, program.hwnd)

    def fresh_settings_path(self):
        """A settings file path no Quib has used yet (the file does not exist)."""
        folder = self.session.state_dir / "settings"
        folder.mkdir(exist_ok=True)
        E2ETestCase._settings_files += 1
        path = folder / f"{self.id()}-{os.getpid()}-{E2ETestCase._settings_files}.ini"
        if path.exists():
            path.unlink()
        return path

    def focus(self, hwnd, what="the window"):
        """Gives hwnd the keyboard focus and waits until its top-level window
        is the foreground window and hwnd the focus of its thread."""
        root = self.driver.info(hwnd)["root"]

        def focused():
            if self.driver.foreground() == root and self.driver.focus(hwnd) == hwnd:
                return True
            self.driver.set_focus(hwnd)
            return False

        wait_until(focused, message=f"keyboard focus on {what}")

    def x_window(self, hwnd):
        """The X window Wine made for a top-level window."""
        return wait_until(lambda: self.driver.info(hwnd)["xwin"], message="the window's X window")

    def screenshot(self, name=None):
        """Screen grab; kept as STATE_DIR/screenshots/<test>[-name].png for inspection."""
        suffix = f"-{name}" if name else ""
        return self.session.screenshot(self.session.state_dir / "screenshots" / f"{self.id()}{suffix}.png")

    def screenshot_when(self, ready, timeout=DEFAULT_TIMEOUT, message="the screen to be drawn", name=None):
        """Grabs the screen until ready(image) holds (windows paint a little
        after they appear); returns that image, also saved like screenshot()."""
        last = []

        def grab():
            last[:] = [self.session.screenshot()]
            return ready(last[0])

        wait_until(grab, timeout=timeout, interval=0.05, message=message)
        return self.screenshot(name) if name else last[0]


def main():
    unittest.main(verbosity=2)
