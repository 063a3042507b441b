"""What Quib keeps between runs, as a player meets it: the Pmax, a formula,
an overlay's transparency and a chosen hotkey come back after a restart, an
arrow key with its extended flag; a key another program holds, or the other
hotkey's key, is refused in the options dialog itself, and one another
program held at start and let go is Quib's once chosen again; a modifier
pressed and let go alone leaves the registered key in its field; a broken
settings file is set aside and Quib starts from its start values, saying so
once; a second quib.exe leaves the first one alone, in front; a Quib killed while it writes leaves a file that still
loads; and the end of the Windows session keeps what a close keeps.

Every start names its settings file (--settings), so the tests share none.
"""

import os
import random
import re
import signal
import subprocess
import time

import quibtest
from quibtest import QuibMain, scaled, wait_for_value, wait_until, wine_path
from test_options import ALPHA, BOXES, CHART_LIST, TOMA_LIST, DialogsTestCase

HKM_SETHOTKEY = 0x0401
HKM_GETHOTKEY = 0x0402
WM_COMMAND = 0x0111
EN_CHANGE = 0x0300
HOTKEY_FIELDS = [1070, 1071]   # "表示切替", "風向測定"
HOTKEY_NOTES = [1080, 1081]
WM_SYSCOMMAND = 0x0112
SC_MINIMIZE = 0xF020
VK_F7, VK_F8, VK_F9 = 0x76, 0x77, 0x78
VK_CAPITAL, VK_LEFT = 0x14, 0x25
MOD_CONTROL = 0x0002
CTRL_LEFT = 0x0A25  # VK_LEFT with HOTKEYF_CONTROL | HOTKEYF_EXT: the arrow key, not the keypad's 4
DRIVER_HOTKEY_ID = 9
WM_NULL = 0x0000
# Posted to a stopped Quib: once it goes on, its timers wait until these are
# handled (a timer fires only with nothing else queued), some tenths of a
# second, and the session end's sent messages come before them.
BACKLOG = 1000
# What `wineboot --end-session` takes here to reach the programs.
SESSION_END_REACHES_QUIB = 0.5


