"""Quib's four overlays over the stand-in game window: where they sit, how they
follow the game (also when it is minimized and restored, closed and started
again), how they are styled and stay in the topmost band, that clicking them
takes no focus, that the game shows through their black while their drawing
is blended, and the long ruler's marks and labels at a size of its own.

Screen pixels come from the X server with xcompmgr compositing (the Wine
session starts it), so the colour key and the alpha show as they would on
Windows. The overlays' own pictures and the game's own picture are read from
their X windows, which the compositor keeps whole even where other windows
cover them.
"""

import time

import quibtest
from quibtest import Image, scaled, wait_until, WM_CLOSE

# The overlay windows' class and titles: protractor, tick scale, grid, long ruler.
OVERLAY_CLASS = quibtest.QuibMain.OVERLAY_CLASS
PROTRACTOR, TICK_SCALE, GRID, RULER = "風角図", "ゲージ図", "地場図", "マス定規"
OVERLAYS = (PROTRACTOR, TICK_SCALE, GRID, RULER)


def box(x, y, width, height):
    return (x, y, x + width, y + height)


# A game window of outer rectangle (100,100)-(908,708) and where the overlays
# go over it; the ruler then has its picture's natural 800 by 20.
GAME_RECT = (100, 100, 908, 708)
AT_GAME = {PROTRACTOR: box(805, 597, 109, 108), TICK_SCALE: box(531, 640, 85, 23), GRID: box(126, 626, 79, 51),
           RULER: box(104, 404, 800, 20)}
# No game window: the all-zero rectangle. The ruler is |0 - 0 - 8| wide and
# at least 1 pixel high.
NO_GAME = {PROTRACTOR: box(-103, -111, 109, 108), TICK_SCALE: box(431, -68, 85, 23), GRID: box(26, -82, 79, 51),
           RULER: box(4, 0, 8, 1)}

WS_POPUP, WS_MINIMIZE, WS_CAPTION, WS_VISIBLE = 0x80000000, 0x20000000, 0x00C00000, 0x10000000
WS_EX_TOPMOST, WS_EX_TOOLWINDOW, WS_EX_LAYERED, WS_EX_NOACTIVATE = 0x8, 0x80, 0x80000, 0x8000000
LWA_COLORKEY, LWA_ALPHA = 0x1, 0x2

# Under Wine no event tells of the game's moves, minimizing or closing: the
# follow timer finds them, and once the game has stood still for 5 s it ticks
# once a second. Wine's timer stalls for up to about 150 ms now and then, and
# the tests cannot know how long the game has been still, so they allow the
# idle period and that stall before they call a placement missed.
FOLLOW_TIMEOUT = 1.5
# Without a game window the timer slows down to a tick every 5 s once nothing
# has changed for 5 s; a game started after that is found through its
# window's creation event, which Wine delivers across processes.
NO_GAME_SLOW_AFTER = 5.6
# From a raise of the overlays to the second one that follows it.
SECOND_RAISE_AFTER = 0.1
# How long the foreground must stay put after a click that must not move it.
HOLD = 0.3
BLACK = (0, 0, 0)
ALPHA = 100


# How often the game window is closed and started again while the overlays'
# topmost style is watched.
GAME_RESTARTS = 3

# A game window 648 pixels wide (608 high): the long ruler is 640 by 20, a
# stretch of its 800-pixel picture that no whole factor makes.
NARROW_GAME_RECT = (100, 100, 748, 708)
NARROW_RULER = box(104, 404, 640, 20)
RULER_RED, RULER_GREY = (255, 39, 39), (40, 40, 40)
# The labels from left to right, as digits (d) and decimal points.
RULER_LABEL_SHAPES = ["d.d", "d.d", "d.d", "d", "d.d", "d.d", "d.d"]


def read_label(picture, mark, lowest):
    """The ruler's label at a red mark as digits (d) and decimal points, and
    the middle of its extent. Its glyphs are the runs of columns with grey in
    them within 8 pixels of the mark; a run one column wide whose only grey
    pixel lies in the labels' lowest row is a decimal point."""
    greys = {x: [y for y in range(picture.height) if picture.pixel(x, y) == RULER_GREY]
             for x in range(mark - 8, mark + 9)}
    runs, run = [], []
    for x in sorted(greys):
        if greys[x]:
            run.append(x)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    if not runs:
        return "", None
    shape = "".join("." if len(r) == 1 and greys[r[0]] == [lowest] else "d" for r in runs)
    return shape, (runs[0][0] + runs[-1][-1]) / 2


