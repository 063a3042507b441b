"""The win64 release package: one folder with the two programs, the license
and the read-me, and its quib.exe, unzipped, starts with its main window.

Needs the package: cmake --build --preset mingw-x86_64 --target package.
"""

import re
import tempfile
import zipfile
from pathlib import Path

import quibtest
from quibtest import QuibMain, WM_CLOSE

BOM = b"\xef\xbb\xbf"


def version():
    text = (quibtest.REPO / "CMakeLists.txt").read_text()
    return re.search(r"project\(Quib VERSION (\S+)", text).group(1)


def package():
    path = quibtest.win_build_dir() / f"Quib-{version()}-win64.zip"
    if not path.is_file():
        raise AssertionError(f"{path} is missing: cmake --build --preset mingw-x86_64 --target package")
    return path


class PackageTest(quibtest.E2ETestCase):

    def test_holds_one_folder_with_both_programs_the_license_and_the_read_me(self):
        folder = f"Quib-{version()}-win64"
        with zipfile.ZipFile(package()) as z:
            self.assertEqual(z.namelist(), [f"{folder}/{name}" for name in
                                            ("quib.exe", "quib-calc.exe", "LICENSE.txt", "README.txt")])
            self.assertEqual(z.read(f"{folder}/quib.exe"), quibtest.quib_exe().read_bytes())
            self.assertIn(b"The Quib authors", z.read(f"{folder}/LICENSE.txt"))
            readme = z.read(f"{folder}/README.txt")
        # Notepad on any Windows: UTF-8 with a byte order mark, CRLF line ends.
        self.assertTrue(readme.startswith(BOM), "read-me without a UTF-8 byte order mark")
        self.assertEqual(readme.count(b"\n"), readme.count(b"\r\n"), "read-me with bare LF line ends")
        text = readme[len(BOM):].decode("utf-8")
        for needle in (f"Quib {version()}", "quib.exe", "quib.ini", "docs/guide-ja.md", "README.md"):
            self.assertIn(needle, text)

    def test_unzipped_quib_exe_starts_with_its_main_window(self):
        with tempfile.TemporaryDirectory(prefix="quib-package-") as tmp:
            with zipfile.ZipFile(package()) as z:
                z.extractall(tmp)
            exe = Path(tmp) / f"Quib-{version()}-win64" / "quib.exe"
            program = self.start_program(exe, window_class=QuibMain.WINDOW_CLASS)
            quib = QuibMain(self.driver, program.pid, program.hwnd)
            self.assertEqual(self.driver.info(quib.hwnd)["window"]["title"], "Quib")
            self.assertEqual(quib.inputs(), QuibMain.START_TEXTS)
            self.assertEqual(quib.rows(), QuibMain.ROW_LABELS)
            self.driver.post(quib.hwnd, WM_CLOSE)
            self.assertEqual(self.driver.wait(quib.pid, timeout=5), 0)


if __name__ == "__main__":
    quibtest.main()
