"""The About box as a player uses it: the "著作" button shows and hides it with
its texts and picture, OK and Esc close it, and the system-information button
either starts the viewer the registry names or says in Korean that it cannot.
Also: closing the main window closes the About box and the options dialog.

Real input: clicks through the X server on the buttons, Esc as a key stroke.
The viewer is a small test program named in the session's own Wine registry
with `wine reg`; every value added is removed again.
"""

import shutil
import tempfile
from pathlib import Path

import quibtest
from quibtest import QuibMain, wait_for_value, wait_until, WM_CLOSE
from test_options import DialogsTestCase

# Control ids of the About box.
PICTURE, TITLE, VERSION, DESCRIPTION, DISCLAIMER = 2001, 2002, 2003, 2004, 2005
OK, SYSINFO = 1, 2008

VIEWER_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
VIEWER_FOLDER_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"
FAKE_VIEWER_CLASS = "QuibFakeSysInfo"
UNAVAILABLE = "지금은 시스템 정보를 사용할 수 없습니다."


def fake_viewer_exe():
    path = quibtest.win_build_dir() / "tests" / "e2e" / "fake_sysinfo" / "fake-sysinfo.exe"
    if not path.is_file():
        raise AssertionError(f"{path} is missing: build the Windows programs first")
    return path


class AboutBoxTest(DialogsTestCase):

    def show_about(self, quib):
        return self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")

    def about_window(self, quib):
        return self.window_of(quib, "QuibAbout")

    def reg(self, *args):
        self.session.run([self.session.wine, "reg", *args])

    def message_boxes(self, quib):
        return [w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]]

    def test_about_button_shows_the_texts_and_picture_and_ok_or_esc_close_it(self):
        quib = self.start_quib()
        self.assertIsNone(self.about_window(quib))  # made on first use

        about = self.show_about(quib)
        info = self.driver.info(about)
        self.assertEqual(info["window"]["title"], "Quib9.4.2J")
        # Owned, like the options dialog, by a hidden window of Quib's.
        owner = self.driver.info(info["owner"])
        self.assertEqual((owner["window"]["pid"], owner["window"]["visible"]), (quib.pid, False))
        self.assertEqual(self.texts(about, [TITLE, VERSION, DISCLAIMER, OK, SYSINFO]),
                         ["Quib", "Version" + quibtest.version(), "日本語化しただけ。計算式は元のままのつもり。", "OK",
                          "システム情報(&S)..."])
        self.assertNotIn("http", self.texts(about, [DESCRIPTION])[0])
        self.assertNotIn("@", self.texts(about, [DESCRIPTION])[0])
        left, top, right, bottom = self.driver.info(self.driver.item(about, PICTURE))["rect"]
        self.assertEqual((right - left, bottom - top), (152, 278))
        shot = self.screenshot_when(lambda image: len(set(image.region((left, top, right, bottom)))) > 8,
                                    message="the picture painted", name="about")
        self.assertGreater(len(set(shot.region((left, top, right, bottom)))), 8, "the picture is not drawn")

        # The button hides and shows the same window.
        self.click(quib.control(QuibMain.COMMAND2))
        wait_until(lambda: not self.about_window(quib)["visible"], message="the About box hidden")
        self.assertEqual(self.show_about(quib), about)

        # OK closes it; the button loads it afresh with its captions set again.
        self.click(self.driver.item(about, OK))
        wait_until(lambda: self.about_window(quib) is None, message="the About box closed by OK")
        about = self.show_about(quib)
        self.assertEqual(self.driver.text(about), "Quib9.4.2J")
        self.assertEqual(self.texts(about, [VERSION]), ["Version" + quibtest.version()])

        # Esc closes it as its close box does.
        self.focus(self.driver.item(about, OK), "the OK button")
        self.driver.key("escape", into=self.driver.item(about, OK))
        wait_until(lambda: self.about_window(quib) is None, message="the About box closed by Esc")

    def test_system_information_without_a_viewer_shows_the_korean_message(self):
        # The session's prefix names no viewer under either key.
        quib = self.start_quib()
        about = self.show_about(quib)
        self.click(self.driver.item(about, SYSINFO))
        box = wait_until(lambda: self.message_boxes(quib), message="the message box")[0]
        self.assertEqual(box["title"], "Quib")
        self.assertEqual(self.driver.info(box["hwnd"])["owner"], about)
        children = [c for c in self.driver.children(box["hwnd"]) if c["visible"]]
        self.assertIn(UNAVAILABLE, [c["text"] for c in children])
        buttons = [c for c in children if c["class"].lower() == "button"]
        self.assertEqual([b["text"] for b in buttons], ["OK"])

        # The sentence renders as Hangul, not as missing-glyph boxes: the
        # syllables differ, so no two halves of the line look alike.
        text = next(c for c in children if c["text"] == UNAVAILABLE)["rect"]
        self.wait_mapped(box["hwnd"])
        shot = self.screenshot_when(lambda image: image.count_unlike(text, image.most_common(text), 60) > 100,
                                    message="the message painted", name="sysinfo-message")
        middle = (text[0] + text[2]) // 2
        self.assertNotEqual(shot.region((text[0], text[1], middle, text[3])),
                            shot.region((middle, text[1], middle + middle - text[0], text[3])))

        self.click(buttons[0]["hwnd"])
        wait_until(lambda: not self.message_boxes(quib), message="the message box closed")
        self.assertTrue(self.about_window(quib)["visible"])

    def test_system_information_starts_the_viewer_the_registry_names(self):
        fake = fake_viewer_exe()
        folder = Path(tempfile.mkdtemp(prefix="viewer-", dir=self.session.state_dir))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(fake, folder / "MSINFO32.EXE")
        cases = [
            ("the first key names the program", [VIEWER_KEY, "/v", "PATH", "/d", quibtest.wine_path(fake)],
             [VIEWER_KEY, "/v", "PATH"]),
            ("the second key names its folder", [VIEWER_FOLDER_KEY, "/v", "MSINFO", "/d", quibtest.wine_path(folder)],
             [VIEWER_FOLDER_KEY]),
        ]
        quib = self.start_quib()
        about = self.show_about(quib)
        for name, add, remove in cases:
            with self.subTest(name):
                self.reg("add", *add, "/f")
                try:
                    self.click(self.driver.item(about, SYSINFO))
                    viewer = wait_until(lambda: next((w for w in self.driver.windows(FAKE_VIEWER_CLASS)
                                                      if w["visible"]), None), message="the viewer's window")
                    self.started(viewer["pid"])
                    wait_for_value(self.driver.foreground, viewer["hwnd"], message="the viewer in front")
                    self.assertEqual(self.message_boxes(quib), [])
                    self.driver.post(viewer["hwnd"], WM_CLOSE)
                    self.assertEqual(self.driver.wait(viewer["pid"]), 0)
                finally:
                    self.reg("delete", *remove, "/f")

    def test_closing_the_main_window_closes_both_windows_and_ends_the_process(self):
        quib = self.start_quib()
        self.show_options(quib)
        about = self.show_about(quib)
        # Even with the About box's message box still open.
        self.click(self.driver.item(about, SYSINFO))
        wait_until(lambda: self.message_boxes(quib), message="the message box")
        self.driver.post(quib.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(quib.pid, timeout=5), 0)
        wait_until(lambda: not self.driver.windows("", "", quib.pid), message="no window of quib.exe left")


if __name__ == "__main__":
    quibtest.main()
