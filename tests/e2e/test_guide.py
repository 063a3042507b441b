"""F1 opens the guide: in the main window or the options dialog it opens
docs\\guide-ja.html beside quib.exe with the program the system opens such
pages with, and says where it looked when the file is not there.

quib.exe runs from a folder of its own copy, with or without the guide. The
program that opens pages is the stand-in viewer, named for .html in the
session's own Wine registry (every key added is removed again); its window
title shows the file it was given.
"""

import shutil
import tempfile
from pathlib import Path

import quibtest
from quibtest import QuibMain, wait_until, wine_path, WM_CLOSE
from test_about import FAKE_VIEWER_CLASS, fake_viewer_exe
from test_options import CHART_LIST, DialogsTestCase

PAGE_CLASS = "QuibTestPage"


class GuideTest(DialogsTestCase):

    def quib_folder(self, with_guide):
        """A folder holding a copy of quib.exe, and docs\\guide-ja.html if asked."""
        folder = Path(tempfile.mkdtemp(prefix="guide-", dir=self.session.state_dir))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(quibtest.quib_exe(), folder / "quib.exe")
        if with_guide:
            (folder / "docs").mkdir()
            (folder / "docs" / "guide-ja.html").write_text("<html><body>guide</body></html>", encoding="utf-8")
        return folder

    def start_quib_in(self, folder):
        program = self.start_program(folder / "quib.exe", "--settings", wine_path(self.fresh_settings_path()),
                                     window_class=QuibMain.WINDOW_CLASS)
        return QuibMain(self.driver, program.pid, program.hwnd)

    def reg(self, *args):
        self.session.run([self.session.wine, "reg", *args])

    def message_boxes(self, quib):
        return [w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]]

    def press_f1(self, control):
        self.focus(control)
        self.session.x_key("F1", xwin=self.x_window(self.driver.info(control)["root"]))

    def test_f1_without_the_guide_says_which_file_it_looked_for(self):
        folder = self.quib_folder(with_guide=False)
        quib = self.start_quib_in(folder)
        self.press_f1(quib.box(3))
        box = wait_until(lambda: self.message_boxes(quib), message="the message about the missing guide")[0]
        text = "".join(c["text"] for c in self.driver.children(box["hwnd"]))
        self.assertIn("説明書が見つかりませんでした", text)
        self.assertIn(wine_path(folder) + "\\docs\\guide-ja.html", text)
        self.assertEqual(self.driver.info(box["hwnd"])["owner"], quib.hwnd)
        self.driver.post(box["hwnd"], WM_CLOSE)
        wait_until(lambda: not self.message_boxes(quib), message="the message box closed")

    def test_f1_in_the_main_window_and_in_the_options_dialog_opens_the_guide(self):
        folder = self.quib_folder(with_guide=True)
        # HKCR is the machine's classes here: .html has no key of its own in
        # this prefix, so both keys are added and removed whole.
        self.reg("add", r"HKCR\.html", "/ve", "/d", PAGE_CLASS, "/f")
        self.addCleanup(self.reg, "delete", r"HKCR\.html", "/f")
        self.reg("add", rf"HKCR\{PAGE_CLASS}\shell\open\command", "/ve", "/d",
                 f'"{wine_path(fake_viewer_exe())}" "%1"', "/f")
        self.addCleanup(self.reg, "delete", rf"HKCR\{PAGE_CLASS}", "/f")
        quib = self.start_quib_in(folder)
        guide = wine_path(folder / "docs" / "guide-ja.html")

        dialog = self.show_options(quib)
        for where, control in [("the main window", quib.box(3)),
                               ("the options dialog", self.driver.item(dialog, CHART_LIST))]:
            with self.subTest(where):
                self.press_f1(control)
                viewer = wait_until(lambda: next((w for w in self.driver.windows(FAKE_VIEWER_CLASS)
                                                  if w["visible"]), None), message="the page viewer's window")
                self.started(viewer["pid"])
                self.assertIn(guide.lower(), viewer["title"].lower())
                self.assertEqual(self.message_boxes(quib), [])
                self.driver.post(viewer["hwnd"], WM_CLOSE)
                self.assertEqual(self.driver.wait(viewer["pid"]), 0)


if __name__ == "__main__":
    quibtest.main()
