"""Caps Lock and F9 as a player uses them with the game window focused: Caps
Lock hides and shows the overlays, F9 measures the wind on the protractor and
every row follows; posted hotkey messages with other ids; both keys released
when Quib exits; a key another program holds is told once at start-up, and
a settings file giving both hotkeys one key is told as Quib's own clash; a
key chosen in the options dialog works at once and the old one is let go.

Real key presses come from the X server (xdotool) while the game window has
the X keyboard focus: Wine delivers them to a global hotkey only then. Every
test leaves the keyboard's Caps Lock state as it found it.
"""

import ctypes
import time

import quibtest
from quibtest import QuibMain, calc_rows, scaled, wait_for_value, wait_until, WM_CLOSE, WM_HOTKEY

VK_CAPITAL = 0x14
VK_F7, VK_F8, VK_F9 = 0x76, 0x77, 0x78
# The options dialog's show/hide key field, and what it sends.
TOGGLE_FIELD = 1070
MEASURE_NOTE = 1081
HKM_SETHOTKEY = 0x0401
WM_COMMAND = 0x0111
EN_CHANGE = 0x0300
BM_CLICK = 0x00F5
GAME_POSITION = (100, 100)
OVERLAY_TITLES = {"風角図", "ゲージ図", "地場図", "マス定規"}
# Once nothing has changed for 5 s, the follow timer ticks once a second.
STILL_UNTIL_IDLE = 5.5
# Caps Lock acts in its own turn; at the next idle tick it would act at a
# random moment of the next second.
AT_ONCE = 0.3
# Ids the driver holds its own hotkeys under (any id of its own will do).
DRIVER_CAPS_ID = 7
DRIVER_F9_ID = 8


class XkbStateRec(ctypes.Structure):
    _fields_ = [("group", ctypes.c_ubyte), ("locked_group", ctypes.c_ubyte), ("base_group", ctypes.c_ushort),
                ("latched_group", ctypes.c_ushort), ("mods", ctypes.c_ubyte), ("base_mods", ctypes.c_ubyte),
                ("latched_mods", ctypes.c_ubyte), ("locked_mods", ctypes.c_ubyte), ("compat_state", ctypes.c_ubyte),
                ("grab_mods", ctypes.c_ubyte), ("compat_grab_mods", ctypes.c_ubyte), ("lookup_mods", ctypes.c_ubyte),
                ("compat_lookup_mods", ctypes.c_ubyte), ("ptr_buttons", ctypes.c_ushort)]


