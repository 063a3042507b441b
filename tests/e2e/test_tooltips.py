"""Tooltips as a player meets them: the mouse resting on a control of the main
window or the options dialog shows what it means in the standard tooltip
window, which takes neither the focus nor the front, and a key press takes
it away so it never stands over what is typed."""

import time

import quibtest
from quibtest import wait_for_value, wait_until
from test_options import ALPHA, ANGLE_LIST, SCROLLS, DialogsTestCase, centre

TOOLTIP_CLASS = "tooltips_class32"


class TooltipTest(DialogsTestCase):

    def shown_tip(self, quib):
        """The shown tooltip window of quib's process, or None."""
        return next((w["hwnd"] for w in self.driver.windows(TOOLTIP_CLASS, "", quib.pid) if w["visible"]), None)

    def rest_on(self, quib, control, words):
        """Moves the real pointer onto the control and waits for a tooltip
        saying the words; returns its text."""
        x, y = centre(self.driver.info(control)["rect"])
        self.session.run(["xdotool", "mousemove", str(x), str(y)])

        def tip_text():
            tip = self.shown_tip(quib)
            text = self.driver.text(tip) if tip else ""
            return text if words in text else None

        return wait_until(tip_text, message=f"a tooltip saying {words!r}")

    def test_resting_on_an_input_box_shows_its_tip_until_a_key_is_pressed(self):
        quib = self.start_quib()
        self.wait_mapped(quib.hwnd)
        distance = quib.box(1)
        self.focus(distance, "the distance box")

        text = self.rest_on(quib, distance, "ピンまでの距離")
        self.assertIn("0～500", text)
        self.assertIn("210", text)
        tip = self.shown_tip(quib)
        self.screenshot_when(lambda image: image.count_unlike(self.driver.info(tip)["rect"],
                                                              image.most_common(self.driver.info(tip)["rect"])) > 50,
                             message="the tip drawn", name="distance-tip")
        # The tip stands in front of the window without taking anything from it.
        self.assertEqual(self.driver.foreground(), quib.hwnd)
        self.assertEqual(self.driver.focus(distance), distance)
        self.assertEqual(self.driver.info(tip)["owner"], quib.hwnd)

        # A click on a control under the tip reaches the control.
        tip_rect = self.driver.info(tip)["rect"]
        wind = quib.box(3)
        wind_rect = self.driver.info(wind)["rect"]
        x, y = max(tip_rect[0], wind_rect[0]) + 3, (wind_rect[1] + wind_rect[3]) // 2
        self.assertTrue(tip_rect[0] <= x < tip_rect[2] and tip_rect[1] <= y < tip_rect[3], (tip_rect, wind_rect))
        self.click_at(x, y)
        wait_for_value(lambda: self.driver.focus(wind), wind, message="the focus in the wind box")
        self.focus(distance, "the distance box")

        # Each box has its own.
        text = self.rest_on(quib, quib.box(4), "風角1")
        self.assertIn("0～90", text)

        # Typing into the focused box takes the tip away, and it stays away
        # while the pointer rests.
        self.session.x_key("5", xwin=self.x_window(quib.hwnd))
        wait_for_value(lambda: self.driver.text(distance), "5", message="the typed distance")
        wait_until(lambda: self.shown_tip(quib) is None, message="the tip taken away")
        time.sleep(quibtest.scaled(1.0))
        self.assertIsNone(self.shown_tip(quib))
        self.assertEqual(self.driver.focus(distance), distance)

    def test_options_controls_tell_what_they_set(self):
        quib = self.start_quib()
        dialog = self.show_options(quib)
        alpha = self.rest_on(quib, self.driver.item(dialog, SCROLLS[ALPHA]), "0 で見えなく")
        self.assertIn("255", alpha)
        angle = self.rest_on(quib, self.driver.item(dialog, ANGLE_LIST), "風角2")
        self.assertIn("90 が真横からの風", angle)
        self.assertEqual(self.driver.foreground(), dialog)


if __name__ == "__main__":
    quibtest.main()
