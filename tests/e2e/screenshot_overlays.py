#!/usr/bin/env python3
"""Makes the README's picture of the four overlays over the stand-in game window.

    python3 tests/e2e/screenshot_overlays.py [OUTPUT_DIR]      (default: docs/)

Writes OUTPUT_DIR/overlays.png. Session and Windows build as for
make_screenshots.py (QUIB_E2E_STATE, QUIB_WIN_BUILD_DIR).
"""

import quibtest
from quibtest import Image, wait_until
from make_screenshots import MARGIN, crop, run_screenshots, union

BLACK = (0, 0, 0)


class OverlayScreenshot(quibtest.E2ETestCase):
    """Runs like a test so that every started program is cleaned up."""

    output_dir = quibtest.REPO / "docs"

    def runTest(self):
        self.overlays_over_the_game(self.output_dir / "overlays.png")

    def own_picture(self, hwnd):
        xwin = self.x_window(hwnd)
        return Image.from_ppm(self.session.run(["import", "-window", str(xwin), "-depth", "8", "ppm:-"]).stdout)

    def overlays_over_the_game(self, path):
        """The game window at its own size with the overlays following it;
        Quib's main window is moved out of the picture."""
        game = self.start_game_window(MARGIN, MARGIN)
        quib = self.start_quib()
        self.driver.move(quib.hwnd, 1000, 0)
        overlays = wait_until(lambda: [w["hwnd"] for w in self.driver.windows(quibtest.QuibMain.OVERLAY_CLASS, "", quib.pid)
                                       if w["visible"]][:4] or None, message="the overlay windows")
        self.assertEqual(len(overlays), 4)
        game_rect = self.driver.info(game.hwnd)["rect"]
        # Placed over the game: every overlay inside the game's columns.
        wait_until(lambda: all(game_rect[0] <= self.driver.info(h)["rect"][0] < game_rect[2] for h in overlays),
                   message="the overlays over the game")
        rects = [self.driver.info(h)["rect"] for h in overlays]
        game_picture = self.own_picture(game.hwnd)

        # One drawn pixel of each overlay, where it lies over the game.
        probes = []
        for hwnd, (left, top, right, bottom) in zip(overlays, rects):
            own = self.own_picture(hwnd)
            probes.append(next((left + x, top + y) for y in range(own.height) for x in range(own.width)
                               if own.pixel(x, y) != BLACK and left + x < game_rect[2] and top + y < game_rect[3]))

        def all_shown(image):
            return all(image.pixel(x, y) != game_picture.pixel(x - game_rect[0], y - game_rect[1])
                       for x, y in probes)

        self.screenshot_when(all_shown, message="the overlays drawn over the game")
        crop(self.session, union(game_rect, *rects), path)


def main():
    run_screenshots(OverlayScreenshot)


if __name__ == "__main__":
    main()
