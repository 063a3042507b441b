"""The release packages: one folder with the two programs, the license, the
read-me and the guide's HTML pages with every picture they show; the win64
quib.exe, unzipped, starts with its main window.

Needs the packages: cmake --build --preset mingw-x86_64 --target package (and
mingw-i686, whose zip is checked when that build exists).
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


def package(system="win64", build_dir=None):
    build_dir = build_dir or quib_test_build_dir()
    path = build_dir / f"Quib-{version()}-{system}.zip"
    if not path.is_file():
        raise AssertionError(f"{path} is missing: cmake --build {build_dir} --target package")
    return path


def quib_test_build_dir():
    return quibtest.win_build_dir()


PAGES = ("guide-en.html", "guide-ja.html")
LINK = re.compile(rb'(?:src|href)="([^"#]*)(?:#[^"]*)?"')


class PackageTest(quibtest.E2ETestCase):

    def test_holds_one_folder_with_both_programs_the_license_and_the_read_me(self):
        folder = f"Quib-{version()}-win64"
        with zipfile.ZipFile(package()) as z:
            names = z.namelist()
            self.assertEqual(names[:5], [f"{folder}/{name}" for name in
                                         ("quib.exe", "quib-calc.exe", "LICENSE.txt", "README.txt", "docs/")])
            self.assertEqual(len(set(names)), len(names), names)
            self.assertEqual(z.read(f"{folder}/quib.exe"), quibtest.quib_exe().read_bytes())
            self.assertIn(b"The Quib authors", z.read(f"{folder}/LICENSE.txt"))
            readme = z.read(f"{folder}/README.txt")
        # Notepad on any Windows: UTF-8 with a byte order mark, CRLF line ends.
        self.assertTrue(readme.startswith(BOM), "read-me without a UTF-8 byte order mark")
        self.assertEqual(readme.count(b"\n"), readme.count(b"\r\n"), "read-me with bare LF line ends")
        text = readme[len(BOM):].decode("utf-8")
        for needle in (f"Quib {version()}", "quib.exe", "quib.ini", r"docs\guide-ja.html", r"docs\guide-en.html"):
            self.assertIn(needle, text)

    def test_both_zips_carry_the_guides_and_every_picture_they_show(self):
        zips = [("win64", quib_test_build_dir())]
        i686 = quibtest.REPO / "build" / "mingw-i686"
        if (i686 / "CMakeCache.txt").is_file():
            zips.append(("win32", i686))
        for system, build_dir in zips:
            with self.subTest(system), zipfile.ZipFile(package(system, build_dir)) as z:
                docs = f"Quib-{version()}-{system}/docs/"
                files = {name[len(docs):]: name for name in z.namelist() if name.startswith(docs) and name != docs}
                shown = set()
                for page in PAGES:
                    self.assertIn(page, files)
                    html = z.read(files[page])
                    self.assertIn(b'<meta charset="utf-8">', html)
                    targets = {target.decode() for target in LINK.findall(html)}
                    self.assertTrue(targets, page)
                    for target in targets:
                        self.assertIn(target, files, f"{page} links {target}, which the zip lacks")
                    shown |= targets
                # The pages link each other; every other file is a picture a
                # page shows, byte for byte the one in docs/.
                self.assertEqual(shown, set(files))
                for name in set(files) - set(PAGES):
                    self.assertEqual(z.read(files[name]), (quibtest.REPO / "docs" / name).read_bytes(), name)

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
