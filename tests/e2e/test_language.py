"""Quib in the player's language: Japanese on a Japanese Windows, exactly as
it always was, English on any other, the language the player chose in the
options over either; a choice changes every open window at once and is kept.
The fit check measures every label, button, caption, note, list item and
About line in the font Quib draws it with against the room its control
gives, in both languages.

The English session is a Wine prefix of its own made and run under
C.UTF-8, where Windows' display language is English."""

import re

import quibtest
from quibtest import QuibMain, calc_rows, wait_for_value, wait_until
from test_options import DialogsTestCase, centre

WM_COMMAND = 0x0111
EN_CHANGE = 0x0300
HKM_SETHOTKEY = 0x0401
BM_CLICK = 0x00F5
VK_SCROLL = 0x91
DRIVER_SCROLL_ID = 7

MAIN_LABELS = [302, 301, 303, 304, 306, 305, 307]  # Text1..Text7's labels, top to bottom
CHART_LIST, TOMA_LIST, BS_LIST, ANGLE_LIST = 1001, 1002, 1003, 1004
ROW_LABELS = [1010, 1011, 1012]
RESET_BUTTON, TOPMOST_CHECK = 1041, 1042
HOTKEY_LABELS, HOTKEY_FIELDS, HOTKEY_NOTES = [1060, 1061], [1070, 1071], [1080, 1081]
LANGUAGE_LABEL, LANGUAGE_LIST = 1090, 1091
LISTS = [CHART_LIST, ANGLE_LIST, TOMA_LIST, BS_LIST, LANGUAGE_LIST]
TITLE, VERSION, DESCRIPTION, DISCLAIMER = 2002, 2003, 2004, 2005
OK_BUTTON, SYSINFO_BUTTON = 1, 2008

# What each language shows: the main window's labels and buttons, the
# dialog's title, row labels, lists, check box, and the About box.
SHOWN = {
    "ja": {
        "labels": ["距離", "高低差", "風力", "風角", "地場", "傾斜", "Pmax"],
        "buttons": ["ｵﾌﾟｼｮﾝ", "著作"],
        "options": "ｵﾌﾟｼｮﾝ",
        "rows": ["透明度", "横位置", "縦位置"],
        "lists": {CHART_LIST: ["全体図", "風角図", "ゲージ図", "地場図", "マス定規"],
                  ANGLE_LIST: ["風角1", "風角2"],
                  TOMA_LIST: ["トマ公式1", "トマ公式2", "トマ公式3"],
                  BS_LIST: ["素BS式1", "素BS式2"],
                  LANGUAGE_LIST: ["自動", "日本語", "English"]},
        "reset": "初期値に戻す",
        "hotkeys": ["表示切替", "風向測定"],
        "topmost": "常に手前に表示",
        "about": "Quib9.4.2J",
        "disclaimer": "日本語化しただけ。計算式は元のままのつもり。",
        "sysinfo": "システム情報(&S)...",
        "taken": "ScrollLock は使用中です",
        "tip": "ピンまでの距離",
    },
    "en": {
        "labels": ["Distance", "Height", "Wind", "Angle", "Ground", "Slope", "Pmax"],
        "buttons": ["Options", "About"],
        "options": "Options",
        "rows": ["Opacity", "X shift", "Y shift"],
        "lists": {CHART_LIST: ["All overlays", "Protractor", "Tick scale", "Grid", "Long ruler"],
                  ANGLE_LIST: ["Wind angle 1", "Wind angle 2"],
                  TOMA_LIST: ["Tomahawk 1", "Tomahawk 2", "Tomahawk 3"],
                  BS_LIST: ["Back-spin 1", "Back-spin 2"],
                  LANGUAGE_LIST: ["Automatic", "Japanese", "English"]},
        "reset": "Reset",
        "hotkeys": ["Show/hide key", "Wind measure key"],
        "topmost": "Always on top",
        "about": "About Quib",
        "disclaimer": "Only translated: the formulas are the original's.",
        "sysinfo": "&System Info...",
        "taken": "ScrollLock is in use",
        "tip": "Distance to the pin",
    },
}


def has_japanese(text):
    return any(ord(c) >= 0x2E80 for c in text)


