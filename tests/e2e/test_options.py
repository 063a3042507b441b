"""The options dialog as a player uses it: the options button shows and hides
it, Esc closes it, and each choice takes effect at once on the overlays'
transparency and place and on the result rows.

Real input where a player's action is easy to reproduce: mouse clicks on the
buttons and on the scroll bars' arrows and tracks, keys in the lists. An exact
thumb position is set with the message a released thumb sends (WM_HSCROLL,
SB_THUMBPOSITION), since dragging to an exact value is impractical.
"""

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value, wait_until

WM_COMMAND = 0x0111
WM_HSCROLL = 0x0114
SB_THUMBPOSITION = 4
CBN_SELCHANGE = 1
CB_SETCURSEL = 0x014E

WS_THICKFRAME = 0x00040000
WS_MAXIMIZEBOX = 0x00010000
WS_MINIMIZEBOX = 0x00020000
WS_SYSMENU = 0x00080000
WS_EX_APPWINDOW = 0x00040000

# Control ids of the dialog.
CHART_LIST, TOMA_LIST, BS_LIST, ANGLE_LIST = 1001, 1002, 1003, 1004
RESET_BUTTON = 1041
HIDE_BUTTON, ABOUT_BUTTON = 1051, 1052  # right of the client area, reached with Tab
LABELS = [1010, 1011, 1012]   # transparency, horizontal shift, vertical shift
BOXES = [1020, 1021, 1022]
SCROLLS = [1030, 1031, 1032]
ALPHA, SHIFT_X, SHIFT_Y = 0, 1, 2

# Overlay window titles, in the order of the chart list after "全体図".
OVERLAYS = ["風角図", "ゲージ図", "地場図", "マス定規"]


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


class DialogsTestCase(quibtest.E2ETestCase):
    """Helpers for the options dialog and the About box (test_about uses them too)."""

    def window_of(self, quib, cls):
        """The top-level window of the class in quib's process, hidden or not."""
        windows = self.driver.windows(cls, "", quib.pid)
        return windows[0] if windows else None

    def options_window(self, quib):
        return self.window_of(quib, "QuibOptions")

    def click_at(self, x, y):
        """A real click through the X server: the pointer moves there and the
        click follows in order, each event carrying its own position."""
        self.session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def wait_mapped(self, hwnd):
        """Waits until the X server shows the top-level window: a click
        before that lands on whatever lies below."""
        xwin = self.x_window(hwnd)
        wait_until(lambda: "IsViewable" in self.session.run(["xwininfo", "-id", str(xwin)]).stdout.decode(),
                   message="the window mapped on the X display")

    def click(self, hwnd):
        self.click_at(*centre(self.driver.info(hwnd)["rect"]))

    def show_by_button(self, quib, button, cls):
        """Clicks a button of the main window; returns the window of the class
        once it is shown in front."""
        self.wait_mapped(quib.hwnd)
        self.click(quib.control(button))
        window = wait_until(lambda: (w := self.window_of(quib, cls)) and w["visible"] and w["hwnd"],
                            message=f"a {cls} window shown")
        wait_for_value(self.driver.foreground, window, message=f"the {cls} window in front")
        self.wait_mapped(window)
        return window

    def show_options(self, quib):
        return self.show_by_button(quib, QuibMain.COMMAND1, "QuibOptions")

    def texts(self, dialog, ids):
        return [self.driver.text(self.driver.item(dialog, i)) for i in ids]

    def shown_choices(self, dialog):
        return self.texts(dialog, [CHART_LIST, *BOXES, ANGLE_LIST, TOMA_LIST, BS_LIST])

    def press_in(self, dialog, control_id, *keys):
        """Real key presses in a control of the dialog."""
        control = self.driver.item(dialog, control_id)
        self.focus(control, f"control {control_id}")
        self.driver.key(*keys, into=control)

    def choose(self, dialog, control_id, index):
        """What choosing a list entry sends: the selection, then its notice."""
        control = self.driver.item(dialog, control_id)
        self.driver.send(control, CB_SETCURSEL, index)
        self.driver.send(dialog, WM_COMMAND, (CBN_SELCHANGE << 16) | control_id, control)

    def release_thumb(self, dialog, row, value):
        """What a thumb let go at value sends (the position is 16 bits)."""
        bar = self.driver.item(dialog, SCROLLS[row])
        self.driver.send(dialog, WM_HSCROLL, SB_THUMBPOSITION | ((value & 0xFFFF) << 16), bar)

    def type_into_row(self, dialog, row, text, leave_with):
        """The row's box emptied, then real key strokes: the text, and Enter
        or Tab."""
        box = self.driver.item(dialog, BOXES[row])
        self.driver.set_text(box, "")
        wait_for_value(lambda: self.driver.text(box), "", message=f"the box of row {row} emptied")
        self.focus(box, f"the box of row {row}")
        self.driver.type(text, into=box)
        self.driver.key(leave_with, into=box)

    def overlays(self, quib):
        return [self.driver.windows(QuibMain.OVERLAY_CLASS, title, quib.pid)[0]["hwnd"] for title in OVERLAYS]

    def alphas(self, overlays):
        return [self.driver.info(hwnd)["layered"]["alpha"] for hwnd in overlays]

    def corners(self, overlays):
        return [tuple(self.driver.info(hwnd)["rect"][:2]) for hwnd in overlays]

    def quib_with_placed_overlays(self):
        """Quib beside a game window, once its overlays are placed: Quib, the
        overlays and their first corners."""
        game = self.start_game_window(300, 150)
        quib = self.start_quib()
        overlays = self.overlays(quib)
        game_rect = self.driver.info(game.hwnd)["rect"]
        # The protractor sits 103 pixels left of the game window's right edge.
        wait_for_value(lambda: self.corners(overlays)[0][0], game_rect[2] - 103, message="protractor placed")
        return quib, overlays, self.corners(overlays)


