"""Quib's main window as a player uses it: start-up, recalculation on typing,
select-all on focus, the look of the rows and captions, and shut-down."""

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value, wait_until, WM_CLOSE

# Background of the result rows, Text8..Text21, by colour group.
ROW_COLOURS = ([(192, 255, 192)] * 3 + [(255, 192, 192)] * 3 + [(192, 255, 255)] * 3
               + [(255, 255, 192)] * 3 + [(255, 192, 255)] * 2)

# LabelN beside the inputs, and the two buttons.
LABEL_TEXTS = {1: "高低差", 2: "距離", 3: "風力", 4: "風角", 5: "傾斜", 6: "地場", 7: "Pmax"}
BUTTON_TEXTS = {QuibMain.COMMAND1: "ｵﾌﾟｼｮﾝ", QuibMain.COMMAND2: "著作"}


def inner(rect, margin):
    left, top, right, bottom = rect
    return left + margin, top + margin, right - margin, bottom - margin


class MainWindowTest(quibtest.E2ETestCase):

    def setUp(self):
        super().setUp()
        self.quib = self.start_quib()

    def type_into(self, n, text):
        """Focuses TextN (which selects its text) and types text with real key strokes."""
        box = self.quib.box(n)
        self.focus(box, f"Text{n}")
        self.driver.type(text, into=box)

    def expect_rows(self, texts, message):
        expected = calc_rows(texts)
        wait_for_value(self.quib.rows, expected, message=message)

    def test_start_up_shows_caption_size_start_texts_and_row_labels(self):
        info = self.driver.info(self.quib.hwnd)
        self.assertEqual(info["window"]["title"], "Quib")
        left, top, right, bottom = info["client"]
        self.assertEqual((right - left, bottom - top), (107, 462))
        self.assertEqual(self.quib.inputs(), QuibMain.START_TEXTS)
        self.assertEqual(self.quib.rows(), QuibMain.ROW_LABELS)
        for n, text in LABEL_TEXTS.items():
            self.assertEqual(self.driver.text(self.quib.control(QuibMain.label_id(n))), text, f"Label{n}")
        for control_id, text in BUTTON_TEXTS.items():
            self.assertEqual(self.driver.text(self.quib.control(control_id)), text, f"button {control_id}")
        # Text22 exists but lies right of the client area, out of sight.
        self.assertGreaterEqual(self.driver.info(self.quib.box(22))["rect"][0], right)

    def test_typing_2_into_the_wind_box_recalculates_every_row_like_quib_calc(self):
        self.type_into(3, "2")
        self.expect_rows(["210", "0", "2", "0", "100", "0", "260"], "rows after typing 2 into the wind box")
        self.assertEqual(self.quib.box_text(3), "2")

    def test_full_width_digits_from_the_japanese_input_read_as_the_number(self):
        self.driver.set_text(self.quib.box(1), "１２０")
        self.expect_rows(["120", "0", "1", "0", "100", "0", "260"], "rows for a distance of １２０")

    def test_a_box_takes_at_most_64_typed_characters(self):
        self.type_into(1, "1" * 70)
        wait_for_value(lambda: len(self.quib.box_text(1)), 64, message="the length of Text1")
        self.assertEqual(self.quib.box_text(1), "1" * 64)

    def test_typing_into_pmax_changes_nothing_until_the_focus_leaves(self):
        self.type_into(3, "2")
        before = ["210", "0", "2", "0", "100", "0", "260"]
        self.expect_rows(before, "rows after typing 2 into the wind box")

        self.type_into(7, "200")
        # Once the box shows the typed text, its key strokes have been handled.
        wait_for_value(lambda: self.quib.box_text(7), "200", message="Pmax text")
        self.assertEqual(self.quib.rows(), calc_rows(before))

        self.driver.key("tab", into=self.quib.box(7))
        self.expect_rows(["210", "0", "2", "0", "100", "0", "200"], "rows after leaving Pmax")

    def test_focus_selects_the_whole_text_so_typing_replaces_it(self):
        ground = self.quib.box(5)
        # Leave the caret at the end of "100", so only the program's own
        # select-all on focus can select the text again.
        self.focus(ground, "Text5")
        self.driver.key("end", into=ground)
        wait_for_value(lambda: self.driver.selection(ground), (3, 3), message="caret at the end of Text5")
        self.focus(self.quib.box(4), "Text4")

        self.focus(ground, "Text5 again")
        self.assertEqual(self.driver.selection(ground), (0, 3))
        self.driver.type("50", into=ground)
        wait_for_value(lambda: self.driver.text(ground), "50", message="ground text after typing")
        self.expect_rows(["210", "0", "1", "0", "50", "0", "260"], "rows after typing 50 into the ground box")

        # Tab goes on through the inputs in order.
        self.driver.key("tab", into=ground)
        wait_for_value(lambda: self.driver.focus(self.quib.hwnd), self.quib.box(6), message="focus on Text6 after Tab")

    def test_rows_have_their_colours_and_the_japanese_captions_render(self):
        controls = {c["id"]: c for c in self.driver.children(self.quib.hwnd)}
        row_rects = [controls[QuibMain.text_id(n)]["rect"] for n in range(8, 22)]
        # The last row is the last thing painted; wait for its colour.
        shot = self.screenshot_when(
            lambda image: image.most_common(inner(row_rects[-1], 3)) == ROW_COLOURS[-1],
            message="the main window to paint", name="main")

        for n, (rect, colour) in enumerate(zip(row_rects, ROW_COLOURS), start=8):
            self.assertEqual(shot.most_common(inner(rect, 3)), colour, f"background of Text{n}")
            self.assertGreater(shot.count_unlike(inner(rect, 2), colour, tolerance=60), 20, f"no text in Text{n}")

        def ink(rect):
            background = shot.most_common(rect)
            return shot.count_unlike(rect, background, tolerance=60)

        labels = {n: controls[QuibMain.label_id(n)]["rect"] for n in LABEL_TEXTS}
        for n, rect in labels.items():
            self.assertGreater(ink(rect), 20, f"Label{n} ({LABEL_TEXTS[n]}) shows no text")
        for control_id in BUTTON_TEXTS:
            self.assertGreater(ink(inner(controls[control_id]["rect"], 3)), 20, f"button {control_id} has no caption")

        # A missing glyph is drawn as the same box for every character, so two
        # labels of two different characters each would look alike. Real glyphs
        # make 風力 and 風角, and 地場 and 傾斜 and 距離, differ.
        two_char_labels = [3, 4, 6, 5, 2]
        pictures = {n: shot.region(labels[n]) for n in two_char_labels}
        for i, a in enumerate(two_char_labels):
            for b in two_char_labels[i + 1:]:
                self.assertTrue(pictures[a] != pictures[b],
                                f"{LABEL_TEXTS[a]} and {LABEL_TEXTS[b]} render alike: missing glyphs?")

    def test_closing_the_main_window_ends_the_process_with_code_0(self):
        self.driver.post(self.quib.hwnd, WM_CLOSE)
        self.assertEqual(self.driver.wait(self.quib.pid, timeout=5), 0)
        wait_until(lambda: not self.driver.windows("", "", self.quib.pid), message="no window of quib.exe left")


if __name__ == "__main__":
    quibtest.main()
