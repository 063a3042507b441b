"""Where Quib's own windows appear. A main window remembered partly off the
screen (a monitor unplugged, the resolution lowered) comes back whole on the
work area, moved the shortest way, and its options button takes a real click;
the options dialog and the About box open beside the main window, on its
left at the screen's right edge; a message box opens over the window it
belongs to instead of in the middle of the screen.

Under Xvfb there is one screen; several monitors are covered by the unit
tests of the placement rules.
"""

import os
import contextlib

import quibtest
from quibtest import DriverError, QuibMain, wait_until
from test_options import DialogsTestCase

VK_F9 = 0x78
DRIVER_HOTKEY_ID = 11
SYSINFO = 2008


def inside(rect, area):
    return area[0] <= rect[0] and area[1] <= rect[1] and rect[2] <= area[2] and rect[3] <= area[3]


def intersects(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def size(rect):
    return rect[2] - rect[0], rect[3] - rect[1]


class WindowPlacesTest(DialogsTestCase):

    def start_at(self, x, y):
        path = self.fresh_settings_path()
        path.write_bytes(f"[main]\r\nx={x}\r\ny={y}\r\n".encode())
        return path, self.start_quib(path)

    def end(self, quib):
        with contextlib.suppress(DriverError):
            self.driver.kill(quib.pid)

    @contextlib.contextmanager
    def ended_after(self, quib):
        """Ends quib.exe after the block, so a failed case leaves no running
        Quib to take the next start (a second Quib only wakes the first)."""
        try:
            yield quib
        finally:
            self.end(quib)

    def message_boxes(self, quib):
        return [w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]]

    def test_a_remembered_place_off_the_work_area_comes_back_whole_and_nearest(self):
        work = self.driver.work_area()
        # The remembered corner, and where the window must stand given its
        # width and height.
        cases = [
            ((300, 200), lambda w, h: (300, 200)),                    # whole: as remembered
            ((500, -480), lambda w, h: (500, work[1])),               # the caption bar was above the screen
            ((1200, 900), lambda w, h: (work[2] - w, work[3] - h)),   # the options button was below it
            ((-40, 300), lambda w, h: (work[0], 300)),
        ]
        for (x, y), expected in cases:
            with self.subTest(remembered=(x, y)):
                path, quib = self.start_at(x, y)
                with self.ended_after(quib):
                    rect = self.driver.info(quib.hwnd)["rect"]
                    self.assertTrue(inside(rect, work), f"{rect} not within the work area {work}")
                    self.assertEqual((rect[0], rect[1]), expected(*size(rect)))

                    # The options button takes a real click.
                    dialog = self.show_options(quib)
                    self.assertNotEqual(self.driver.info(dialog)["owner"], 0)

                    # Closing keeps the place the window now has.
                    self.driver.close_window(quib.hwnd)
                    self.assertEqual(self.driver.wait(quib.pid), 0)
                    self.assertIn(f"x={rect[0]}\r\ny={rect[1]}\r\n", path.read_bytes().decode("utf-8"))

    def test_options_dialog_and_about_box_open_beside_and_flip_left_at_the_right_edge(self):
        work = self.driver.work_area()
        width = 0
        for side in ("right", "left"):
            with self.subTest(side=side):
                _, quib = self.start_at(300, 100) if side == "right" else self.start_at(work[2] - width, 100)
                with self.ended_after(quib):
                    main = self.driver.info(quib.hwnd)["rect"]
                    width = size(main)[0]
                    if side == "left":
                        self.assertEqual(main[2], work[2], "the main window stands at the right edge")
                    for window in (self.show_options(quib),
                                   self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")):
                        rect = self.driver.info(window)["rect"]
                        self.assertTrue(inside(rect, work), f"{rect} not within the work area {work}")
                        self.assertEqual(rect[1], main[1], "top edges level")
                        if side == "right":
                            self.assertEqual(rect[0], main[2], f"{rect} not right of the main window {main}")
                        else:
                            self.assertEqual(rect[2], main[0], f"{rect} not left of the main window {main}")

    def test_message_boxes_open_over_the_window_they_belong_to(self):
        work = self.driver.work_area()

        # A key another program holds: the message belongs to the main
        # window, which stands right of the screen's centre.
        def taken_key():
            self.assertTrue(self.driver.call("registerhotkey", DRIVER_HOTKEY_ID, VK_F9)["registered"])
            try:
                _, quib = self.start_at(1000, 300)  # F9 was refused before the window showed
            finally:
                self.driver.call("unregisterhotkey", DRIVER_HOTKEY_ID)
            return quib, quib.hwnd

        # An unreadable settings file: the main window at its first-run place.
        def broken_file():
            # A short name: the box is as wide as the path's line, and the
            # test's own file names are long.
            path = self.fresh_settings_path().with_name(f"broken-{os.getpid()}.ini")
            path.unlink(missing_ok=True)
            path.write_bytes(b"[main]\r\nx=1000\r\n\x00\x01 not text")
            quib = self.start_quib(path)
            return quib, quib.hwnd

        # The About box's own message: over the About box.
        def no_viewer():
            _, quib = self.start_at(900, 50)
            try:
                about = self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")
                self.click(self.driver.item(about, SYSINFO))
            except BaseException:
                self.end(quib)
                raise
            return quib, about

        for name, provoke in (("a hotkey taken", taken_key), ("a broken settings file", broken_file),
                              ("no system-information viewer", no_viewer)):
            with self.subTest(name):
                quib, owner = provoke()
                with self.ended_after(quib):
                    box = wait_until(lambda: self.message_boxes(quib), message="the message box")[0]["hwnd"]
                    info = self.driver.info(box)
                    self.assertEqual(info["owner"], owner)
                    rect, over = info["rect"], self.driver.info(owner)["rect"]
                    self.assertTrue(inside(rect, work), f"{rect} not within the work area {work}")
                    self.assertTrue(intersects(rect, over), f"{rect} not over its owner {over}")
                    # Centred on the owner as far as the work area allows.
                    width, height = size(rect)
                    left = max(work[0], min((over[0] + over[2] - width) // 2, work[2] - width))
                    top = max(work[1], min((over[1] + over[3] - height) // 2, work[3] - height))
                    self.assertEqual((rect[0], rect[1]), (left, top))


if __name__ == "__main__":
    quibtest.main()
