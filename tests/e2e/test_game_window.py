"""The stand-in game window: class, size, placement, picture and clean exit."""

import quibtest
from quibtest import wait_until, WM_CLOSE


class GameWindowTest(quibtest.E2ETestCase):

    def test_window_has_the_game_class_size_and_requested_place(self):
        game = self.start_game_window(40, 60)
        info = self.driver.info(game.hwnd)
        self.assertEqual(info["window"]["class"], "KORVAL")
        self.assertEqual(info["window"]["title"], "KORVAL stand-in")
        self.assertEqual(info["rect"][:2], [40, 60])
        left, top, right, bottom = info["client"]
        self.assertEqual((right - left, bottom - top), (800, 600))

    def test_picture_shows_sky_above_fairway_and_no_black(self):
        game = self.start_game_window(40, 60)
        left, top, right, bottom = self.driver.info(game.hwnd)["client"]
        # The bare X screen is grey; wait until the window has painted.
        shot = self.screenshot_when(lambda image: len(set(image.pixel(left + 100, top + 150))) > 1,
                                    message="the game window to paint")
        sky = shot.pixel(left + 100, top + 150)
        fairway = shot.pixel(left + 400, bottom - 100)
        self.assertGreater(sky[2], max(sky[0], sky[1]), f"sky pixel {sky} is not blue")
        self.assertGreater(fairway[1], max(fairway[0], fairway[2]), f"fairway pixel {fairway} is not green")
        # Black is the overlays' transparent colour: the picture must have none.
        self.assertEqual(shot.count_unlike((left, top, right, bottom), (0, 0, 0), tolerance=24),
                         (right - left) * (bottom - top))

    def test_closing_ends_the_process_with_code_0(self):
        game = self.start_game_window()
        self.driver.post(game.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(game.pid), 0)
        wait_until(lambda: not self.driver.windows("KORVAL", "", game.pid), message="no KORVAL window left")


if __name__ == "__main__":
    quibtest.main()
