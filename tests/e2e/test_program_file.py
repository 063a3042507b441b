"""The Windows program file itself: statically linked (no DLL beyond Windows'
own), with its version resource and its manifest, for both Windows builds.

Reads the .exe files; needs no Wine session.
"""

import os
import re
import struct
import subprocess
import unittest
from pathlib import Path

import quibtest

# DLLs every Windows since Windows 7 ships.
WINDOWS_DLLS = {"ADVAPI32.DLL", "COMCTL32.DLL", "GDI32.DLL", "KERNEL32.DLL", "MSVCRT.DLL", "USER32.DLL",
                "SHELL32.DLL", "OLE32.DLL"}


def builds():
    """quib.exe of the x86_64 build and, when it was built, of the i686 one."""
    x64 = quibtest.quib_exe()
    found = [(x64, "x86_64-w64-mingw32-objdump")]
    i686_dir = Path(os.environ.get("QUIB_WIN32_BUILD_DIR", quibtest.REPO / "build" / "mingw-i686"))
    i686 = i686_dir / "src" / "app" / "quib.exe"
    if i686.is_file():
        found.append((i686, "i686-w64-mingw32-objdump"))
    return found


def imported_dlls(exe, objdump):
    out = subprocess.run([objdump, "-p", str(exe)], check=True, capture_output=True, text=True).stdout
    return {m.upper() for m in re.findall(r"DLL Name: (\S+)", out)}


def utf16(text):
    return text.encode("utf-16-le")


class ProgramFileTest(unittest.TestCase):
    def test_links_only_windows_own_dlls(self):
        for exe, objdump in builds():
            with self.subTest(exe=str(exe)):
                dlls = imported_dlls(exe, objdump)
                self.assertIn("USER32.DLL", dlls)
                self.assertLessEqual(dlls, WINDOWS_DLLS, f"unexpected DLLs: {dlls - WINDOWS_DLLS}")

    def test_version_resource_reads_9_4_0_3(self):
        for exe, _ in builds():
            with self.subTest(exe=str(exe)):
                data = exe.read_bytes()
                # VS_FIXEDFILEINFO: signature, struct version, then file and
                # product versions as (major << 16 | minor, build << 16 | revision).
                at = data.find(struct.pack("<I", 0xFEEF04BD))
                self.assertGreater(at, 0, "no fixed version info")
                file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
                self.assertEqual((file_ms, file_ls), ((9 << 16) | 4, (0 << 16) | 3))
                self.assertEqual((product_ms, product_ls), ((9 << 16) | 4, (0 << 16) | 3))
                for name, value in (("FileVersion", "9.04.0003"), ("ProductVersion", "9.04.0003"),
                                    ("ProductName", "Quib")):
                    self.assertRegex(data, re.escape(utf16(name)) + b"(\x00\x00)+" + re.escape(utf16(value)),
                                     name)

    def test_manifest_asks_for_common_controls_6_as_invoker_dpi_unaware(self):
        for exe, _ in builds():
            with self.subTest(exe=str(exe)):
                data = exe.read_bytes()
                start = data.find(b"<assembly")
                self.assertGreater(start, 0, "no manifest")
                manifest = data[start:data.find(b"</assembly>", start)].decode("utf-8")
                self.assertIn('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', manifest)
                self.assertIn('level="asInvoker"', manifest)
                self.assertRegex(manifest, r"<dpiAware[^>]*>false</dpiAware>")


if __name__ == "__main__":
    unittest.main()