class OptionsDialogTest(DialogsTestCase):

    def test_options_button_shows_and_hides_the_dialog_and_its_choices_survive(self):
        quib = self.start_quib()
        # Made on first use, not at start-up: the main window comes up sooner.
        self.assertIsNone(self.options_window(quib))

        dialog = self.show_options(quib)
        info = self.driver.info(dialog)
        self.assertEqual(info["window"]["title"], "ｵﾌﾟｼｮﾝ")
        left, top, right, bottom = info["client"]
        # 103 by 254 pixels before the hotkey rows, the reset button, the
        # always-on-top check box and the language list were added.
        self.assertEqual((right - left, bottom - top), (120, 522))
        # Owned by a hidden window of Quib's, hence no taskbar button, and not
        # by the main window, which can then still be put back above the
        # overlays while the dialog is shown; a fixed frame with a close box
        # only.
        owner = self.driver.info(info["owner"])
        self.assertEqual((owner["window"]["pid"], owner["window"]["visible"]), (quib.pid, False))
        self.assertFalse(info["exstyle"] & WS_EX_APPWINDOW)
        self.assertEqual(info["style"] & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_SYSMENU), WS_SYSMENU)
        # The first show: the start settings, each row captioned by what it edits.
        self.assertEqual(self.shown_choices(dialog), ["全体図", "100", "0", "0", "風角1", "トマ公式3", "素BS式1"])
        self.assertEqual(self.texts(dialog, LABELS), ["透明度", "横位置", "縦位置"])

        # A key still on its way when the focus moves on lands in the next
        # control: each press is seen taken before the next control is focused.
        self.press_in(dialog, CHART_LIST, "down")
        wait_for_value(lambda: self.shown_choices(dialog)[0], "風角図", message="the chart chosen with the keys")
        self.press_in(dialog, BS_LIST, "down")
        chosen = ["風角図", "100", "0", "0", "風角1", "トマ公式3", "素BS式2"]
        wait_for_value(lambda: self.shown_choices(dialog), chosen, message="choices made with the keys")

        self.click(quib.control(QuibMain.COMMAND1))
        wait_until(lambda: not self.options_window(quib)["visible"], message="the dialog hidden")
        self.assertEqual(self.show_options(quib), dialog, "hiding keeps the same window")
        self.assertEqual(self.shown_choices(dialog), chosen)

        # Esc closes it as its close box does; opened again, it shows the
        # current settings afresh (the formula chosen before stays).
        self.press_in(dialog, CHART_LIST, "escape")
        wait_until(lambda: self.options_window(quib) is None, message="the dialog closed by Esc")
        dialog = self.show_options(quib)
        self.assertEqual(self.shown_choices(dialog), ["全体図", "100", "0", "0", "風角1", "トマ公式3", "素BS式2"])

        # The two buttons out of sight follow the last formula list, the two
        # hotkey fields, the check box and the language list in the Tab order:
        # the first hides the dialog, the second shows the About box.
        self.press_in(dialog, BS_LIST, "tab", "tab", "tab", "tab", "tab", "tab", "space")
        wait_until(lambda: (self.window_of(quib, "QuibAbout") or {}).get("visible"), message="the About box shown")
        self.press_in(dialog, ABOUT_BUTTON, "shift+tab", "space")
        wait_until(lambda: not self.options_window(quib)["visible"], message="the dialog hidden by its own button")

    def test_transparency_restyles_the_protractor_alone_or_all_four_overlays(self):
        quib = self.start_quib()
        overlays = self.overlays(quib)
        self.assertEqual(self.alphas(overlays), [100] * 4)
        dialog = self.show_options(quib)

        self.choose(dialog, CHART_LIST, 1)  # "風角図"
        self.release_thumb(dialog, ALPHA, 40)
        self.assertEqual(self.texts(dialog, [BOXES[ALPHA]]), ["40"])
        self.assertEqual(self.alphas(overlays), [40, 100, 100, 100])

        # Back to "全体図": its own 100 shows; a real click on the track right
        # of the thumb pages up by 10 and styles all four.
        self.choose(dialog, CHART_LIST, 0)
        self.assertEqual(self.texts(dialog, BOXES), ["100", "0", "0"])
        bar = self.driver.info(self.driver.item(dialog, SCROLLS[ALPHA]))["rect"]
        arrow = bar[3] - bar[1]
        self.click_at(bar[2] - arrow - 4, (bar[1] + bar[3]) // 2)
        wait_for_value(lambda: self.alphas(overlays), [110] * 4, message="alpha of the four overlays")
        self.assertEqual(self.texts(dialog, [BOXES[ALPHA]]), ["110"])

    def test_shift_moves_every_overlay_by_exactly_that_many_pixels(self):
        quib, overlays, start = self.quib_with_placed_overlays()
        dialog = self.show_options(quib)

        self.release_thumb(dialog, SHIFT_X, 20)
        self.assertEqual(self.corners(overlays), [(x + 20, y) for x, y in start])
        self.release_thumb(dialog, SHIFT_Y, -15)
        self.assertEqual(self.corners(overlays), [(x + 20, y - 15) for x, y in start])
        self.assertEqual(self.texts(dialog, BOXES), ["100", "20", "-15"])

        # A real click on the right arrow of the horizontal shift: one more pixel.
        bar = self.driver.info(self.driver.item(dialog, SCROLLS[SHIFT_X]))["rect"]
        arrow = bar[3] - bar[1]
        self.click_at(bar[2] - arrow // 2, (bar[1] + bar[3]) // 2)
        wait_for_value(lambda: self.corners(overlays), [(x + 21, y - 15) for x, y in start],
                       message="overlays after the arrow click")

    def test_typed_numbers_and_the_reset_button_act_on_the_overlays(self):
        quib, overlays, start = self.quib_with_placed_overlays()
        dialog = self.show_options(quib)
        self.assertEqual(self.texts(dialog, [RESET_BUTTON]), ["初期値に戻す"])

        # "風角図": a typed transparency restyles the protractor alone; a
        # shift beyond the range takes its end; a text that is no number
        # changes nothing.
        self.choose(dialog, CHART_LIST, 1)
        self.type_into_row(dialog, ALPHA, "40", "Return")
        wait_for_value(lambda: self.alphas(overlays), [40, 100, 100, 100], message="alpha after a typed 40")
        self.type_into_row(dialog, SHIFT_X, "999", "Tab")
        wait_for_value(lambda: self.texts(dialog, BOXES), ["40", "400", "0"], message="the shift clamped to 400")
        self.assertEqual(self.corners(overlays)[0], (start[0][0] + 400, start[0][1]))
        self.assertEqual(self.corners(overlays)[1:], start[1:])
        self.type_into_row(dialog, SHIFT_Y, "x", "Return")
        wait_for_value(lambda: self.texts(dialog, BOXES), ["40", "400", "0"], message="the box after a non-number")

        self.click(self.driver.item(dialog, RESET_BUTTON))
        wait_for_value(lambda: (self.alphas(overlays), self.corners(overlays)), ([100] * 4, start),
                       message="the protractor back at its start")
        self.assertEqual(self.texts(dialog, BOXES), ["100", "0", "0"])

        # "全体図": all four moved and faded, then all back at once.
        self.choose(dialog, CHART_LIST, 0)
        self.type_into_row(dialog, ALPHA, "60", "Return")
        # The key strokes are queued input; the messages below would overtake them.
        wait_for_value(lambda: self.alphas(overlays), [60] * 4, message="alpha after a typed 60")
        self.release_thumb(dialog, SHIFT_Y, -15)
        self.choose(dialog, CHART_LIST, 3)
        self.release_thumb(dialog, ALPHA, 200)
        self.choose(dialog, CHART_LIST, 0)
        wait_for_value(lambda: (self.alphas(overlays), self.corners(overlays)),
                       ([60, 60, 200, 60], [(x, y - 15) for x, y in start]), message="the overlays changed")
        self.click(self.driver.item(dialog, RESET_BUTTON))
        wait_for_value(lambda: (self.alphas(overlays), self.corners(overlays)), ([100] * 4, start),
                       message="every overlay back at its start")

    def test_formula_and_angle_choices_recalculate_the_rows_like_quib_calc(self):
        quib = self.start_quib()
        # Typing is the main window's test; here the boxes are written as text.
        self.driver.set_text(quib.box(3), "2")
        self.driver.set_text(quib.box(4), "30")
        texts = ["210", "0", "2", "30", "100", "0", "260"]
        wait_for_value(quib.rows, calc_rows(texts), message="rows at wind 2 and angle 30")
        formula3 = quib.rows()

        dialog = self.show_options(quib)
        self.press_in(dialog, TOMA_LIST, "home")  # "トマ公式1"
        at30 = calc_rows(texts, toma=1)
        wait_for_value(quib.rows, at30, message="rows under the first tomahawk formula")
        self.assertNotEqual(at30[:3], formula3[:3], "these inputs do not tell the formulas apart")
        self.assertEqual(at30[3:], formula3[3:])

        # The other convention rewrites the angle box as 90 minus it; the
        # wind angle, and so every row, stays the same.
        self.choose(dialog, ANGLE_LIST, 1)  # "風角2"
        self.assertEqual(quib.box_text(4), "60")
        self.assertEqual(quib.rows(), calc_rows(["210", "0", "2", "60", "100", "0", "260"], toma=1, angle=2))
        self.assertEqual(quib.rows(), at30)
        self.choose(dialog, ANGLE_LIST, 0)  # "風角1"
        self.assertEqual(quib.box_text(4), "30")
        self.assertEqual(quib.rows(), at30)


if __name__ == "__main__":
    quibtest.main()