class KeptSettingsTest(DialogsTestCase):

    def close_quib(self, quib):
        """Closes the main window as the player does and waits for the exit."""
        self.driver.close_window(quib.hwnd)
        self.assertEqual(self.driver.wait(quib.pid), 0)

    def hotkey(self, dialog, row):
        return self.driver.send(self.driver.item(dialog, HOTKEY_FIELDS[row]), HKM_GETHOTKEY)

    def message_boxes(self, quib):
        return [w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]]

    def choose_key(self, dialog, row, key):
        """What a hotkey field sends when it takes a key."""
        field = self.driver.item(dialog, HOTKEY_FIELDS[row])
        self.driver.send(field, HKM_SETHOTKEY, key)
        self.driver.send(dialog, WM_COMMAND, (EN_CHANGE << 16) | HOTKEY_FIELDS[row], field)

    def key_is_free(self, vk, modifiers=0):
        """Whether another program could take the key now (it is let go at once)."""
        if not self.driver.call("registerhotkey", DRIVER_HOTKEY_ID, vk, modifiers)["registered"]:
            return False
        self.driver.call("unregisterhotkey", DRIVER_HOTKEY_ID)
        return True

    def test_pmax_formula_transparency_and_toggle_key_come_back_after_a_restart(self):
        path = self.fresh_settings_path()
        quib = self.start_quib(path)
        self.driver.set_text(quib.box(7), "230")
        dialog = self.show_options(quib)
        self.choose(dialog, TOMA_LIST, 0)   # "トマ公式1"
        self.choose(dialog, CHART_LIST, 1)  # "風角図"
        self.release_thumb(dialog, ALPHA, 40)
        self.press_in(dialog, HOTKEY_FIELDS[0], "f8")
        wait_for_value(lambda: self.hotkey(dialog, 0), VK_F8, message="F8 in the show/hide field")
        self.close_quib(quib)

        text = path.read_bytes().decode("utf-8")
        self.assertIn("pmax=230", text)
        self.assertRegex(text, r"\[overlay\.protractor\]\r\nalpha=40\r\n")
        self.assertIn("toggle=F8", text)

        quib = self.start_quib(path)
        self.assertEqual(quib.inputs(), ["210", "0", "1", "0", "100", "0", "230"])
        overlays = self.overlays(quib)
        self.assertEqual(self.alphas(overlays), [40, 100, 100, 100])
        dialog = self.show_options(quib)
        self.assertEqual(self.texts(dialog, [TOMA_LIST]), ["トマ公式1"])
        self.choose(dialog, CHART_LIST, 1)
        self.assertEqual(self.texts(dialog, [BOXES[ALPHA]]), ["40"])
        self.assertEqual(self.hotkey(dialog, 0), VK_F8)
        self.assertEqual(self.hotkey(dialog, 1), 0x78)  # F9, untouched

    def test_a_key_another_program_holds_is_refused_in_the_dialog(self):
        self.assertTrue(self.driver.call("registerhotkey", DRIVER_HOTKEY_ID, VK_F7)["registered"])
        self.addCleanup(self.driver.call, "unregisterhotkey", DRIVER_HOTKEY_ID)
        quib = self.start_quib()
        dialog = self.show_options(quib)
        note = self.driver.item(dialog, HOTKEY_NOTES[0])
        self.assertEqual(self.driver.text(note), "")

        # The key pressed on the keyboard while the field has the focus: the
        # field reads it before the program that holds it does.
        field = self.driver.item(dialog, HOTKEY_FIELDS[0])
        self.focus(field, "the show/hide field")
        self.session.x_key("F7", xwin=self.x_window(dialog))
        wait_for_value(lambda: self.driver.text(note), "F7 は使用中です", message="the note under the field")
        self.assertEqual(self.hotkey(dialog, 0), 0x14)  # Caps Lock still works
        self.assertEqual(self.message_boxes(quib), [])

    def test_a_key_held_at_start_and_let_go_is_quibs_once_chosen_again(self):
        self.assertTrue(self.driver.call("registerhotkey", DRIVER_HOTKEY_ID, VK_CAPITAL)["registered"])
        self.addCleanup(self.driver.call, "unregisterhotkey", DRIVER_HOTKEY_ID)
        quib = self.start_quib()
        box = wait_until(lambda: self.message_boxes(quib), message="the message about the taken key")
        self.driver.close_window(box[0]["hwnd"])
        self.driver.call("unregisterhotkey", DRIVER_HOTKEY_ID)
        self.assertTrue(self.key_is_free(VK_CAPITAL), "Caps Lock let go")

        dialog = self.show_options(quib)
        self.assertEqual(self.hotkey(dialog, 0), VK_CAPITAL)
        self.choose_key(dialog, 0, VK_CAPITAL)  # the same key, chosen again
        self.assertFalse(self.key_is_free(VK_CAPITAL), "Caps Lock still free for any program")
        self.assertEqual(self.driver.text(self.driver.item(dialog, HOTKEY_NOTES[0])), "")
        self.assertEqual(self.hotkey(dialog, 0), VK_CAPITAL)

    def test_the_other_rows_key_is_refused_as_a_clash_of_quibs_own_keys(self):
        quib = self.start_quib()
        dialog = self.show_options(quib)
        self.choose_key(dialog, 0, VK_F8)
        self.assertEqual(self.hotkey(dialog, 0), VK_F8)

        # F8 pressed in the measure field: the show/hide key, refused as such.
        field = self.driver.item(dialog, HOTKEY_FIELDS[1])
        self.focus(field, "the measure field")
        self.session.x_key("F8", xwin=self.x_window(dialog))
        note = self.driver.item(dialog, HOTKEY_NOTES[1])
        wait_for_value(lambda: self.driver.text(note), "表示切替と重複", message="the note under the measure field")
        self.assertEqual(self.hotkey(dialog, 1), VK_F9)  # F9 still measures
        self.assertEqual(self.hotkey(dialog, 0), VK_F8)
        self.assertFalse(self.key_is_free(VK_F8), "F8 let go")
        self.assertFalse(self.key_is_free(VK_F9), "F9 let go")
        self.assertEqual(self.message_boxes(quib), [])

    def test_a_modifier_pressed_and_let_go_alone_leaves_the_registered_key_in_the_field(self):
        quib = self.start_quib()
        dialog = self.show_options(quib)
        field = self.driver.item(dialog, HOTKEY_FIELDS[0])
        self.focus(field, "the show/hide field")
        self.session.x_focus(self.x_window(dialog))
        wait_for_value(lambda: self.driver.focus(field), field, message="the focus back on the field")
        for key in ("Shift_L", "Control_L"):
            with self.subTest(key=key):
                self.session.run(["xdotool", "keydown", key])
                try:
                    # While it is held the field puts a combination together
                    # and holds no key.
                    wait_for_value(lambda: self.hotkey(dialog, 0), 0, message=f"{key} held in the field")
                finally:
                    self.session.run(["xdotool", "keyup", key])
                wait_for_value(lambda: self.hotkey(dialog, 0), VK_CAPITAL,
                               message=f"the registered key in the field after {key} alone")
        self.assertFalse(self.key_is_free(VK_CAPITAL), "Caps Lock let go")
        self.assertEqual(self.driver.text(self.driver.item(dialog, HOTKEY_NOTES[0])), "")

    def test_ctrl_left_keeps_its_extended_flag_through_the_file_and_a_restart(self):
        path = self.fresh_settings_path()
        quib = self.start_quib(path)
        dialog = self.show_options(quib)
        # What the field sends on Windows when it takes Ctrl and the arrow
        # key; Wine's hotkey control never sets the extended flag itself.
        self.choose_key(dialog, 0, CTRL_LEFT)
        self.assertEqual(self.hotkey(dialog, 0), CTRL_LEFT)
        self.assertFalse(self.key_is_free(VK_LEFT, MOD_CONTROL), "Ctrl+Left not registered")
        self.close_quib(quib)
        self.assertIn("toggle=Ctrl+Left\r\n", path.read_bytes().decode("utf-8"))

        quib = self.start_quib(path)
        dialog = self.show_options(quib)
        self.assertEqual(self.hotkey(dialog, 0), CTRL_LEFT)

    def test_a_session_end_keeps_the_last_place_and_a_change_held_back(self):
        """A logoff ends Quib without a close. The window is moved by another
        program, which Quib hears nothing of: only the end sees where it
        stands. Pmax is typed and its box never left, so nothing has kept it
        yet, and Quib is stopped right then with a backlog of posted
        messages: only the session end can write it."""
        path = self.fresh_settings_path()
        quib = self.start_quib(path)
        linux_pid = self.session.linux_pid(quibtest.quib_exe())
        self.driver.move(quib.hwnd, 320, 220)
        pmax = quib.box(7)
        self.driver.set_text(pmax, "230")
        self.driver.set_text(pmax, "240")
        os.kill(linux_pid, signal.SIGSTOP)
        try:
            self.assertFalse(path.exists() and "pmax=240" in path.read_text(encoding="utf-8"),
                             "Pmax written before its box was left")
            for _ in range(BACKLOG):
                self.driver.post(quib.hwnd, WM_NULL)
            ending = subprocess.Popen([self.session.wine, "wineboot", "--end-session"], env=self.session.env)
            self.addCleanup(ending.wait)
            time.sleep(scaled(SESSION_END_REACHES_QUIB))  # the session end waits on the stopped Quib
        finally:
            os.kill(linux_pid, signal.SIGCONT)
        self.assertEqual(ending.wait(timeout=scaled(60)), 0)

        self.new_driver()
        wait_until(lambda: not self.driver.windows(QuibMain.WINDOW_CLASS, "", quib.pid), message="Quib ended")
        self.assertRegex(path.read_bytes().decode("utf-8"), r"\[main\]\r\npmax=240\r\nx=320\r\ny=220\r\n")

    def test_a_broken_file_is_set_aside_and_quib_starts_from_start_values_saying_so_once(self):
        path = self.fresh_settings_path()
        broken = b"[main]\r\npmax=230\r\n\x00\x01\x02 not text"
        path.write_bytes(broken)
        quib = self.start_quib(path)
        box = wait_until(lambda: self.message_boxes(quib), message="the message about the file")
        self.assertEqual(len(box), 1)
        self.assertIn(f"{path.name}.bad", "".join(c["text"] for c in self.driver.children(box[0]["hwnd"])))
        self.assertEqual(quib.inputs(), ["210", "0", "1", "0", "100", "0", "260"])
        self.assertEqual(path.with_name(path.name + ".bad").read_bytes(), broken)

        self.driver.close_window(box[0]["hwnd"])
        wait_until(lambda: not self.message_boxes(quib), message="the message closed")
        self.driver.set_text(quib.box(7), "240")
        self.close_quib(quib)
        self.assertIn("pmax=240", path.read_bytes().decode("utf-8"))
        self.assertEqual(path.with_name(path.name + ".bad").read_bytes(), broken)

    def test_a_second_quib_exe_ends_with_0_and_brings_the_first_to_the_front(self):
        quib = self.start_quib()
        self.driver.post(quib.hwnd, WM_SYSCOMMAND, SC_MINIMIZE)
        wait_until(lambda: self.driver.info(quib.hwnd)["window"]["visible"] and
                   self.driver.call("iconic", quib.hwnd)["iconic"], message="the first Quib minimized")

        second = self.started(self.driver.start(quibtest.quib_exe(), "--settings",
                                                wine_path(self.fresh_settings_path())))
        self.assertEqual(self.driver.wait(second), 0)
        self.assertEqual([w["hwnd"] for w in self.driver.windows(QuibMain.WINDOW_CLASS)], [quib.hwnd])
        wait_until(lambda: not self.driver.call("iconic", quib.hwnd)["iconic"], message="the first Quib restored")
        wait_for_value(self.driver.foreground, quib.hwnd, message="the first Quib in front")

    def test_a_quib_killed_while_it_writes_leaves_a_file_that_loads(self):
        """Kills quib.exe at random moments while a transparency slider moves;
        the file left behind always holds the old or the new value in full."""
        path = self.fresh_settings_path()
        rng = random.Random(20261212)
        writes = kills = 0
        sent = {100}  # every alpha the file may hold
        value = 100
        while writes < int(os.environ.get("QUIB_KILL_TEST_WRITES", "200")):
            quib = self.start_quib(path)
            if kills:
                # What the last run left loads: the dialog shows one of the values sent.
                self.assertFalse(path.with_name(path.name + ".bad").exists(), "the file was set aside")
                dialog = self.show_options(quib)
                self.assertIn(int(self.texts(dialog, [BOXES[ALPHA]])[0]), sent)
            else:
                dialog = self.show_options(quib)
            last = self.inode(path)
            for _ in range(rng.randint(5, 25)):
                value = 1 + (value + rng.randint(1, 120)) % 255
                sent.add(value)
                self.release_thumb(dialog, ALPHA, value)
                time.sleep(rng.uniform(0.02, 0.15))  # a player's hand, not a machine's
                now = self.inode(path)
                if now != last:
                    writes += 1
                    last = now
            self.driver.kill(quib.pid)  # TerminateProcess: no goodbye, perhaps mid-write
            kills += 1
            text = path.read_bytes().decode("utf-8")
            self.assertTrue(text.rstrip().endswith(("measure=F9",)), f"a torn file after kill {kills}")
            self.assertIn(int(re.search(r"\[overlay\.all\]\r\nalpha=(\d+)", text).group(1)), sent)
        print(f"\nkill test: {writes} writes seen, {kills} kills, every file whole", flush=True)

    @staticmethod
    def inode(path):
        try:
            return os.stat(path).st_ino
        except FileNotFoundError:
            return None


if __name__ == "__main__":
    quibtest.main()
