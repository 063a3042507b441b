"""Quib's own windows and the overlays: the main window kept on top with
"常に手前に表示" (remembered as topmost=1) stays above the game and the
overlays after the game is activated, and without it the game covers it as
before; the options dialog, the About box and a message box are above the
overlays while shown, also after the game was activated.

Each order is read twice: as the X server stacks the windows, which is what
the display shows (Wine draws the windows itself here, no window manager
restacks them), and as the Win32 z-order keeps them (GetWindow with
GW_HWNDNEXT), which is what a Windows display shows. Wine restacks a window on
the X side only when it becomes the very top of the Win32 order, so the two
can disagree.
"""

import time

import quibtest
from quibtest import QuibMain, wait_until
from test_options import DialogsTestCase
from test_overlays import GAME_RECT

WS_EX_TOPMOST = 0x8
WM_CLOSE = 0x0010
WM_SYSCOMMAND = 0x0112
SC_MINIMIZE = 0xF020
SC_RESTORE = 0xF120
WM_KEYDOWN = 0x0100
VK_F1 = 0x70
TOPMOST_CHECK = 1042
# The game's sky: no overlay and no window of Quib's lies there.
GAME_SKY = (GAME_RECT[0] + 200, GAME_RECT[1] + 150)
# The main window stands over the game and across the long ruler.
MAIN_OVER_GAME = (600, 250)
MAIN_ASIDE = (1000, 0)