def shifted(places, dx, dy):
    return {name: (l + dx, t + dy, r + dx, b + dy) for name, (l, t, r, b) in places.items()}


def inside(rect, x, y):
    return rect[0] <= x < rect[2] and rect[1] <= y < rect[3]


def blend(game, drawn, alpha=ALPHA):
    return tuple((g * (255 - alpha) + d * alpha) / 255 for g, d in zip(game, drawn))


class OverlaysTest(quibtest.E2ETestCase):

    # -- helpers ----------------------------------------------------------------

    def start_game(self, rect=GAME_RECT):
        """The stand-in game window, moved and sized to the outer rectangle."""
        game = self.start_game_window(rect[0], rect[1])
        self.driver.move(game.hwnd, rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1])
        self.assertEqual(tuple(self.driver.info(game.hwnd)["rect"]), rect)
        return game

    def start_quib_aside(self):
        """quib.exe with its main window moved right of where the game goes."""
        quib = self.start_quib()
        self.driver.move(quib.hwnd, 1000, 0)
        self.overlays = wait_until(lambda: self.find_overlays(quib.pid), message="the four overlay windows")
        return quib

    def find_overlays(self, pid):
        """Title to window handle of the four overlays, once all exist."""
        found = {w["title"]: w["hwnd"] for w in self.driver.windows(OVERLAY_CLASS, "", pid)}
        return found if set(found) == set(OVERLAYS) else None

    def rects(self):
        return {name: tuple(self.driver.info(hwnd)["rect"]) for name, hwnd in self.overlays.items()}

    def wait_for_places(self, expected, message, timeout=quibtest.DEFAULT_TIMEOUT):
        last = []

        def placed():
            last[:] = [self.rects()]
            return last[0] == expected

        try:
            wait_until(placed, timeout=timeout, interval=0.005, message=message)
        except AssertionError:
            raise AssertionError(f"{message}: expected {expected}, last read {last[0]}") from None

    def shown(self):
        """Title to visibility of the four overlays."""
        return {name: self.driver.info(hwnd)["window"]["visible"] for name, hwnd in self.overlays.items()}

    def overlays_stacked_above(self, game):
        """Whether every overlay's X window lies above the game's in the X
        stacking order, which is what the display shows."""
        order = self.session.x_stacking()
        game_x = self.driver.info(game.hwnd)["xwin"]
        return game_x in order and all(order.index(self.driver.info(hwnd)["xwin"]) > order.index(game_x)
                                       for hwnd in self.overlays.values())

    def own_picture(self, hwnd):
        """What the window itself draws, read from its X window."""
        xwin = self.x_window(hwnd)
        return Image.from_ppm(self.session.run(["import", "-window", str(xwin), "-depth", "8", "ppm:-"]).stdout)

    def x_click(self, x, y):
        """A real left click through the X server, as a player's mouse makes
        it; returns once Wine has seen the pointer arrive."""
        self.session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])
        quibtest.wait_for_value(self.driver.cursor, (x, y), message="the pointer at the click")

    def assert_foreground_stays(self, hwnd, what, seconds=HOLD):
        """Nothing can signal that a click has been fully handled without
        taking the focus, so the foreground is watched for a while; a click
        that activates (the black-pixel case below) does so far sooner."""
        deadline = time.monotonic() + scaled(seconds)
        while time.monotonic() < deadline:
            self.assertEqual(self.driver.foreground(), hwnd, what)
            time.sleep(quibtest.POLL_INTERVAL)

    def first_pixel(self, hwnd, drawn):
        """Screen point of the first pixel of the overlay's own picture that is
        drawn (drawn=True) or black (drawn=False)."""
        picture = self.own_picture(hwnd)
        left, top = self.driver.info(hwnd)["rect"][:2]
        for y in range(picture.height):
            for x in range(picture.width):
                if (picture.pixel(x, y) != BLACK) == drawn:
                    return left + x, top + y
        self.fail(f"no {'drawn' if drawn else 'black'} pixel in the overlay")

    def let_raises_pass(self, game):
        """Waits until a raise asked for now, and the second one that follows
        it, are over: moves the game a pixel to and fro, waiting for the
        overlays each time (so Quib is seen at work all along), until twice
        the second raise's delay has passed; the game ends where it was."""
        deadline = time.monotonic() + scaled(2 * SECOND_RAISE_AFTER)
        dx = 0
        while dx or time.monotonic() < deadline:
            dx = 1 - dx
            self.driver.move(game.hwnd, GAME_RECT[0] + dx, GAME_RECT[1])
            self.wait_for_places(shifted(AT_GAME, dx, 0), "overlays following a one-pixel move",
                                 timeout=FOLLOW_TIMEOUT)

    def active(self, hwnd):
        """The active window of hwnd's thread."""
        return self.driver.call("focus", hwnd)["active"]

    def wait_foreground(self, hwnd, what):
        quibtest.wait_for_value(self.driver.foreground, hwnd, message=f"{what} in the foreground")

    def assert_shown_over_game(self, game):
        """Every pixel of every overlay over the game: black ones show the
        game's own pixel exactly, drawn ones the drawing blended over it at
        the overlays' alpha."""
        game_rect = tuple(self.driver.info(game.hwnd)["rect"])
        game_picture = self.own_picture(game.hwnd)
        pictures = {name: self.own_picture(hwnd) for name, hwnd in self.overlays.items()}
        places = self.rects()

        def blended(shot):
            """Mismatches per overlay: (black pixels not showing the game,
            drawn pixels not blended); also the counts of each kind."""
            report = {}
            for name, (left, top, right, bottom) in places.items():
                keyed = drawn = keyed_bad = drawn_bad = 0
                for y in range(top, bottom):
                    for x in range(left, right):
                        if not inside(game_rect, x, y):
                            continue
                        under = game_picture.pixel(x - game_rect[0], y - game_rect[1])
                        own = pictures[name].pixel(x - left, y - top)
                        seen = shot.pixel(x, y)
                        if own == BLACK:
                            keyed += 1
                            keyed_bad += seen != under
                        else:
                            drawn += 1
                            drawn_bad += max(abs(s - e) for s, e in zip(seen, blend(under, own))) > 2
                report[name] = (keyed_bad, drawn_bad, keyed, drawn)
            return report

        last = []

        def all_right(shot):
            last[:] = [blended(shot)]
            return all(r[0] == 0 and r[1] == 0 for r in last[0].values())

        try:
            self.screenshot_when(all_right, message="the overlays composited over the game", name="over-game")
        except AssertionError:
            raise AssertionError(f"(black not showing the game, drawn not blended, black, drawn) "
                                 f"per overlay: {last[0]}") from None
        for name, (_, _, keyed, drawn) in last[0].items():
            self.assertGreater(keyed, 0, f"{name} has no black pixel over the game")
            self.assertGreater(drawn, 0, f"{name} has no drawn pixel over the game")

    # -- tests ------------------------------------------------------------------

    def test_overlays_sit_at_their_places_styled_layered_topmost_tool_windows(self):
        self.start_game()
        self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game at (100,100)-(908,708)")
        exstyle = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE
        for name, hwnd in self.overlays.items():
            # Putting an overlay back on top takes it out of the topmost band
            # for a moment; the raises after start-up may still be under way.
            quibtest.wait_for_value(lambda: self.driver.info(hwnd)["exstyle"] & exstyle, exstyle,
                                    message=f"{name} extended style")
            info = self.driver.info(hwnd)
            self.assertTrue(info["window"]["visible"], name)
            self.assertEqual(info["style"] & (WS_POPUP | WS_CAPTION | WS_VISIBLE), WS_POPUP | WS_VISIBLE, name)
            self.assertEqual(info["layered"], {"ok": True, "key": 0, "alpha": ALPHA, "flags": LWA_COLORKEY | LWA_ALPHA},
                             name)

    def test_overlays_follow_the_moving_game_within_a_couple_of_ticks(self):
        game = self.start_game()
        self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        for dx, dy in ((150, 80), (-60, 35), (1, 0), (0, -1)):
            self.driver.move(game.hwnd, GAME_RECT[0] + dx, GAME_RECT[1] + dy)
            self.wait_for_places(shifted(AT_GAME, dx, dy), f"overlays after the game moved by ({dx},{dy})",
                                 timeout=FOLLOW_TIMEOUT)

    def test_no_game_window_then_the_game_appears_then_closes_again(self):
        self.start_quib_aside()
        self.wait_for_places(NO_GAME, "overlays without a game window")

        # The game comes up after the overlays and above them; they are put
        # back on top of it.
        game = self.start_game()
        self.wait_for_places(AT_GAME, "overlays over the game that appeared", timeout=FOLLOW_TIMEOUT)
        self.assert_shown_over_game(game)

        self.driver.close_window(game.hwnd)
        self.assertEqual(self.driver.wait(game.pid), 0)
        self.wait_for_places(NO_GAME, "overlays after the game window closed", timeout=FOLLOW_TIMEOUT)

    def test_a_game_started_long_after_quib_is_found_by_its_creation_not_the_timer(self):
        self.start_quib_aside()
        self.wait_for_places(NO_GAME, "overlays without a game window")
        # Not scaled: this is Quib's own schedule. Its next tick is due about
        # 10 s after its start, 4 s after the game appears, so a placement
        # well before that came from the creation event.
        time.sleep(NO_GAME_SLOW_AFTER)
        self.start_game()
        self.wait_for_places(AT_GAME, "overlays over the game that appeared", timeout=FOLLOW_TIMEOUT)

    def test_screenshot_shows_the_game_through_the_black_and_the_drawing_blended(self):
        game = self.start_game()
        self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        self.assert_shown_over_game(game)

    def test_clicking_an_overlay_leaves_the_foreground_window_in_front(self):
        game = self.start_game()
        quib = self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        overlay_windows = set(self.overlays.values())

        # The game in front with the overlays over it: a click on any
        # overlay's drawing leaves the game in front.
        self.driver.set_focus(game.hwnd)
        self.wait_foreground(game.hwnd, "the game")
        self.assert_shown_over_game(game)
        for name, hwnd in self.overlays.items():
            self.x_click(*self.first_pixel(hwnd, drawn=True))
            self.assert_foreground_stays(game.hwnd, f"the game in front after a click on {name}")
            self.assertEqual(self.active(game.hwnd), game.hwnd, f"after a click on {name}")
            self.assertNotIn(self.active(quib.hwnd), overlay_windows, f"after a click on {name}")

        # Quib's main window in front: a click on the protractor's drawing hits
        # the overlay, not the game beneath, and activates nothing; a click on
        # its black goes through to the game as on Windows.
        protractor = self.overlays[PROTRACTOR]
        self.driver.set_focus(quib.hwnd)
        self.wait_foreground(quib.hwnd, "Quib's main window")
        self.assert_shown_over_game(game)
        self.x_click(*self.first_pixel(protractor, drawn=True))
        self.assert_foreground_stays(quib.hwnd, "Quib in front after a click on the protractor's drawing")

        self.x_click(*self.first_pixel(protractor, drawn=False))
        self.wait_foreground(game.hwnd, "the game after a click on the protractor's black")

    def test_the_game_coming_to_the_front_stays_under_the_overlays(self):
        game = self.start_game()
        quib = self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        self.wait_foreground(quib.hwnd, "Quib's main window after start-up")
        # The raises that follow the game's first sighting are over.
        self.let_raises_pass(game)

        # The player clicks the game's sky, where no overlay lies.
        self.x_click(GAME_RECT[0] + 200, GAME_RECT[1] + 150)
        self.wait_foreground(game.hwnd, "the game after a click on it")
        self.assert_shown_over_game(game)

    def test_an_overlay_closed_from_outside_comes_back_styled(self):
        self.start_game()
        quib = self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        closed = self.overlays[PROTRACTOR]
        self.driver.post(closed, WM_CLOSE)

        def new_protractor():
            windows = [w for w in self.driver.windows(OVERLAY_CLASS, PROTRACTOR, quib.pid) if w["visible"]]
            return next((w["hwnd"] for w in windows if w["hwnd"] != closed), None)

        self.overlays[PROTRACTOR] = wait_until(new_protractor, message="the protractor created afresh")
        self.wait_for_places(AT_GAME, "overlays after the protractor came back", timeout=FOLLOW_TIMEOUT)
        info = self.driver.info(self.overlays[PROTRACTOR])
        self.assertEqual(info["layered"], {"ok": True, "key": 0, "alpha": ALPHA, "flags": LWA_COLORKEY | LWA_ALPHA})
        self.assertTrue(info["exstyle"] & WS_EX_NOACTIVATE and info["exstyle"] & WS_EX_TOOLWINDOW)
        self.assertIsNone(self.driver.wait(quib.pid, timeout=0), "quib.exe ended")

    def test_a_minimized_game_hides_the_overlays_and_restoring_it_shows_them_in_place(self):
        game = self.start_game()
        self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")

        self.driver.show_window(game.hwnd, "minimize")
        self.assertTrue(self.driver.info(game.hwnd)["style"] & WS_MINIMIZE, "the game minimized")
        quibtest.wait_for_value(self.shown, dict.fromkeys(OVERLAYS, False), timeout=FOLLOW_TIMEOUT,
                                message="overlays while the game is minimized")

        self.driver.show_window(game.hwnd, "restore")
        self.assertEqual(tuple(self.driver.info(game.hwnd)["rect"]), GAME_RECT)
        self.wait_for_places(AT_GAME, "overlays after the game was restored", timeout=FOLLOW_TIMEOUT)
        quibtest.wait_for_value(self.shown, dict.fromkeys(OVERLAYS, True), timeout=FOLLOW_TIMEOUT,
                                message="overlays after the game was restored")

    def test_the_overlays_stay_in_the_topmost_band_while_the_game_is_closed_and_started_again(self):
        game = self.start_game()
        self.start_quib_aside()
        self.wait_for_places(AT_GAME, "overlays over the game")
        self.let_raises_pass(game)
        # A driver thread looks about every millisecond for a shown overlay
        # without WS_EX_TOPMOST while the game goes and comes back.
        self.driver.topmost_sampler_start(*self.overlays.values())
        try:
            for _ in range(GAME_RESTARTS):
                self.driver.close_window(game.hwnd)
                self.assertEqual(self.driver.wait(game.pid), 0)
                self.wait_for_places(NO_GAME, "overlays after the game closed", timeout=FOLLOW_TIMEOUT)
                game = self.start_game()
                self.wait_for_places(AT_GAME, "overlays over the game started again", timeout=FOLLOW_TIMEOUT)
                wait_until(lambda: self.overlays_stacked_above(game), message="the overlays stacked above the game")
                self.let_raises_pass(game)
        finally:
            sampled = self.driver.topmost_sampler_stop()
        self.assertGreater(sampled["samples"], 0)
        self.assertEqual(sampled["lacking"], 0, f"samples with a shown overlay outside the topmost band: {sampled}")
        # Still above once the last raises are over.
        wait_until(lambda: self.overlays_stacked_above(game), message="the overlays stacked above the game at the end")

    def test_the_long_ruler_over_a_648_pixel_wide_game_shows_every_mark_and_label(self):
        self.start_game(NARROW_GAME_RECT)
        self.start_quib_aside()
        ruler = self.overlays[RULER]
        wait_until(lambda: tuple(self.driver.info(ruler)["rect"]) == NARROW_RULER, timeout=FOLLOW_TIMEOUT,
                   message=f"the ruler at {NARROW_RULER}")
        width, height = NARROW_RULER[2] - NARROW_RULER[0], NARROW_RULER[3] - NARROW_RULER[1]

        def drawn():
            picture = self.own_picture(ruler)
            return picture if (picture.width, picture.height) == (width, height) and \
                RULER_RED in picture.region((0, 0, width, 1)) else None

        picture = wait_until(drawn, message="the ruler drawn at its size")

        # Marks run the whole height; the line and the labels lie between
        # the top and the bottom row.
        def marks(colour):
            return [x for x in range(width) if picture.pixel(x, 0) == colour == picture.pixel(x, height - 1)]

        red, grey = marks(RULER_RED), marks(RULER_GREY)
        self.assertEqual(len(red), 7, f"red marks at {red}")
        self.assertEqual(len(grey), 32, f"grey marks at {grey}")
        # Half a unit apart, 104 pixels of 800 stretched to 640; the middle
        # one in the middle.
        self.assertTrue(all(abs((b - a) - 104 * width / 800) < 1 for a, b in zip(red, red[1:])), red)
        self.assertLessEqual(abs(red[3] - width / 2), 1, red)
        # A tenth of a unit apart: four grey marks in each half unit, and
        # four beyond each outer red one.
        edges = [-1, *red, width]
        self.assertEqual([sum(a < x < b for x in grey) for a, b in zip(edges, edges[1:])], [4] * 8, grey)

        # The labels, read off the picture, centred on the red marks.
        lowest = max(y for y in range(height) for x in range(red[3] - 8, red[3] + 9)
                     if picture.pixel(x, y) == RULER_GREY)
        labels = [read_label(picture, mark, lowest) for mark in red]
        self.assertEqual([shape for shape, _ in labels], RULER_LABEL_SHAPES)
        for mark, (_, centre) in zip(red, labels):
            self.assertLessEqual(abs(centre - mark), 1, f"label at the red mark {mark} centred at {centre}")


if __name__ == "__main__":
    quibtest.main()
