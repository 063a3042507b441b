#!/usr/bin/env python3
"""What keeping the overlays on the game window costs, under Wine.

    python3 bench/overlay/overlay_bench.py [--seconds S] LABEL=WINDOWS_BUILD_DIR ...

For each Windows build, runs quib-bench.exe (quib.exe with its overlays'
window-system calls and its timer ticks counted) with the
overlays on over the stand-in game window twice: once with the game window
still, once with the game window moved every 15 ms. Prints, over S seconds
(default 10): the CPU time of quib.exe (utime + stime of its process in
/proc, all threads), of the wineserver and of the X server, the timer ticks
that placed the overlays, and the window-system calls the overlays made per
tick beyond the game lookup and its rectangle (two more calls every tick).

Uses the Wine session named by QUIB_E2E_STATE (or starts one; see
tests/e2e/quibtest.py). bench/overlay/overlay-bench.sh builds both programs
and runs this.
"""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import quibtest  # noqa: E402

# WM_APP + 0xB1, answered by quib-bench.exe's window of class
# "QuibBenchCounters": wParam 0 gives the window-system calls so far, wParam 1
# the ticks.
COUNTERS_MESSAGE = 0x8000 + 0xB1
GAME_RECT = (100, 100, 908, 708)
MOVE_INTERVAL = 0.015
SETTLE = 1.0  # start-up placements and raises are over well within this
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def bench_exe():
    return Path(os.environ["QUIB_WIN_BUILD_DIR"]) / "bench" / "overlay" / "quib-bench.exe"


def cpu_seconds(pid):
    """utime + stime of a Linux process (all its threads), in seconds."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def linux_pid_of(exe, prefix):
    """The Linux process running the Windows program exe in the given prefix."""
    wanted_cmd = quibtest.wine_path(exe).lower().encode()
    wanted_env = b"WINEPREFIX=" + str(prefix).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            command = Path(f"/proc/{entry}/cmdline").read_bytes().split(b"\0")[0].lower()
            environment = Path(f"/proc/{entry}/environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if command == wanted_cmd and wanted_env in environment:
            return int(entry)
    raise RuntimeError(f"no Linux process runs {exe} in {prefix}")


class Run:
    """quib.exe and the stand-in game window, started for one measurement."""

    def __init__(self, driver, session):
        self.driver, self.session, self.started = driver, session, []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for pid in reversed(self.started):
            self.driver.kill(pid)

    def start(self, exe, window_class, *args):
        pid = self.driver.start(exe, *args)
        self.started.append(pid)
        window = quibtest.wait_until(
            lambda: next((w for w in self.driver.windows(window_class, "", pid) if w["visible"]), None),
            timeout=10, message=f"a {window_class} window")
        return window["hwnd"]

    def measure(self, seconds, moving):
        d = self.driver
        game = self.start(quibtest.game_window_exe(), "KORVAL", "--pos", str(GAME_RECT[0]), str(GAME_RECT[1]))
        d.move(game, GAME_RECT[0], GAME_RECT[1], GAME_RECT[2] - GAME_RECT[0], GAME_RECT[3] - GAME_RECT[1])
        main = self.start(bench_exe(), quibtest.QuibMain.WINDOW_CLASS)
        d.move(main, 1000, 0)
        overlay = quibtest.wait_until(lambda: d.windows("QuibBenchCounters", "", self.started[-1]), timeout=10,
                                      message="the counters window")[0]["hwnd"]
        quibtest.wait_until(lambda: d.send(overlay, COUNTERS_MESSAGE, 1) > 0, timeout=5, message="a tick count")

        values = self.session.values
        processes = {"quib.exe": linux_pid_of(bench_exe(), values["WINEPREFIX"]),
                     "wineserver": int(values["WINESERVER_PID"]), "Xvfb": int(values["XVFB_PID"])}
        time.sleep(SETTLE)

        def sample():
            return ({name: cpu_seconds(pid) for name, pid in processes.items()},
                    d.send(overlay, COUNTERS_MESSAGE, 0), d.send(overlay, COUNTERS_MESSAGE, 1), time.monotonic())

        cpu0, calls0, ticks0, t0 = sample()
        moves = 0
        if moving:
            # A triangle wave of 40 pixels to and fro, a step every 15 ms.
            while time.monotonic() - t0 < seconds:
                step = moves % 80
                offset = step if step < 40 else 80 - step
                d.move(game, GAME_RECT[0] + offset, GAME_RECT[1] + offset // 2)
                moves += 1
                next_move = t0 + moves * MOVE_INTERVAL
                time.sleep(max(0.0, next_move - time.monotonic()))
        else:
            time.sleep(seconds)
        cpu1, calls1, ticks1, t1 = sample()

        elapsed = t1 - t0
        ticks = ticks1 - ticks0
        return {"elapsed": elapsed, "cpu": {name: cpu1[name] - cpu0[name] for name in processes},
                "ticks": ticks, "calls_per_tick": (calls1 - calls0) / ticks if ticks else float("nan"),
                "moves": moves}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("builds", nargs="+", metavar="LABEL=WINDOWS_BUILD_DIR")
    args = parser.parse_args()

    session = quibtest.Session.get()
    print(f"Overlays on over the stand-in game window, {args.seconds:g} s a line. CPU seconds of each process "
          f"(share of one core); calls: window-system calls of the overlays per tick, plus the 2 of the game "
          f"lookup every tick.")
    header = f"{'build':<24} {'game':<7} {'quib.exe':>15} {'wineserver':>15} {'Xvfb':>15} {'ticks':>6} " \
             f"{'ticks/s':>7} {'calls/tick':>10} {'moves/s':>7}"
    print(header)
    print("-" * len(header))
    for build in args.builds:
        label, _, directory = build.partition("=")
        os.environ["QUIB_WIN_BUILD_DIR"] = str(Path(directory).resolve())
        driver = quibtest.Driver(session)
        try:
            for moving in (False, True):
                with Run(driver, session) as run:
                    r = run.measure(args.seconds, moving)
                cpu = "".join(f" {r['cpu'][n]:6.2f} s ({100 * r['cpu'][n] / r['elapsed']:4.1f} %)"
                              for n in ("quib.exe", "wineserver", "Xvfb"))
                moves = f"{r['moves'] / r['elapsed']:7.1f}" if moving else f"{'-':>7}"
                print(f"{label:<24} {'moving' if moving else 'still':<7}{cpu} {r['ticks']:6d} "
                      f"{r['ticks'] / r['elapsed']:7.1f} {r['calls_per_tick']:10.2f} {moves}", flush=True)
        finally:
            driver.close()


if __name__ == "__main__":
    main()