def x_caps_lock_on(display):
    """Whether Caps Lock is locked on the X server's core keyboard."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(XkbStateRec)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    handle = xlib.XOpenDisplay(display.encode())
    if not handle:
        raise AssertionError(f"cannot open the X display {display}")
    try:
        state = XkbStateRec()
        if xlib.XkbGetState(handle, 0x100, ctypes.byref(state)) != 0:  # XkbUseCoreKbd
            raise AssertionError("XkbGetState failed")
        return bool(state.locked_mods & 0x02)  # LockMask
    finally:
        xlib.XCloseDisplay(handle)


class HotkeyTest(quibtest.E2ETestCase):

    def setUp(self):
        super().setUp()
        self.game = self.start_game_window(*GAME_POSITION)
        self.game_xwin = self.x_window(self.game.hwnd)
        self.caps_at_start = x_caps_lock_on(self.session.display)
        # Runs before the game window is ended, which the key needs.
        self.addCleanup(self.restore_caps_lock)

        left, top, right, bottom = self.driver.info(self.game.hwnd)["rect"]
        self.protractor_centre = (right - 103 + 50, bottom - 111 + 51)

    def restore_caps_lock(self):
        if x_caps_lock_on(self.session.display) != self.caps_at_start:
            self.press("Caps_Lock")

    def press(self, key):
        """A real key press while the game window has the keyboard focus."""
        self.session.x_key(key, xwin=self.game_xwin)

    def overlays(self, quib):
        return {w["title"]: w["visible"] for w in self.driver.windows(QuibMain.OVERLAY_CLASS, "", quib.pid)}

    def start_quib_with_overlays(self):
        quib = self.start_quib()
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message="the four overlays shown")
        return quib

    def hold_hotkey(self, driver_id, vk):
        """Registers a hotkey for the driver; True when the key was free."""
        registered = self.driver.call("registerhotkey", driver_id, vk)["registered"]
        if registered:
            self.addCleanup(self.driver.call, "unregisterhotkey", driver_id)
        return registered

    def measurement(self, quib):
        """Text3 (wind), Text4 (angle) and Text22 (the diagnostic position)."""
        return quib.box_text(3), quib.box_text(4), quib.box_text(22)

    def spot(self, right, down):
        x, y = self.protractor_centre
        return x + right, y + down

    def assert_caps_lock_hides_then_shows_overlays(self, quib, key="Caps_Lock"):
        self.press(key)
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, False),
                       message=f"overlays after one {key} press")
        self.press(key)
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message=f"overlays after a second {key} press")

    def test_caps_lock_hides_the_overlays_and_a_second_press_shows_them(self):
        quib = self.start_quib_with_overlays()
        self.assert_caps_lock_hides_then_shows_overlays(quib)
        self.assertEqual(x_caps_lock_on(self.session.display), self.caps_at_start)

    def test_caps_lock_acts_at_once_after_the_game_stood_still(self):
        quib = self.start_quib_with_overlays()
        # The X focus goes to the game before the stillness: Quib hears of a
        # focus change and follows fast again for a while.
        self.session.x_focus(self.game_xwin)
        # Nothing may happen now for the timer to slow down to its idle
        # period: this wait is what the test is about.
        time.sleep(scaled(STILL_UNTIL_IDLE))
        for shown in (False, True):
            pressed = time.monotonic()
            self.session.x_key("Caps_Lock")
            wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, shown),
                           message=f"overlays {'shown' if shown else 'hidden'} by Caps Lock after the stillness")
            self.assertLess(time.monotonic() - pressed, scaled(AT_ONCE),
                            f"overlays {'shown' if shown else 'hidden'} only after the press")

    def test_f9_writes_angle_and_wind_sign_at_the_cursor_and_the_rows_follow(self):
        quib = self.start_quib_with_overlays()
        self.driver.set_text(quib.box(3), "-3")
        # (right of, below the centre in pixels), wind before, wind and angle
        # after. The start convention gives the angle from the vertical: 10
        # right and 10 up is 45 either way; 20 right and 10 down is 26.57
        # degrees from the horizontal, 63 from the vertical.
        cases = [((10, -10), "-3", "3", "45"),
                 ((20, 10), "3", "-3", "63")]
        for (right, down), wind_before, wind, angle in cases:
            with self.subTest(spot=(right, down)):
                x, y = self.spot(right, down)
                self.session.run(["xdotool", "mousemove", str(x), str(y)])
                wait_for_value(self.driver.cursor, (x, y), message="the mouse on the protractor")
                self.assertEqual(quib.box_text(3), wind_before)
                self.press("F9")
                wait_for_value(lambda: self.measurement(quib), (wind, angle, f"{x} {y}"),
                               message="Text3, Text4 and Text22 after F9")
                texts = list(QuibMain.START_TEXTS)
                texts[2], texts[3] = wind, angle
                self.assertEqual(quib.rows(), calc_rows(texts))

    def test_posted_hotkey_2_measures_like_f9_and_id_3_does_nothing(self):
        quib = self.start_quib_with_overlays()
        self.driver.set_text(quib.box(3), "-3")
        # 30 left of and 10 above the centre: 18.43 degrees from the
        # horizontal, 72 from the vertical; above the centre the wind turns
        # non-negative.
        x, y = self.spot(-30, -10)
        self.driver.set_cursor(x, y)
        self.driver.post(quib.hwnd, WM_HOTKEY, 2)
        wait_for_value(lambda: self.measurement(quib), ("3", "72", f"{x} {y}"),
                       message="Text3, Text4 and Text22 after hotkey id 2")
        texts = list(QuibMain.START_TEXTS)
        texts[2], texts[3] = "3", "72"
        rows = calc_rows(texts)
        self.assertEqual(quib.rows(), rows)

        # Ids 3 and 2**32 (which would read as 0 if the id were cut to 32
        # bits) at another spot, then id 0: once the overlays are hidden, the
        # two have been handled before it, and neither measured nor toggled.
        self.driver.set_cursor(*self.spot(20, 10))
        self.driver.post(quib.hwnd, WM_HOTKEY, 3)
        self.driver.post(quib.hwnd, WM_HOTKEY, 2**32)
        self.driver.post(quib.hwnd, WM_HOTKEY, 0)
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, False),
                       message="overlays after hotkey ids 3, 2**32 and 0")
        self.assertEqual(self.measurement(quib), ("3", "72", f"{x} {y}"))
        self.assertEqual(quib.rows(), rows)

    def test_caps_lock_and_f9_are_held_while_quib_runs_and_free_after_it_exits(self):
        quib = self.start_quib_with_overlays()
        self.assertFalse(self.hold_hotkey(DRIVER_CAPS_ID, VK_CAPITAL), "Caps Lock free while Quib runs")
        self.assertFalse(self.hold_hotkey(DRIVER_F9_ID, VK_F9), "F9 free while Quib runs")

        self.driver.post(quib.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(quib.pid, timeout=5), 0)
        self.assertTrue(self.hold_hotkey(DRIVER_CAPS_ID, VK_CAPITAL), "Caps Lock still held after Quib exited")
        self.assertTrue(self.hold_hotkey(DRIVER_F9_ID, VK_F9), "F9 still held after Quib exited")

    def test_a_taken_f9_is_told_once_at_start_up_and_caps_lock_still_works(self):
        self.assertTrue(self.hold_hotkey(DRIVER_F9_ID, VK_F9), "F9 already taken before the test")
        quib = self.start_quib()

        box = wait_until(lambda: next((w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]), None),
                         message="the message box about the taken key")
        self.assertEqual(box["title"], "Quib")
        statics = [c["text"] for c in self.driver.children(box["hwnd"]) if c["class"] == "Static" and c["text"]]
        self.assertEqual(len(statics), 1, statics)
        self.assertIn("F9", statics[0])
        self.assertNotIn("Caps Lock", statics[0])
        self.driver.close_window(box["hwnd"])

        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message="the four overlays shown")
        self.assert_caps_lock_hides_then_shows_overlays(quib)
        # Quib's message loop has run past start-up: no second box came.
        self.assertEqual([w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]], [])


    def test_a_toggle_key_on_the_measure_key_is_told_as_quibs_own_clash(self):
        settings = self.fresh_settings_path()
        settings.write_text("[hotkeys]\ntoggle=F9\n", encoding="utf-8")
        quib = self.start_quib(settings)

        box = wait_until(lambda: next((w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]), None),
                         message="the message about the two keys")
        statics = [c["text"] for c in self.driver.children(box["hwnd"]) if c["class"] == "Static" and c["text"]]
        self.assertEqual(len(statics), 1, statics)
        self.assertIn("「表示切替」と「風向測定」に同じキー（F9）", statics[0])
        self.assertIn("「ｵﾌﾟｼｮﾝ」の「風向測定」で別のキーを選んでください。", statics[0])
        self.assertNotIn("プログラム", statics[0])
        self.driver.close_window(box["hwnd"])

        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message="the four overlays shown")
        # F9 shows and hides the overlays and measures nothing.
        self.driver.set_cursor(*self.spot(30, -30))
        before = self.measurement(quib)
        self.assert_caps_lock_hides_then_shows_overlays(quib, key="F9")
        self.assertEqual(self.measurement(quib), before)
        self.assertTrue(self.hold_hotkey(DRIVER_CAPS_ID, VK_CAPITAL), "Caps Lock still held by Quib")

        # The options dialog says so under the measure field.
        self.driver.post(quib.control(QuibMain.COMMAND1), BM_CLICK)
        dialog = wait_until(lambda: next((w["hwnd"] for w in self.driver.windows("QuibOptions", "", quib.pid)
                                          if w["visible"]), None), message="the options dialog")
        self.assertEqual(self.driver.text(self.driver.item(dialog, MEASURE_NOTE)), "表示切替と重複")

    def test_a_chosen_toggle_key_works_and_caps_lock_no_longer_does(self):
        settings = self.fresh_settings_path()
        settings.write_text("[hotkeys]\ntoggle=F8\n", encoding="utf-8")
        quib = self.start_quib(settings)
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message="the four overlays shown")
        self.assertTrue(self.hold_hotkey(DRIVER_CAPS_ID, VK_CAPITAL), "Caps Lock still held by Quib")
        self.driver.call("unregisterhotkey", DRIVER_CAPS_ID)

        self.assert_caps_lock_hides_then_shows_overlays(quib, key="F8")
        # F9 still measures: the other key is untouched.
        self.driver.set_cursor(*self.spot(30, -30))
        self.press("F9")
        wait_until(lambda: quib.box_text(4) != "0", message="F9 measured")
    def test_a_key_chosen_in_the_options_works_at_once_and_the_old_one_is_let_go(self):
        quib = self.start_quib_with_overlays()
        self.driver.post(quib.control(QuibMain.COMMAND1), BM_CLICK)
        dialog = wait_until(lambda: next((w["hwnd"] for w in self.driver.windows("QuibOptions", "", quib.pid)
                                          if w["visible"]), None), message="the options dialog")
        field = self.driver.item(dialog, TOGGLE_FIELD)
        # Twice, so the key moves from where start-up put it and back again.
        for vk, key, old_vk in ((VK_F8, "F8", VK_CAPITAL), (VK_F7, "F7", VK_F8)):
            with self.subTest(key=key):
                # What the field sends when it takes the key.
                self.driver.send(field, HKM_SETHOTKEY, vk)
                self.driver.send(dialog, WM_COMMAND, (EN_CHANGE << 16) | TOGGLE_FIELD, field)
                self.assertTrue(self.driver.call("registerhotkey", DRIVER_CAPS_ID, old_vk)["registered"],
                                "the old key still held by Quib")
                self.driver.call("unregisterhotkey", DRIVER_CAPS_ID)
                self.assert_caps_lock_hides_then_shows_overlays(quib, key=key)


if __name__ == "__main__":
    quibtest.main()