class OwnWindowsTest(DialogsTestCase):

    def stacking(self, hwnds):
        """Each window's place in the X stacking order (higher is above)."""
        order = self.session.x_stacking()
        xwins = [self.driver.info(hwnd)["xwin"] for hwnd in hwnds]
        return [order.index(x) if x in order else -1 for x in xwins]

    def z_places(self, hwnds):
        """Each window's place in the Win32 z-order (higher is above)."""
        order = [w["hwnd"] for w in reversed(self.driver.z_order())]
        return [order.index(hwnd) if hwnd in order else -1 for hwnd in hwnds]

    def wait_above(self, hwnd, others, what, win32=True):
        """Waits until each of hwnd lies above every one of the others on the
        display (X) and, unless win32 is false, in the Win32 z-order; hwnd is
        one window or a list of them. (A game activated by a click is raised
        on the X side only: Wine without a window manager leaves its Win32
        place as it was.)"""
        own = hwnd if isinstance(hwnd, list) else [hwnd]
        last = []

        def above():
            windows = [*own, *others]
            orders = [self.stacking(windows)] + ([self.z_places(windows)] if win32 else [])
            last[:] = [orders]
            return all(min(places[:len(own)]) > max(places[len(own):]) for places in orders)

        try:
            wait_until(above, message=what)
        except AssertionError:
            raise AssertionError(f"{what}: X and Win32 places (own windows first) {last[0]}") from None

    def activate_game(self, game):
        """A real click on the game, as the player makes it between shots.
        Wine hands the X focus to a window it just activated a moment later:
        the click waits for that, or the late focus would take the game's
        activation back."""
        front = self.driver.foreground()
        front_x = self.x_window(front)
        wait_until(lambda: self.session.run(["xdotool", "getwindowfocus"]).stdout.split() == [str(front_x).encode()],
                   message="the X focus on the window in front")
        self.click_at(*GAME_SKY)
        quibtest.wait_for_value(self.driver.foreground, game.hwnd, message="the game in front after a click")

    @staticmethod
    def kept(settings):
        """The settings file's text, empty until it is first written."""
        return settings.read_text(encoding="utf-8") if settings.exists() else ""

    def topmost(self, hwnd):
        return bool(self.driver.info(hwnd)["exstyle"] & WS_EX_TOPMOST)

    def test_kept_on_top_the_main_window_stays_above_the_game_and_the_overlays(self):
        game = self.start_game_window(GAME_RECT[0], GAME_RECT[1])
        self.driver.move(game.hwnd, GAME_RECT[0], GAME_RECT[1], GAME_RECT[2] - GAME_RECT[0], GAME_RECT[3] - GAME_RECT[1])
        settings = self.fresh_settings_path()
        quib = self.start_quib(settings)
        self.driver.move(quib.hwnd, *MAIN_OVER_GAME)
        overlays = self.overlays(quib)

        # As before by default: the game activated covers the main window.
        self.activate_game(game)
        self.assertFalse(self.topmost(quib.hwnd))
        self.wait_above(game.hwnd, [quib.hwnd], "the game above the main window", win32=False)

        dialog = self.show_options(quib)
        check = self.driver.item(dialog, TOPMOST_CHECK)
        self.assertEqual(self.driver.text(check), "常に手前に表示")
        self.click(check)
        wait_until(lambda: self.topmost(quib.hwnd), message="the main window made topmost")
        wait_until(lambda: "topmost=1" in self.kept(settings), message="topmost=1 written")
        self.click(quib.control(QuibMain.COMMAND1))  # the dialog hidden again
        wait_until(lambda: not self.options_window(quib)["visible"], message="the dialog hidden")

        self.activate_game(game)
        self.wait_above(quib.hwnd, [game.hwnd, *overlays], "the main window above the game and the overlays")

        # Remembered: the next Quib starts on top, its box checked.
        self.driver.post(quib.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(quib.pid), 0)
        quib = self.start_quib(settings)
        # Wine sometimes leaves the style of a window at the top of its order
        # as it was; the raise that follows the overlays' first showing
        # makes it topmost at the latest.
        wait_until(lambda: self.topmost(quib.hwnd), message="the main window topmost from the start")
        self.driver.move(quib.hwnd, *MAIN_OVER_GAME)
        self.activate_game(game)
        self.wait_above(quib.hwnd, [game.hwnd, *self.overlays(quib)],
                        "the main window of the next run above the game and the overlays")
        dialog = self.show_options(quib)
        self.assertEqual(self.driver.send(self.driver.item(dialog, TOPMOST_CHECK), 0x00F0), 1)  # BM_GETCHECK

        # Cleared, the setting goes and the game covers the main window again.
        self.click(self.driver.item(dialog, TOPMOST_CHECK))
        wait_until(lambda: not self.topmost(quib.hwnd), message="the main window no longer topmost")
        wait_until(lambda: "topmost=1" not in self.kept(settings), message="topmost=1 taken out of the file")
        self.activate_game(game)
        self.wait_above(game.hwnd, [quib.hwnd], "the game above the main window again", win32=False)

    def test_the_options_dialog_the_about_box_and_a_message_box_stay_above_the_overlays(self):
        game = self.start_game_window(GAME_RECT[0], GAME_RECT[1])
        self.driver.move(game.hwnd, GAME_RECT[0], GAME_RECT[1], GAME_RECT[2] - GAME_RECT[0], GAME_RECT[3] - GAME_RECT[1])
        quib = self.start_quib()
        # Aside, so the dialogs that open beside it leave the game's sky free.
        self.driver.move(quib.hwnd, *MAIN_ASIDE)
        overlays = self.overlays(quib)

        dialog = self.show_options(quib)
        self.wait_above(dialog, overlays, "the options dialog above the overlays when shown")
        self.activate_game(game)
        self.wait_above(dialog, [game.hwnd, *overlays], "the options dialog above the overlays after the game came up")

        about = self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")
        self.wait_above(about, [dialog, *overlays], "the About box above the dialog and the overlays")
        self.activate_game(game)
        self.wait_above(about, [game.hwnd, *overlays], "the About box above the overlays after the game came up")

        # A message box (the one that tells of a missing guide: this quib.exe
        # has no docs folder beside it in the build).
        self.driver.post(dialog, WM_KEYDOWN, VK_F1)
        box = wait_until(lambda: next((w["hwnd"] for w in self.driver.windows("#32770", "", quib.pid)
                                       if w["visible"]), None), message="a message box")
        self.wait_above(box, [dialog, about, *overlays], "the message box above everything of Quib's")
        self.activate_game(game)
        self.wait_above(box, [game.hwnd, *overlays], "the message box above the overlays after the game came up")

    def test_the_forms_shown_go_and_come_back_with_a_minimized_main_window(self):
        """The main window owns neither form, so minimizing it hides the
        shown ones by Quib's own doing, and restoring it shows them again."""
        quib = self.start_quib()
        dialog = self.show_options(quib)
        visible = lambda hwnd: self.driver.info(hwnd)["window"]["visible"]
        self.driver.post(quib.hwnd, WM_SYSCOMMAND, SC_MINIMIZE)
        wait_until(lambda: not visible(dialog), message="the options dialog hidden with the main window")
        self.driver.post(quib.hwnd, WM_SYSCOMMAND, SC_RESTORE)
        wait_until(lambda: visible(dialog), message="the options dialog back with the main window")
        # The About box was not shown: it does not come up.
        self.assertEqual([w for w in self.driver.windows("QuibAbout", "", quib.pid) if w["visible"]], [])

    def test_kept_on_top_the_main_window_and_the_options_dialog_stay_above_the_overlays(self):
        game = self.start_game_window(GAME_RECT[0], GAME_RECT[1])
        self.driver.move(game.hwnd, GAME_RECT[0], GAME_RECT[1], GAME_RECT[2] - GAME_RECT[0], GAME_RECT[3] - GAME_RECT[1])
        settings = self.fresh_settings_path()
        settings.write_text("[main]\ntopmost=1\n", encoding="utf-8")
        quib = self.start_quib(settings)
        self.driver.move(quib.hwnd, *MAIN_OVER_GAME)
        overlays = self.overlays(quib)

        dialog = self.show_options(quib)
        own = [dialog, quib.hwnd]
        self.wait_above(own, [game.hwnd, *overlays], "the dialog and the main window above the overlays when shown")
        self.wait_above(dialog, [quib.hwnd], "the dialog above the main window")

        self.activate_game(game)
        self.wait_above(own, [game.hwnd, *overlays], "the dialog and the main window above the overlays after a click")

        # The overlays raised again after following the game's move.
        moved = self.driver.info(overlays[0])["rect"]
        self.driver.move(game.hwnd, GAME_RECT[0] + 20, GAME_RECT[1] + 10)
        wait_until(lambda: self.driver.info(overlays[0])["rect"][:2] == [moved[0] + 20, moved[1] + 10],
                   timeout=quibtest.DEFAULT_TIMEOUT * 2, message="the overlays after the game's move")
        self.activate_game(game)
        self.wait_above(own, [game.hwnd, *overlays], "the dialog and the main window above the overlays after the move")

        # Hidden and shown again by the switch key (pressed twice, so Caps
        # Lock ends as it was): the overlays come up on top, and Quib's own
        # windows go back above them and stay there once the order has
        # settled (Wine may still move an overlay up a moment after the last
        # call, so the order is read again after a pause).
        game_xwin = self.x_window(game.hwnd)
        shown = lambda: [self.driver.info(hwnd)["window"]["visible"] for hwnd in overlays]
        self.session.x_key("Caps_Lock", xwin=game_xwin)
        quibtest.wait_for_value(shown, [False] * 4, message="the overlays hidden by the switch key")
        self.session.x_key("Caps_Lock", xwin=game_xwin)
        quibtest.wait_for_value(shown, [True] * 4, message="the overlays shown again by the switch key")
        self.wait_above(own, overlays, "the dialog and the main window above the overlays shown again")
        time.sleep(quibtest.scaled(0.5))
        self.wait_above(own, overlays, "the dialog and the main window still above the overlays once settled")


if __name__ == "__main__":
    quibtest.main()