class LanguageTestCase(DialogsTestCase):
    """Helpers: the windows of a Quib, what they show, and the fit check."""

    def start_with(self, *lines):
        """Quib with a settings file of these lines (none: a new file)."""
        path = self.fresh_settings_path()
        if lines:
            path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-8")
        self.start_game_window(300, 100)
        return self.start_quib(path), path

    def show_about(self, quib):
        return self.show_by_button(quib, QuibMain.COMMAND2, "QuibAbout")

    def assert_shows(self, quib, dialog, about, language):
        """Every window of quib shows the language's texts."""
        shown = SHOWN[language]
        d = self.driver
        self.assertEqual([d.text(quib.control(i)) for i in MAIN_LABELS], shown["labels"])
        self.assertEqual([d.text(quib.control(QuibMain.COMMAND1)), d.text(quib.control(QuibMain.COMMAND2))],
                         shown["buttons"])
        self.assertEqual(d.text(quib.hwnd), "Quib")
        if dialog:
            self.assertEqual(d.text(dialog), shown["options"])
            self.assertEqual(self.texts(dialog, ROW_LABELS), shown["rows"])
            for list_id, items in shown["lists"].items():
                self.assertEqual(d.list_items(d.item(dialog, list_id))[0], items)
            self.assertEqual(self.texts(dialog, [RESET_BUTTON, *HOTKEY_LABELS, TOPMOST_CHECK]),
                             [shown["reset"], *shown["hotkeys"], shown["topmost"]])
        if about:
            self.assertEqual(d.text(about), shown["about"])
            self.assertEqual(d.text(d.item(about, DISCLAIMER)), shown["disclaimer"])
            self.assertEqual(d.text(d.item(about, SYSINFO_BUTTON)), shown["sysinfo"])

    def take_scroll_lock_elsewhere_and_choose_it(self, dialog):
        """The driver holds Scroll Lock; choosing it in the first hotkey field
        is refused with the note under it."""
        self.assertTrue(self.driver.call("registerhotkey", DRIVER_SCROLL_ID, VK_SCROLL)["registered"])
        self.addCleanup(self.driver.call, "unregisterhotkey", DRIVER_SCROLL_ID)
        field = self.driver.item(dialog, HOTKEY_FIELDS[0])
        self.driver.send(field, HKM_SETHOTKEY, VK_SCROLL)
        self.driver.send(dialog, WM_COMMAND, (EN_CHANGE << 16) | HOTKEY_FIELDS[0], field)

    def fit_check(self, quib, dialog, about, language):
        """Measures every text against its control (written to
        STATE_DIR/fit-LANGUAGE.txt) and fails listing every text cut."""
        d = self.driver
        measures, cut = [], []

        def check(window, control_id, kind, face=language, texts=None):
            hwnd = d.item(window, control_id)
            answer = d.extent(hwnd, face, *(texts or []))
            for t in answer["texts"]:
                text = t["text"].replace("&", "") if kind == "button" else t["text"]
                cx = t["cx"] if text == t["text"] else d.extent(hwnd, face, text)["texts"][0]["cx"]
                # The room a control leaves its text: a push button's frame
                # and margins, a check box's box, a list's arrow button.
                margin = {"label": 0, "lines": 0, "button": 6, "check": 19, "item": 21}[kind]
                room = answer["width"] - margin
                if kind == "lines":
                    # Broken at blanks and line ends into the lines the
                    # control's height holds.
                    words = [d.extent(hwnd, face, w)["texts"][0]["cx"] for w in re.split(r"[ \n]", text) if w]
                    fits = t["wrapped"] <= answer["clientheight"] and max(words) <= room
                    needed = f"{max(words)} px a word, {t['wrapped']} px high of {answer['clientheight']}"
                else:
                    fits = cx <= room
                    needed = f"{cx} px"
                measures.append((window, text, needed, room))
                if not fits:
                    cut.append(f"{text!r}: {needed} in {room} px")

        for label in MAIN_LABELS:
            check(quib.hwnd, label, "label")
        for button in (QuibMain.COMMAND1, QuibMain.COMMAND2):
            check(quib.hwnd, button, "button")
        for label in [*ROW_LABELS, *HOTKEY_LABELS, LANGUAGE_LABEL]:
            check(dialog, label, "label")
        check(dialog, RESET_BUTTON, "button")
        check(dialog, TOPMOST_CHECK, "check")
        for note in HOTKEY_NOTES:
            if d.text(d.item(dialog, note)):
                check(dialog, note, "lines")
        for list_id in LISTS:
            check(dialog, list_id, "item", texts=d.list_items(d.item(dialog, list_id))[0])
        check(about, TITLE, "label", face=f"title-{language}")
        check(about, VERSION, "label")
        check(about, DESCRIPTION, "lines")
        check(about, DISCLAIMER, "label")
        check(about, OK_BUTTON, "button")
        check(about, SYSINFO_BUTTON, "button")
        # Kept beside the screenshots, for reading the margins.
        with open(self.session.state_dir / f"fit-{language}.txt", "w", encoding="utf-8") as out:
            for _, text, needed, room in measures:
                shown = text.replace("\n", "\\n")
                out.write(f"{shown}\t{needed}\t{room} px\n")
        self.assertEqual(cut, [], f"texts cut in {language}")

    def tip_on(self, quib, control, words):
        """Rests the real pointer on the control until a tooltip says the
        words; returns its text."""
        x, y = centre(self.driver.info(control)["rect"])

        def tip():
            # Off and onto the control again: a tip shown before the
            # language changed may still stand.
            self.session.run(["xdotool", "mousemove", "1200", "900", "mousemove", str(x), str(y)])
            shown = wait_until(lambda: next((w["hwnd"] for w in self.driver.windows("tooltips_class32", "", quib.pid)
                                             if w["visible"]), None), message="a tooltip")
            text = self.driver.text(shown)
            return words in text and text

        return wait_until(tip, timeout=6, message=f"a tooltip saying {words!r}")

    def all_windows(self, quib):
        dialog = self.show_options(quib)
        about = self.show_about(quib)
        return dialog, about


