#!/usr/bin/env python3
"""Prints how long quib.exe and the stand-in game window take to show their
windows under Wine, started the same way (through the test driver, with a
warm wineserver), and the size of quib.exe.

    python3 tests/e2e/measure_startup.py [RUNS]      (default 10)

Uses the session in QUIB_E2E_STATE or starts one; the Windows build in
QUIB_WIN_BUILD_DIR (default build/mingw-x86_64).
"""

import statistics
import sys
import time

import quibtest
from quibtest import WM_CLOSE


def time_to_window(driver, program, window_class):
    """Seconds from the start request to a visible top-level window of the class."""
    start = time.monotonic()
    pid = driver.start(program)
    while not any(w["visible"] for w in driver.windows(window_class, "", pid)):
        if time.monotonic() - start > 10:
            driver.kill(pid)
            raise RuntimeError(f"{program} showed no {window_class} window in 10 s")
        time.sleep(0.005)
    elapsed = time.monotonic() - start
    for window in driver.windows(window_class, "", pid):
        driver.post(window["hwnd"], WM_CLOSE)
    if driver.wait(pid, 5) is None:
        driver.kill(pid)
    return elapsed


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    session = quibtest.Session.get()
    driver = quibtest.Driver(session)
    try:
        for name, program, window_class in (
                ("game-window.exe (minimal window)", quibtest.game_window_exe(), "KORVAL"),
                ("quib.exe", quibtest.quib_exe(), quibtest.QuibMain.WINDOW_CLASS)):
            time_to_window(driver, program, window_class)  # first start loads the DLLs into the page cache
            times = sorted(time_to_window(driver, program, window_class) * 1000 for _ in range(runs))
            print(f"{name}: window after median {statistics.median(times):.0f} ms, "
                  f"min {times[0]:.0f} ms, max {times[-1]:.0f} ms over {runs} starts")
        print(f"quib.exe size: {quibtest.quib_exe().stat().st_size} bytes")
    finally:
        driver.close()


if __name__ == "__main__":
    main()
