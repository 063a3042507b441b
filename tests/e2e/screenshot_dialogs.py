#!/usr/bin/env python3
"""Makes the README's pictures of the options dialog and the About box.

    python3 tests/e2e/screenshot_dialogs.py [OUTPUT_DIR]      (default: docs/)

Writes OUTPUT_DIR/options.png (the main window with the options dialog beside
it) and OUTPUT_DIR/about.png; in an English session (a second Wine session
of its own) OUTPUT_DIR/main-window-en.png and OUTPUT_DIR/options-en.png. Session and Windows build as for
make_screenshots.py (QUIB_E2E_STATE, QUIB_WIN_BUILD_DIR).
"""

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value, wait_until
from make_screenshots import MARGIN, crop, run_screenshots, union
from test_about import PICTURE
from test_options import DialogsTestCase


class DialogScreenshots(DialogsTestCase):
    """Runs like a test so that every started program is cleaned up."""

    output_dir = quibtest.REPO / "docs"

    def runTest(self):
        quib = self.quib_at_the_margin_with_wind()
        # The About box opens beside the main window, where the options dialog
        # goes too: it is hidden again before the dialog's picture.
        about = self.about_box(quib, self.output_dir / "about.png")
        self.click(quib.control(QuibMain.COMMAND2))
        wait_until(lambda: not self.driver.info(about)["window"]["visible"], message="the About box hidden")
        self.options_beside_the_main_window(quib, self.output_dir / "options.png")

    def quib_at_the_margin_with_wind(self):
        """Quib moved to the screen's margin, its rows at wind 2."""
        quib = self.start_quib()
        self.driver.move(quib.hwnd, MARGIN, MARGIN)
        wait_for_value(lambda: self.driver.info(quib.hwnd)["rect"][:2], [MARGIN, MARGIN], message="main window moved")
        self.driver.set_text(quib.box(3), "2")
        wait_for_value(quib.rows, calc_rows(["210", "0", "2", "0", "100", "0", "260"]), message="rows")
        return quib

    def painted(self, rect):
        return lambda image: image.count_unlike(rect, image.most_common(rect), tolerance=60) > 200

    def options_beside_the_main_window(self, quib, path):
        dialog = self.show_options(quib)
        # The pointer off the options button, whose tooltip would come up.
        self.session.run(["xdotool", "mousemove", "1200", "900"])
        rect = self.driver.info(dialog)["rect"]
        self.screenshot_when(self.painted(rect), message="the options dialog to paint")
        crop(self.session, union(self.driver.info(quib.hwnd)["rect"], rect), path)

    def about_box(self, quib, path):
        about = self.show_about(quib)
        info = self.driver.info(about)
        picture = self.driver.info(self.driver.item(about, PICTURE))["rect"]
        # The caption is drawn in the active colour (blue) a moment after the
        # box comes to the front.
        caption = (info["rect"][0] + 4, (info["rect"][1] + info["client"][1]) // 2)

        def ready(image):
            r, g, b = image.pixel(*caption)
            return len(set(image.region(picture))) > 8 and b > r + 60

        self.screenshot_when(ready, message="the About box to paint")
        crop(self.session, info["rect"], path)
        return about

    def show_about(self, quib):
        return self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")


class EnglishScreenshots(DialogScreenshots):
    """The main window and the options dialog on an English Windows."""

    language = "en"

    def runTest(self):
        quib = self.quib_at_the_margin_with_wind()
        self.session.run(["xdotool", "mousemove", "1200", "900"])
        rect = self.driver.info(quib.hwnd)["rect"]
        self.screenshot_when(self.painted(rect), message="the main window to paint")
        crop(self.session, rect, self.output_dir / "main-window-en.png")
        self.options_beside_the_main_window(quib, self.output_dir / "options-en.png")


def main():
    run_screenshots(DialogScreenshots, EnglishScreenshots)


if __name__ == "__main__":
    main()