class LanguageBothSessions:
    """Run in a Japanese and an English session alike."""

    def test_windows_speak_the_sessions_language_and_every_text_fits(self):
        quib, _ = self.start_with()
        dialog, about = self.all_windows(quib)
        self.take_scroll_lock_elsewhere_and_choose_it(dialog)
        wait_for_value(lambda: self.driver.text(self.driver.item(dialog, HOTKEY_NOTES[0])),
                       SHOWN[self.language]["taken"], message="the note under the refused key")
        self.assert_shows(quib, dialog, about, self.language)
        selected = self.driver.list_items(self.driver.item(dialog, LANGUAGE_LIST))[1]
        self.assertEqual(selected, 0, "automatic")
        self.fit_check(quib, dialog, about, self.language)
        self.screenshot(f"windows-{self.language}")

    def test_rows_are_the_same_digits_in_either_language(self):
        quib, _ = self.start_with()
        texts = ["185", "-3", "4.5", "30", "95", "1", "260"]
        for n, text in enumerate(texts[:6], start=1):
            self.driver.set_text(quib.box(n), text)
        wait_for_value(quib.rows, calc_rows(texts), message="the rows as quib-calc prints them")


class JapaneseSessionTest(LanguageBothSessions, LanguageTestCase):
    language = "ja"

    def test_language_en_in_the_file_speaks_english_on_a_japanese_windows(self):
        quib, _ = self.start_with("[main]", "language=en")
        dialog, about = self.all_windows(quib)
        self.assert_shows(quib, dialog, about, "en")
        self.assertEqual(self.driver.list_items(self.driver.item(dialog, LANGUAGE_LIST))[1], 2)


class EnglishSessionTest(LanguageBothSessions, LanguageTestCase):
    language = "en"

    def test_language_ja_in_the_file_speaks_japanese_on_an_english_windows(self):
        quib, _ = self.start_with("[main]", "language=ja")
        dialog, about = self.all_windows(quib)
        self.assert_shows(quib, dialog, about, "ja")
        self.assertEqual(self.driver.list_items(self.driver.item(dialog, LANGUAGE_LIST))[1], 1)

    def test_choosing_a_language_changes_every_open_window_at_once_and_is_kept(self):
        quib, path = self.start_with()
        dialog, about = self.all_windows(quib)
        self.assert_shows(quib, dialog, about, "en")

        self.choose(dialog, LANGUAGE_LIST, 1)  # Japanese
        wait_for_value(lambda: self.driver.text(quib.control(QuibMain.COMMAND1)), "ｵﾌﾟｼｮﾝ",
                       message="the main window in Japanese")
        self.assert_shows(quib, dialog, about, "ja")
        self.assertEqual(self.driver.list_items(self.driver.item(dialog, LANGUAGE_LIST))[1], 1)
        self.assertIn(SHOWN["ja"]["tip"], self.tip_on(quib, quib.box(1), SHOWN["ja"]["tip"]))
        wait_until(lambda: "language=ja" in path.read_text(encoding="utf-8"), message="language=ja kept")

        # Kept after a restart.
        self.driver.close_window(quib.hwnd)
        self.assertIsNotNone(self.driver.wait(quib.pid, timeout=5))
        quib = self.start_quib(path)
        self.assertEqual(self.driver.text(quib.control(QuibMain.COMMAND1)), "ｵﾌﾟｼｮﾝ")

        # Back to automatic: English, as Windows is, and no line in the file.
        dialog = self.show_options(quib)
        self.choose(dialog, LANGUAGE_LIST, 0)
        wait_for_value(lambda: self.driver.text(quib.control(QuibMain.COMMAND1)), "Options",
                       message="the main window in English")
        wait_until(lambda: "language" not in path.read_text(encoding="utf-8"), message="the language line gone")

    def test_tooltips_and_messages_are_english(self):
        quib, _ = self.start_with()
        # F1 with no guide beside the build's quib.exe: the message says where
        # Quib looked, in English.
        self.wait_mapped(quib.hwnd)
        self.focus(quib.box(1), "the distance box")
        self.driver.key("f1", into=quib.box(1))
        box = wait_until(lambda: next((w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]), None),
                         message="a message box")
        message = " ".join(c["text"] for c in self.driver.children(box["hwnd"]))
        self.assertIn("The guide was not found", message)
        self.assertIn("guide-en.html", message)
        self.assertFalse(has_japanese(message), message)
        self.driver.close_window(box["hwnd"])

        text = self.tip_on(quib, quib.box(1), SHOWN["en"]["tip"])
        self.assertFalse(has_japanese(text), text)

        # The system-information viewer is not there in this prefix: what
        # the About box's button says is English too.
        about = self.show_about(quib)
        self.driver.post(self.driver.item(about, SYSINFO_BUTTON), BM_CLICK)
        box = wait_until(lambda: next((w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]), None),
                         message="the system-information message")
        message = " ".join(c["text"] for c in self.driver.children(box["hwnd"]))
        self.assertIn("System information is not available right now.", message)
        self.driver.close_window(box["hwnd"])


if __name__ == "__main__":
    quibtest.main()
