"""The settings file as players edit it and as disks treat it: the encodings
and line ends Windows editors save, a comment in the system's code page,
the player's own lines kept in place, a second unreadable file set aside
beside the first (also past a folder of the first one's name), a full disk
told once the typing is over and saved again by itself, a --settings folder that does not exist
yet, a file of notes that grows past 64 KiB when rewritten and keeps every
one, a device's name or a folder given as the file, and a quib.ini beside
quib.exe (no --settings), the one a copy of Quib in its own folder uses.

Every file holds pmax=233 among good values; Quib is started on it, the
boxes, the overlays' opacity and the main window's place are read back, and
after a change the file is read as Quib left it.
"""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import quibtest
from quibtest import QuibMain, quib_exe, wait_until, wine_path
from test_options import DialogsTestCase

UTF8_BOM = b"\xef\xbb\xbf"
# Good values around pmax=233, as a player keeps them: the protractor's
# opacity and the window's place are read back from the windows.
BODY = ["[main]", "pmax=233", "x=40", "y=30", "[overlay.protractor]", "alpha=40", "shown=40"]
NOTE = "; ドライバーは新しいもの"
EM_SETSEL = 0x00B1


def lines_of(*lines, end="\r\n"):
    return end.join(lines) + end


class SettingsFilesTest(DialogsTestCase):

    def message_boxes(self, quib):
        return [w for w in self.driver.windows("#32770", "", quib.pid) if w["visible"]]

    def box_text(self, box):
        return "".join(c["text"] for c in self.driver.children(box["hwnd"]))

    def one_message(self, quib, what):
        """The text of the one message box open, once it is; then closes it."""
        boxes = wait_until(lambda: self.message_boxes(quib), message=what)
        self.assertEqual(len(boxes), 1, what)
        text = self.box_text(boxes[0])
        self.driver.close_window(boxes[0]["hwnd"])
        wait_until(lambda: not self.message_boxes(quib), message="the message closed")
        return text

    def close_quib(self, quib):
        self.driver.close_window(quib.hwnd)
        self.assertEqual(self.driver.wait(quib.pid), 0)

    def assert_crlf_only(self, data, what):
        self.assertEqual(data.replace(b"\r\n", b"").count(b"\r") + data.replace(b"\r\n", b"").count(b"\n"), 0,
                         f"{what}: a line end other than CR LF")

    def test_files_as_windows_editors_save_them_load_and_keep_the_players_lines(self):
        cases = [
            # (what the player did, the file's bytes, the player's lines as Quib writes them back, with a BOM)
            ("Notepad, saved as Unicode (UTF-16 LE with BOM)",
             b"\xff\xfe" + lines_of(NOTE, *BODY).encode("utf-16-le"),
             lines_of(NOTE, "[main]").encode("utf-8"), True),
            ("a Japanese comment saved as ANSI (Shift_JIS)",
             lines_of(NOTE, *BODY, "theme=濃い色").encode("shift_jis"),
             lines_of(NOTE, "[main]").encode("shift_jis"), False),
            ("CR alone at every line end",
             lines_of("# mine", *BODY, end="\r").encode("ascii"),
             lines_of("# mine", "[main]").encode("ascii"), False),
            ("comments and lines of the player's own",
             UTF8_BOM + lines_of("; my settings", *BODY[:2], "; keep this", *BODY[2:], "[mine]", "colour=blue")
             .encode("utf-8"),
             lines_of("; my settings", "[main]", "pmax=240", "; keep this", "x=40").encode("ascii"), True),
        ]
        for what, data, kept, bom in cases:
            with self.subTest(what):
                path = self.fresh_settings_path()
                path.write_bytes(data)
                quib = self.start_quib(path)
                self.assertEqual(quib.inputs()[6], "233", what)
                self.assertEqual(self.alphas(self.overlays(quib))[0], 40, what)
                self.assertEqual(self.driver.info(quib.hwnd)["rect"][:2], [40, 30], what)
                self.driver.set_text(quib.box(7), "240")
                self.assertEqual(self.message_boxes(quib), [], what)
                self.close_quib(quib)

                written = path.read_bytes()
                self.assertFalse(path.with_name(path.name + ".bad").exists(), what)
                self.assertEqual(written.startswith(UTF8_BOM), bom, what)
                self.assertIn(b"\r\n" + kept, written, what)
                self.assertIn(b"\r\npmax=240\r\n", written, what)
                self.assert_crlf_only(written, what)
                if what.startswith("comments"):
                    self.assertIn(b"\r\n[mine]\r\ncolour=blue\r\n", written)
                if what.startswith("a Japanese"):
                    self.assertIn("theme=濃い色\r\n".encode("shift_jis"), written)
                # And it loads again.
                quib = self.start_quib(path)
                self.assertEqual(quib.inputs()[6], "240", what)
                self.assertEqual(self.message_boxes(quib), [], what)
                self.close_quib(quib)

    def test_a_second_unreadable_file_goes_beside_the_first_and_the_message_names_both_places(self):
        path = self.fresh_settings_path()
        first = path.with_name(path.name + ".bad")
        first.write_bytes(b"set aside by an earlier run\x00")
        broken = lines_of(*BODY).encode("ascii") + b"\x00\x01 not text"
        path.write_bytes(broken)

        quib = self.start_quib(path)
        text = self.one_message(quib, "the message about the file")
        second = path.with_name(path.name + ".2.bad")
        self.assertIn(wine_path(path), text)
        self.assertIn(f"「{second.name}」", text)
        self.assertEqual(quib.inputs()[6], "260")
        self.assertEqual(first.read_bytes(), b"set aside by an earlier run\x00")
        self.assertEqual(second.read_bytes(), broken)
        self.driver.set_text(quib.box(7), "240")
        self.close_quib(quib)
        self.assertIn(b"pmax=240", path.read_bytes())

    def test_a_folder_with_the_set_aside_name_is_passed_by(self):
        path = self.fresh_settings_path()
        path.with_name(path.name + ".bad").mkdir()
        broken = lines_of(*BODY).encode("ascii") + b"\x00"
        path.write_bytes(broken)

        quib = self.start_quib(path)
        text = self.one_message(quib, "the message about the file")
        second = path.with_name(path.name + ".2.bad")
        self.assertIn(f"「{second.name}」", text)
        self.assertNotIn("使用中", text)
        self.assertEqual(second.read_bytes(), broken)
        self.close_quib(quib)

    def test_a_utf16_file_of_notes_keeps_every_note_through_a_rewrite_past_64_kib(self):
        notes = [f"; メモ {i:04d} ドライバーは新しいもの、風は右" for i in range(1074)]
        data = b"\xff\xfe" + lines_of("[main]", "pmax=249", *notes).encode("utf-16-le")
        self.assertLess(len(data), 64 * 1024)
        path = self.fresh_settings_path()
        path.write_bytes(data)

        quib = self.start_quib(path)
        self.assertEqual(quib.inputs()[6], "249")
        self.driver.set_text(quib.box(7), "250")
        self.assertEqual(self.message_boxes(quib), [])
        self.close_quib(quib)

        written = path.read_bytes()
        print(f"\nnotes file: {len(data)} bytes of UTF-16 came back as {len(written)} bytes of UTF-8", flush=True)
        self.assertGreater(len(written), 64 * 1024)
        lines = written.decode("utf-8-sig").split("\r\n")
        self.assertEqual([line for line in lines if line.startswith("; メモ")], notes)
        self.assertIn("pmax=250", lines)
        self.assertEqual(lines[-1], "")  # the last line whole, with its line end
        # And read again as it is.
        quib = self.start_quib(path)
        self.assertEqual(quib.inputs()[6], "250")
        self.assertEqual(self.message_boxes(quib), [])
        self.close_quib(quib)
        self.assertEqual(sorted(p.name for p in path.parent.glob(path.name + "*")), [path.name])

    def start_quib_on(self, settings):
        """Starts quib.exe with --settings given as it is; a QuibMain once
        its main window and overlays are shown."""
        program = self.start_program(quib_exe(), "--settings", settings, window_class=QuibMain.WINDOW_CLASS)
        wait_until(lambda: sum(w["visible"] for w in self.driver.windows(QuibMain.OVERLAY_CLASS, "", program.pid))
                   == 4, message="the four overlays shown")
        return QuibMain(self.driver, program.pid, program.hwnd)

    def test_a_device_name_or_a_folder_as_the_file_starts_quib_with_a_message_and_writes_nothing_there(self):
        folder = Path(tempfile.mkdtemp(dir=self.session.state_dir))
        cases = [
            # (what, --settings, what the message says)
            ("a serial port", "COM1", "装置の名前"),
            ("a device's name with an extension, in a folder", wine_path(folder) + "\\nul.ini", "装置の名前"),
            ("a folder", wine_path(folder), "ファイルではない"),
        ]
        for what, settings, says in cases:
            with self.subTest(what):
                quib = self.start_quib_on(settings)
                text = self.one_message(quib, f"the message about {what}")
                self.assertIn(f"「{settings}」", text)
                self.assertIn(says, text)
                self.assertIn("初期設定で起動します", text)
                self.assertEqual(quib.inputs()[6], "260")
                self.driver.set_text(quib.box(7), "240")
                self.assertEqual(self.message_boxes(quib), [])
                self.close_quib(quib)
                self.assertEqual(list(folder.iterdir()), [])
                self.assertEqual(list(folder.parent.glob(folder.name + ".*")), [])

    def test_a_file_beside_quib_exe_is_the_one_read_and_written(self):
        folder = Path(tempfile.mkdtemp(prefix="portable-", dir=self.session.state_dir))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(quib_exe(), folder / "quib.exe")
        path = folder / "quib.ini"
        path.write_bytes(lines_of(*BODY).encode("ascii"))
        program = self.start_program(folder / "quib.exe", window_class=QuibMain.WINDOW_CLASS)
        quib = QuibMain(self.driver, program.pid, program.hwnd)
        self.assertEqual(quib.inputs()[6], "233")
        self.driver.set_text(quib.box(7), "240")
        self.assertEqual(self.message_boxes(quib), [])
        self.close_quib(quib)
        self.assertIn(b"\r\npmax=240\r\n", path.read_bytes())

    def test_a_settings_folder_that_does_not_exist_is_made(self):
        folder = Path(tempfile.mkdtemp(dir=self.session.state_dir))
        path = folder / "新しい" / "設定" / "quib.ini"
        quib = self.start_quib(path)
        self.driver.set_text(quib.box(7), "240")
        self.assertEqual(self.message_boxes(quib), [])
        self.close_quib(quib)
        self.assertIn(b"\r\npmax=240\r\n", path.read_bytes())

    def test_a_full_disk_never_takes_typed_keys_is_told_once_the_typing_is_over_and_saving_resumes(self):
        folder, fill, free = self.small_disk()
        path = folder / "quib.ini"
        path.write_bytes(lines_of(*BODY).encode("ascii"))
        quib = self.start_quib(path)
        pmax, distance = quib.box(7), quib.box(1)

        # Pmax typed key by key, then the player goes on typing in another
        # box: the failed save waits until the focus leaves the boxes.
        fill()
        self.focus(pmax, "the Pmax box")
        self.driver.send(pmax, EM_SETSEL, 0, -1)
        self.driver.type("250", into=pmax)
        quibtest.wait_for_value(lambda: self.driver.text(pmax), "250", message="Pmax as typed")
        self.focus(distance, "the distance box")  # Pmax takes effect: the save fails
        self.driver.type("150", into=distance)
        quibtest.wait_for_value(lambda: self.driver.text(distance), "150", message="the distance as typed")
        self.assertEqual(self.driver.text(pmax), "250")
        self.assertEqual(self.message_boxes(quib), [], "a message opened while the player typed")
        texts = ["150", "0", "1", "0", "100", "0", "250"]
        quibtest.wait_for_value(quib.rows, quibtest.calc_rows(texts), message="the rows of Pmax 250")

        # The message takes the focus from the button as it opens.
        self.driver.set_focus(quib.control(quibtest.QuibMain.COMMAND1))
        boxes = wait_until(lambda: self.message_boxes(quib), message="the message about saving, after the typing")
        self.assertEqual(len(boxes), 1)
        text = self.box_text(boxes[0])
        self.assertIn(wine_path(path), text)
        self.assertIn("自動的に保存し直します", text)
        # Tried again while the message is still open: room freed is used.
        free()
        wait_until(lambda: b"\r\npmax=250\r\n" in path.read_bytes(), timeout=3 + 5,
                   message="pmax=250 saved while the message is open")
        self.assertEqual(len(self.message_boxes(quib)), 1)
        self.driver.close_window(boxes[0]["hwnd"])
        wait_until(lambda: not self.message_boxes(quib), message="the message closed")
        self.assertEqual(quib.inputs(), texts)

        # A later failure is told again, once Tab has left the last box.
        fill()
        self.focus(pmax, "the Pmax box")
        self.driver.send(pmax, EM_SETSEL, 0, -1)
        self.driver.type("240", into=pmax)
        quibtest.wait_for_value(lambda: self.driver.text(pmax), "240", message="Pmax as typed")
        self.driver.key("tab", into=pmax)
        text = self.one_message(quib, "the message about saving 240")
        self.assertIn("自動的に保存し直します", text)
        free()
        wait_until(lambda: b"\r\npmax=240\r\n" in path.read_bytes(), timeout=3 + 5,
                   message="pmax=240 saved without another change")
        self.assertEqual(self.message_boxes(quib), [])
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["quib.ini"])
        self.close_quib(quib)

    def small_disk(self):
        """A folder on a disk of its own that fill() fills and free() empties:
        a small tmpfs when this machine lets the tests mount one; otherwise a
        folder where a directory in the temporary file's way makes every
        write fail the same way (the message and the tries again are Quib's
        either way)."""
        folder = Path(tempfile.mkdtemp(dir=self.session.state_dir))
        as_root = [] if os.geteuid() == 0 else ["sudo", "-n"]
        mount = as_root + ["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(folder)]
        if subprocess.run(mount, capture_output=True).returncode == 0:
            # Lazily: Wine may still hold the folder when the clean-up runs.
            self.addCleanup(subprocess.run, as_root + ["umount", "-l", str(folder)], capture_output=True)
            filler = folder / "filler"

            def fill():
                with open(filler, "wb", buffering=0) as f:
                    try:
                        while True:
                            f.write(b"\0" * 4096)
                    except OSError:
                        pass

            def free():
                filler.unlink()

            print("\nfull disk: a tmpfs filled to the last block", flush=True)
            return folder, fill, free

        blocker = folder / "quib.ini.tmp"
        print("\nfull disk: cannot mount here; a directory blocks the temporary file", flush=True)
        return folder, blocker.mkdir, blocker.rmdir


if __name__ == "__main__":
    quibtest.main()
