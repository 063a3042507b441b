#!/usr/bin/env python3
"""Makes the README's screenshots with the end-to-end harness.

    python3 tests/e2e/make_screenshots.py [OUTPUT_DIR]      (default: docs/)

Uses the Wine session named by QUIB_E2E_STATE, or starts one of its own, and
the Windows build in QUIB_WIN_BUILD_DIR (default build/mingw-x86_64). Each
picture is a function below; add one per window worth showing.
"""

import sys
import unittest
from pathlib import Path

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value

MARGIN = 8


def union(*rects):
    return (min(r[0] for r in rects), min(r[1] for r in rects), max(r[2] for r in rects), max(r[3] for r in rects))


def crop(session, rect, path):
    left, top, right, bottom = rect
    left, top = max(left - MARGIN, 0), max(top - MARGIN, 0)
    width, height = right + MARGIN - left, bottom + MARGIN - top
    full = session.state_dir / "screenshots" / "full.png"
    session.screenshot(full)
    session.run(["convert", str(full), "-crop", f"{width}x{height}+{left}+{top}", "+repage", str(path)])
    print(f"wrote {path}")


class Screenshots(quibtest.E2ETestCase):
    """Runs like a test so that every started program is cleaned up."""

    output_dir = quibtest.REPO / "docs"

    def runTest(self):
        self.main_window_beside_the_game(self.output_dir / "main-window.png")

    def main_window_beside_the_game(self, path):
        """Quib's main window left of the stand-in game window, after typing
        wind 2 so the rows show results."""
        quib = self.start_quib()
        self.driver.move(quib.hwnd, MARGIN, MARGIN)
        wait_for_value(lambda: self.driver.info(quib.hwnd)["rect"][:2], [MARGIN, MARGIN], message="main window moved")
        quib_rect = self.driver.info(quib.hwnd)["rect"]
        game = self.start_game_window(quib_rect[2] + MARGIN, MARGIN)
        game_rect = self.driver.info(game.hwnd)["rect"]
        self.screenshot_when(lambda image: len(set(image.pixel(game_rect[0] + 100, game_rect[1] + 150))) > 1,
                             message="the game window to paint")
        wind = quib.box(3)
        self.focus(wind, "the wind box")
        self.driver.type("2", into=wind)
        wait_for_value(quib.rows, calc_rows(["210", "0", "2", "0", "100", "0", "260"]), message="rows")
        crop(self.session, union(quib_rect, game_rect), path)


def run_screenshots(*case_classes):
    """Runs screenshot cases, writing into the folder named on the command
    line (default docs/); exits with their result."""
    for case_class in case_classes:
        if len(sys.argv) > 1:
            case_class.output_dir = Path(sys.argv[1]).resolve()
        case_class.output_dir.mkdir(parents=True, exist_ok=True)
    result = unittest.TextTestRunner(verbosity=1).run(unittest.TestSuite([c() for c in case_classes]))
    sys.exit(0 if result.wasSuccessful() else 1)


def main():
    run_screenshots(Screenshots)


if __name__ == "__main__":
    main()
