"""The 32-bit quib.exe, unzipped from the win32 package, as a player starts it
beside the game: main window and four overlays, typed cases giving the rows
the native quib-calc gives, Caps Lock hiding and showing the overlays, and
the settings written when it closes.

Not one of the ctest files (its name does not start with test_): run by
scripts/check-i686.sh in the private 32-bit Wine, with QUIB_WIN_BUILD_DIR at
the mingw-i686 build (so the driver and the stand-in game window are 32-bit
too) and every wait stretched by QUIB_E2E_TIME_SCALE.
"""

import zipfile

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value, wine_path, WM_CLOSE
from test_hotkeys import x_caps_lock_on

OVERLAY_TITLES = {"風角図", "ゲージ図", "地場図", "マス定規"}
# Typed into the boxes in turn, each case on top of the one before.
TYPED = [(1, "123.45"), (3, "-2"), (4, "37"), (6, "0.255"), (7, "255")]


def win32_package():
    build = quibtest.win_build_dir()
    path = build / f"Quib-{quibtest.version()}-win32.zip"
    if not path.is_file():
        raise AssertionError(f"{path} is missing: cmake --build --preset mingw-i686 --target package")
    return path


class I686SmokeTest(quibtest.E2ETestCase):

    def overlays(self, quib):
        return {w["title"]: w["visible"] for w in self.driver.windows(QuibMain.OVERLAY_CLASS, "", quib.pid)}

    def test_the_win32_package_quib_runs_beside_the_game_and_gives_the_native_rows(self):
        folder = self.session.state_dir / "unzipped"
        with zipfile.ZipFile(win32_package()) as z:
            z.extractall(folder)
        exe = folder / f"Quib-{quibtest.version()}-win32" / "quib.exe"
        self.assertEqual(exe.read_bytes()[:2], b"MZ")

        game = self.start_game_window(100, 100)
        game_xwin = self.x_window(game.hwnd)
        settings = self.fresh_settings_path()
        program = self.start_program(exe, "--settings", wine_path(settings), window_class=QuibMain.WINDOW_CLASS)
        quib = QuibMain(self.driver, program.pid, program.hwnd)
        wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, True),
                       message="the four overlays shown")
        self.assertEqual(self.driver.info(quib.hwnd)["window"]["title"], "Quib")
        self.assertEqual(quib.inputs(), QuibMain.START_TEXTS)
        self.screenshot("started")  # kept for a look at the 32-bit Wine's drawing

        texts = list(QuibMain.START_TEXTS)
        for n, text in TYPED:
            box = quib.box(n)
            self.focus(box, f"Text{n}")
            self.driver.type(text, into=box)
            if n == 7:  # Pmax counts once the focus leaves it
                wait_for_value(lambda: quib.box_text(7), text, message="Pmax text")
                self.driver.key("tab", into=box)
            texts[n - 1] = text
            try:
                wait_for_value(quib.rows, calc_rows(texts), message=f"rows after typing {text} into Text{n}")
            except AssertionError as e:
                raise AssertionError(f"{e}; the boxes read {quib.inputs()}") from None

        caps_at_start = x_caps_lock_on(self.session.display)
        for shown in (False, True):
            self.session.x_key("Caps_Lock", xwin=game_xwin)
            wait_for_value(lambda: self.overlays(quib), dict.fromkeys(OVERLAY_TITLES, shown),
                           message=f"overlays {'shown' if shown else 'hidden'} by Caps Lock")
        self.assertEqual(x_caps_lock_on(self.session.display), caps_at_start)

        self.driver.post(quib.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(quib.pid, timeout=5), 0)
        written = settings.read_bytes().decode("utf-8")
        self.assertRegex(written, r"(?m)^pmax=255\r?$")


if __name__ == "__main__":
    quibtest.main()
