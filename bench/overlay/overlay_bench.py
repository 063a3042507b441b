#!/usr/bin/env python3
"""What following the game window costs and how well it follows, under Wine.

    python3 bench/overlay/overlay_bench.py BENCH [OPTIONS]     BENCH: cpu, latency, startup, topmost, gdi, activation or all

Every bench prints this build beside a baseline, in one run:

- cpu [--seconds S] [--rounds R]: CPU time of quib-bench.exe (quib.exe with
  its overlays' window-system calls and timer ticks counted) and of the
  wineserver over S seconds (default 30) with a still game window (after 6 s
  of stillness, when the timer ticks once a second, and after 61 s, when it
  rests at one tick in 2 s), with no game window (after 6 s) and with the
  game window moved every 15 ms; against `--poll`, the old 10 ms poller, and
  against no Quib at all. The S seconds are split into R rounds (default 3)
  in which the builds take turns, as CPU time in a virtual machine grows with
  the host's load; the share of a round's median is the figure to compare,
  as the cost of a single wake-up of an idle program varies tenfold here.
  The keyboard focus is in the game window (without it, on a button of
  Quib's), as a blinking caret in one of Quib's boxes would cost more than
  following the game.
- latency [--moves N] [--still S]: time from the driver's SetWindowPos of the
  game window to all four overlays in place (read by the driver as fast as it
  can), for N moves (default 200) of a continuous drag (a move every 15 ms)
  and N isolated moves, each after S seconds (default 0.6) of stillness;
  against `--poll`.
- startup [--starts N]: quib.exe against the stand-in game window, from the
  start request to a visible main window, N starts each (default 20),
  interleaved, with edit-boxes-window.exe (only the edit boxes of Quib's
  main window) between them as the floor those boxes set; then, as times
  here swing with the host's load, the requests each program makes to the
  wineserver from its start until its main window turns visible, counted
  in the trace of a private wineserver (on a copy of the prefix), one start
  each after a warm-up.
- gdi: the GDI objects Quib's own code holds (made through gdi32 and not
  deleted, counted in quib-bench.exe's import table) after start-up, while
  the options dialog is open, while the About box is open and once both are
  closed again. A count, not a time: no baseline runs beside it.
- topmost [--creations N] [--hold S]: the stand-in game window started and
  closed N times (default 300), each kept S seconds (default 0.2); a driver
  thread samples every millisecond whether any shown overlay lacks
  WS_EX_TOPMOST, and after each hold the X stacking order tells whether all
  four overlays are above the game (or, if not, are a second later); raising through the topmost band
  (`--restack-through-band`) against HWND_TOPMOST alone
  (`--raise-topmost-only`).
- activation [--switches N]: the keyboard focus moved by the driver between
  the stand-in game window and Quib's main window N times (default 40), each
  switch followed by 0.4 s of stillness so the second raise 100 ms later is
  in; the overlays' window-system calls per switch (a raise is one
  SetWindowPos for each shown overlay); against `--raise-for-each-overlay`,
  where each of the four overlay windows asks for a raise when the program's
  activation changes, as before the main window alone did.

CPU times are the sum over the process's threads of the time on a CPU
(/proc/PID/task/*/schedstat, nanoseconds), so small idle figures are not
rounded to clock ticks. Uses the Wine session named by QUIB_E2E_STATE (or
starts one; see tests/e2e/quibtest.py) and the Windows build in
QUIB_WIN_BUILD_DIR. bench/overlay/overlay-bench.sh builds and runs it.
"""

import argparse
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import quibtest  # noqa: E402

# WM_APP + 0xB1, answered by quib-bench.exe's window of class
# "QuibBenchCounters": wParam 0 gives the window-system calls so far, wParam 1
# the ticks, wParam 2 the GDI objects Quib's code holds, wParam 0x100 + an
# OBJ_* type those of that type.
COUNTERS_MESSAGE = 0x8000 + 0xB1
GDI_TYPES = {"fonts": 6, "brushes": 2, "pens": 1, "bitmaps": 7, "DCs": 3, "regions": 8}
BM_CLICK = 0x00F5
GAME_RECT = (100, 100, 908, 708)
MOVE_INTERVAL = 0.015
# How long each scene lets Quib settle before measuring: the timer is at its
# idle period 5 s after the last change and at its resting period after a
# minute (a margin added to each).
SETTLE = {"still": 6.0, "resting": 61.0, "no game": 6.0}
STARTED = 1.0  # start-up placements and raises are over well within this
OVERLAY_CLASS = quibtest.QuibMain.OVERLAY_CLASS
# How much longer the topmost bench waits for overlays not yet above a new
# game window before it counts them as left below it.
LATE_STACKING = 1.0

THIS_BUILD = ("this build", [])
OLD_POLL = ("old: 10 ms poll", ["--poll"])


def bench_exe():
    return quibtest.win_build_dir() / "bench" / "overlay" / "quib-bench.exe"


def cpu_seconds(pid):
    """Time on a CPU of a Linux process, summed over its live threads."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def percentile(values, p):
    """The p-th percentile (0..100) by the nearest rank."""
    ordered = sorted(values)
    rank = max(1, min(len(ordered), round(p / 100 * len(ordered) + 0.5)))
    return ordered[rank - 1]


class Run:
    """Programs started for one measurement, all ended when it is over."""

    def __init__(self, driver, session):
        self.driver, self.session, self.started = driver, session, []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for pid in reversed(self.started):
            self.driver.kill(pid)

    def start(self, exe, window_class, *args):
        d = self.driver
        reply = d.call("starttimed", window_class, 10000, quibtest.wine_path(exe), *args, timeout=20)
        self.started.append(reply["pid"])
        if not reply["hwnd"]:
            raise RuntimeError(f"{Path(exe).name} showed no {window_class} window in 10 s")
        return reply["pid"], reply["hwnd"]

    def game(self):
        d = self.driver
        _, game = self.start(quibtest.game_window_exe(), "KORVAL", "--pos", str(GAME_RECT[0]), str(GAME_RECT[1]))
        d.move(game, GAME_RECT[0], GAME_RECT[1], GAME_RECT[2] - GAME_RECT[0], GAME_RECT[3] - GAME_RECT[1])
        return game

    def quib(self, args):
        """quib-bench.exe with its main window aside; returns (pid, overlays
        {title: hwnd} once all four are shown, the counters window)."""
        d = self.driver
        pid, main = self.start(bench_exe(), quibtest.QuibMain.WINDOW_CLASS, *args)
        d.move(main, 1000, 0)

        def shown():
            found = {w["title"]: w["hwnd"] for w in d.windows(OVERLAY_CLASS, "", pid) if w["visible"]}
            return found if len(found) == 4 else None

        overlays = quibtest.wait_until(shown, timeout=10, message="the four overlays shown")
        counters = quibtest.wait_until(lambda: d.windows("QuibBenchCounters", "", pid), timeout=10,
                                       message="the counters window")[0]["hwnd"]
        return pid, overlays, counters


def drag_offset(step):
    """A triangle wave of 40 pixels to and fro, half as far down."""
    step %= 80
    offset = step if step < 40 else 80 - step
    return offset, offset // 2


# ---------------------------------------------------------------------- cpu --

NO_QUIB = ("no Quib", None)


def measure_cpu(driver, session, args, scene, seconds):
    """CPU seconds of quib-bench.exe (args None: none runs) and the wineserver
    over `seconds`, with its ticks and window-system calls."""
    d = driver
    with Run(driver, session) as run:
        game = run.game() if scene != "no game" else None
        processes = {"wineserver": int(session.values["WINESERVER_PID"])}
        counters = None
        if args is not None:
            pid, _, counters = run.quib(args)
            processes["quib.exe"] = session.linux_pid(bench_exe())
            # The player is in the game; without it, not typing in Quib: a
            # blinking caret in Quib's box would cost more than following.
            main = d.windows(quibtest.QuibMain.WINDOW_CLASS, "", pid)[0]["hwnd"]
            d.set_focus(game if game else d.item(main, quibtest.QuibMain.COMMAND1))
        elif game:
            d.set_focus(game)
        time.sleep(SETTLE.get(scene, STARTED) if args is not None else STARTED)

        def sample():
            counts = (d.send(counters, COUNTERS_MESSAGE, 0), d.send(counters, COUNTERS_MESSAGE, 1)) if counters \
                else (0, 0)
            return {name: cpu_seconds(pid) for name, pid in processes.items()}, counts, time.monotonic()

        cpu0, (calls0, ticks0), t0 = sample()
        moves = 0
        if scene == "moving":
            while time.monotonic() - t0 < seconds:
                dx, dy = drag_offset(moves)
                d.move(game, GAME_RECT[0] + dx, GAME_RECT[1] + dy)
                moves += 1
                time.sleep(max(0.0, t0 + moves * MOVE_INTERVAL - time.monotonic()))
        else:
            time.sleep(seconds)
        cpu1, (calls1, ticks1), t1 = sample()
    cpu = {name: cpu1[name] - cpu0[name] for name in processes}
    cpu.setdefault("quib.exe", 0.0)
    return {"elapsed": t1 - t0, "cpu": cpu, "ticks": ticks1 - ticks0, "calls": calls1 - calls0}


def bench_cpu(driver, session, options):
    seconds, rounds = options.seconds, options.rounds
    variants = (THIS_BUILD, OLD_POLL, NO_QUIB)
    print(f"CPU over {seconds:g} s a line ({rounds} rounds of {seconds / rounds:g} s, the builds taking turns): "
          f"CPU seconds in all, then the median share of one core of a round and in brackets the lowest and "
          f"highest (CPU time in this virtual machine grows when the host is busy). Measured after this much "
          f"stillness: " + ", ".join(f"{scene} {settle:g} s" for scene, settle in SETTLE.items()) +
          f". Moving: the game moved every {MOVE_INTERVAL * 1000:g} ms. "
          f"The keyboard focus is in the game, or without it on Quib's first button. no Quib: the same "
          f"without quib.exe, what Wine and the driver cost anyway.")
    header = (f"{'scene':<8} {'build':<16} {'quib.exe':>33} {'wineserver':>33} {'ticks/s':>8} {'calls/tick':>10}")
    print(header)
    print("-" * len(header))
    medians = {}
    scenes = ("still", "resting", "no game", "moving")
    for scene in scenes:
        runs = {label: [] for label, _ in variants}
        for _ in range(rounds):
            for label, args in variants:
                runs[label].append(measure_cpu(driver, session, args, scene, seconds / rounds))
        for label, _ in variants:
            rs = runs[label]
            elapsed = sum(r["elapsed"] for r in rs)
            cells = []
            for name in ("quib.exe", "wineserver"):
                shares = [100 * r["cpu"][name] / r["elapsed"] for r in rs]
                medians[scene, label, name] = statistics.median(shares)
                total = sum(r["cpu"][name] for r in rs)
                cells.append(f"{total:7.3f} s {medians[scene, label, name]:5.2f} % ({min(shares):5.2f}-{max(shares):5.2f})")
            if label == NO_QUIB[0]:
                cells[0] = "-"
            ticks = sum(r["ticks"] for r in rs)
            calls = sum(r["calls"] for r in rs)
            print(f"{scene:<8} {label:<16} {cells[0]:>33} {cells[1]:>33} {ticks / elapsed:8.1f} "
                  f"{calls / ticks if ticks else 0:10.2f}", flush=True)
    print()
    print("this build / old, median share of a round:")
    for scene in scenes:
        cells = []
        for name in ("quib.exe", "wineserver"):
            new, old = medians[scene, THIS_BUILD[0], name], medians[scene, OLD_POLL[0], name]
            cells.append(f"{name} {new / old:6.3f}" + (f" (1/{old / new:.1f})" if 0 < new < old else ""))
        print(f"  {scene:<8} " + "   ".join(cells))


# ------------------------------------------------------------------ latency --

def follow_times(driver, game, overlays, moves, still, jitter):
    """Seconds from each move of the game to all overlays in place, with the
    moves either back to back every 15 ms (still=None) or each after `still`
    seconds without any, plus a random part of `jitter` seconds. Also how many
    were not followed within 3 s."""
    d = driver
    base = {hwnd: tuple(d.info(hwnd)["rect"][:2]) for hwnd in overlays.values()}
    times, missed = [], 0
    # The same pauses for every build.
    pauses = random.Random(1)
    t0 = time.monotonic()
    for i in range(1, moves + 1):
        if still is not None:
            time.sleep(still + pauses.uniform(0, jitter))
        dx, dy = drag_offset(i)
        places = {hwnd: (left + dx, top + dy) for hwnd, (left, top) in base.items()}
        placed, seconds = d.move_and_watch(game, GAME_RECT[0] + dx, GAME_RECT[1] + dy, places, timeout=3.0)
        if placed:
            times.append(seconds)
        else:
            missed += 1
        if still is None:
            time.sleep(max(0.0, t0 + i * MOVE_INTERVAL - time.monotonic()))
    return times, missed


def timer_period(args, still):
    """The timer period the follow schedule is at after `still` seconds."""
    if "--poll" in args or still < 0.5:
        return 10
    if still < 5:
        return 250
    return 1000 if still < 60 else 2000


def bench_latency(driver, session, options):
    # An isolated move comes at any moment of this build's slow timer period:
    # a fixed pause would always meet the same phase of it.
    jitter = timer_period([], options.still) / 1000
    print(f"Follow latency: from the driver's SetWindowPos of the game window to all four overlays in place "
          f"(the driver reads their rectangles as fast as it can), {options.moves} moves a line, in ms. "
          f"Isolated moves come after {options.still:g} s plus a random part of {jitter:g} s of stillness; "
          f"timer: the period the follow timer is at when a move comes.")
    header = f"{'moves':<28} {'build':<16} {'timer':>7} {'p50':>7} {'p90':>7} {'max':>7} {'missed':>6}"
    print(header)
    print("-" * len(header))
    for mode, still in ((f"drag (a move every {MOVE_INTERVAL * 1000:g} ms)", None),
                        (f"isolated (after {options.still:g} s still)", options.still)):
        for label, args in (THIS_BUILD, OLD_POLL):
            with Run(driver, session) as run:
                game = run.game()
                _, overlays, _ = run.quib(args)
                time.sleep(STARTED)
                times, missed = follow_times(driver, game, overlays, options.moves, still, jitter)
            period = timer_period(args, 0 if still is None else still)
            ms = [t * 1000 for t in times] or [float("nan")]
            print(f"{mode:<28} {label:<16} {period:4d} ms {percentile(ms, 50):7.1f} {percentile(ms, 90):7.1f} "
                  f"{max(ms):7.1f} {missed:6d}", flush=True)


# ------------------------------------------------------------------ startup --

def edit_boxes_window_exe():
    return quibtest.win_build_dir() / "bench" / "overlay" / "edit-boxes-window.exe"


def bench_startup(driver, session, options):
    d = driver
    programs = (("game-window.exe", quibtest.game_window_exe(), "KORVAL"),
                ("edit-boxes-window.exe", edit_boxes_window_exe(), "QuibEditBoxes"),
                ("quib.exe", quibtest.quib_exe(), quibtest.QuibMain.WINDOW_CLASS))

    def one_start(program, window_class):
        pid, hwnd, seconds = d.start_timed(program, window_class)
        if not hwnd:
            d.kill(pid)
            raise RuntimeError(f"{program} showed no {window_class} window in 10 s")
        d.post(hwnd, quibtest.WM_CLOSE)
        if d.wait(pid, 5) is None:
            d.kill(pid)
        return seconds * 1000

    for _, program, window_class in programs:
        one_start(program, window_class)  # the first start brings the files into the page cache
    times = {name: [] for name, _, _ in programs}
    for i in range(options.starts):
        # Interleaved, in turn forwards and backwards.
        for name, program, window_class in (programs if i % 2 == 0 else programs[::-1]):
            times[name].append(one_start(program, window_class))
    print(f"Start-up: from the start request to a visible main window, timed inside the test driver, "
          f"{options.starts} starts each, interleaved, in ms.")
    header = f"{'program':<22} {'median':>7} {'min':>7} {'p25':>7} {'p75':>7} {'max':>7} {'ratio':>6}"
    print(header)
    print("-" * len(header))
    game = statistics.median(times["game-window.exe"])
    for name, values in times.items():
        print(f"{name:<22} {statistics.median(values):7.1f} {min(values):7.1f} {percentile(values, 25):7.1f} "
              f"{percentile(values, 75):7.1f} {max(values):7.1f} {statistics.median(values) / game:6.2f}")
    print("ratio: the median over game-window.exe's. edit-boxes-window.exe is the floor: only the edit boxes "
          "of quib.exe's main window, empty, made as quib.exe makes them.")
    print(f"quib.exe size: {quibtest.quib_exe().stat().st_size} bytes")
    requests = {name: requests_until_visible(session, program) for name, program, _ in programs}
    print("Wineserver requests from the start to the main window turning visible:",
          ", ".join(f"{name} {count} ({count / requests['game-window.exe']:.2f})" for name, count in requests.items()))


# The reply that shows a top-level window's new style: neither child nor
# popup, and visible.
STYLE_REPLY = re.compile(r"^([0-9a-f]{4}): set_window_pos\(\) = 0 \{ new_style=([0-9a-f]{8})")
REQUEST = re.compile(r"^([0-9a-f]{4}): [a-z_]+\( ")
FIRST_THREAD = re.compile(r"^([0-9a-f]{4}): init_first_thread\(")
WS_CHILD, WS_POPUP, WS_VISIBLE = 0x40000000, 0x80000000, 0x10000000


def requests_until_visible(session, program):
    """Requests of the program's first thread to a private wineserver, traced,
    from its first until the reply that makes its main window visible."""
    server = session.values["WINESERVER"]
    with tempfile.TemporaryDirectory(prefix="quib-requests-") as scratch:
        prefix = Path(scratch) / "prefix"
        shutil.copytree(session.values["WINEPREFIX"], prefix, symlinks=True)
        env = dict(session.env, WINEPREFIX=str(prefix))
        trace_path = Path(scratch) / "trace"
        with open(trace_path, "wb") as trace:
            traced = subprocess.Popen([server, "-f", "-d1", "-p"], stdout=trace, stderr=trace, env=env)
        try:
            counts = []
            for _ in range(2):  # the first start boots the copied prefix's services
                start = trace_path.stat().st_size
                started = subprocess.Popen([session.wine, quibtest.wine_path(program)], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(5 * STARTED)
                started.kill()
                started.wait()
                with open(trace_path, "rb") as trace:
                    trace.seek(start)
                    counts.append(count_until_visible(trace.read().decode("utf-8", "replace")))
        finally:
            subprocess.run([server, "-k"], env=env, check=False)
            traced.wait(timeout=30)
    return counts[-1]


def count_until_visible(trace):
    thread, count = None, 0
    for line in trace.splitlines():
        if thread is None:
            first = FIRST_THREAD.match(line)
            if first:
                thread = first.group(1)
            continue
        if REQUEST.match(line) and line.startswith(thread):
            count += 1
        reply = STYLE_REPLY.match(line)
        if reply and reply.group(1) == thread:
            style = int(reply.group(2), 16)
            if style & WS_VISIBLE and not style & (WS_CHILD | WS_POPUP):
                return count + 1  # with the first thread's own init request
    return None


# ------------------------------------------------------------------ topmost --

def overlays_above(session, driver, game, overlays):
    """Whether every overlay's X window is stacked above the game's."""
    order = session.x_stacking()
    game_x = driver.info(game)["xwin"]
    if game_x not in order:
        return False
    return all(order.index(driver.info(hwnd)["xwin"]) > order.index(game_x) for hwnd in overlays.values())


def measure_topmost(driver, session, args, creations, hold):
    d = driver
    with Run(driver, session) as run:
        _, overlays, _ = run.quib(args)
        time.sleep(STARTED)
        d.topmost_sampler_start(*overlays.values())
        above = below = 0
        t0 = time.monotonic()
        try:
            for _ in range(creations):
                pid, game = run.start(quibtest.game_window_exe(), "KORVAL")
                time.sleep(hold)
                if overlays_above(session, d, game, overlays):
                    above += 1
                else:
                    # Perhaps caught in the middle of a raise.
                    deadline = time.monotonic() + LATE_STACKING
                    while not overlays_above(session, d, game, overlays):
                        if time.monotonic() > deadline:
                            below += 1
                            break
                        time.sleep(0.01)
                d.close_window(game)
                if d.wait(pid, 5) is None:
                    d.kill(pid)
                run.started.remove(pid)
        finally:
            sampled = d.topmost_sampler_stop()
        sampled["elapsed"] = time.monotonic() - t0
    sampled["above"], sampled["below"] = above, below
    return sampled


def bench_topmost(driver, session, options):
    print(f"Topmost: {options.creations} creations of the game window a line, each kept {options.hold:g} s; "
          f"a driver thread samples, sleeping 1 ms between samples, whether any shown overlay lacks "
          f"WS_EX_TOPMOST.")
    header = (f"{'raising':<20} {'samples':>8} {'a second':>8} {'lacking':>8} {'episodes':>8} {'longest':>8} "
              f"{'max gap':>9} {'above':>7} {'below':>7}")
    print(header)
    print("-" * len(header))
    for label, args in (("through the band", ["--restack-through-band"]),
                        ("HWND_TOPMOST only", ["--raise-topmost-only"])):
        r = measure_topmost(driver, session, args, options.creations, options.hold)
        print(f"{label:<20} {r['samples']:8d} {r['samples'] / r['elapsed']:8.0f} {r['lacking']:8d} {r['episodes']:8d} "
              f"{r['longest']:8d} {r['maxgap_us'] / 1000:6.1f} ms {r['above']:7d} {r['below']:7d}", flush=True)
    print(f"a second: samples a second; lacking: samples with a shown overlay outside the topmost band; episodes: "
          f"runs of such samples; longest: the longest run in samples; max gap: the longest time between two "
          f"samples. above: creations after whose hold all four overlays were above the game in the X stacking "
          f"order; below: creations after which some overlay was still under the game {LATE_STACKING:g} s later.")


# ---------------------------------------------------------------------- gdi --

def own_gdi_objects(driver, counters):
    counts = {name: driver.send(counters, COUNTERS_MESSAGE, 0x100 + kind) for name, kind in GDI_TYPES.items()}
    return driver.send(counters, COUNTERS_MESSAGE, 2), counts


def counted_while_open(driver, pid, main, button, window_class, counters):
    """Opens a window by a button of the main window, counts, closes it."""
    d = driver
    d.post(d.item(main, button), BM_CLICK)
    window = quibtest.wait_until(lambda: [w["hwnd"] for w in d.windows(window_class, "", pid) if w["visible"]],
                                 timeout=10, message=f"a {window_class} window shown")[0]
    time.sleep(STARTED)
    counted = own_gdi_objects(d, counters)
    d.post(window, quibtest.WM_CLOSE)
    quibtest.wait_until(lambda: not any(w["visible"] for w in d.windows(window_class, "", pid)), timeout=10,
                        message=f"the {window_class} window closed")
    return counted


def bench_gdi(driver, session, options):
    d = driver
    with Run(driver, session) as run:
        run.game()
        pid, _, counters = run.quib([])
        main = d.windows(quibtest.QuibMain.WINDOW_CLASS, "", pid)[0]["hwnd"]
        time.sleep(STARTED)
        lines = [("after start-up", own_gdi_objects(d, counters)),
                 ("options dialog open", counted_while_open(d, pid, main, quibtest.QuibMain.COMMAND1, "QuibOptions",
                                                            counters)),
                 ("About box open", counted_while_open(d, pid, main, quibtest.QuibMain.COMMAND2, "QuibAbout",
                                                       counters))]
        time.sleep(STARTED)
        lines.append(("both closed again", own_gdi_objects(d, counters)))
    print("GDI objects Quib's own code holds (made through gdi32, not yet deleted), with the stand-in game window "
          "shown; the goal: at most 3 beyond the main window's font.")
    header = f"{'when':<22} {'all':>4} " + " ".join(f"{name:>7}" for name in GDI_TYPES)
    print(header)
    print("-" * len(header))
    for when, (total, counts) in lines:
        print(f"{when:<22} {total:4d} " + " ".join(f"{counts[name]:7d}" for name in GDI_TYPES))


# --------------------------------------------------------------- activation --

AFTER_SWITCH = 0.4  # the second raise comes 100 ms after the last request


def measure_activation(driver, session, args, switches):
    """Overlay window-system calls per activation switch, and how many
    switches really changed the foreground window."""
    d = driver
    with Run(driver, session) as run:
        game = run.game()
        pid, overlays, counters = run.quib(args)
        main = d.windows(quibtest.QuibMain.WINDOW_CLASS, "", pid)[0]["hwnd"]
        button = d.item(main, quibtest.QuibMain.COMMAND1)
        d.set_focus(button)
        time.sleep(STARTED)
        calls0 = d.send(counters, COUNTERS_MESSAGE, 0)
        switched = 0
        for i in range(switches):
            target, root = (game, game) if i % 2 == 0 else (button, main)
            d.set_focus(target)
            try:
                quibtest.wait_until(lambda: d.foreground() == root, timeout=2, message="the foreground switched")
                switched += 1
            except AssertionError:
                pass
            time.sleep(AFTER_SWITCH)
        calls = d.send(counters, COUNTERS_MESSAGE, 0) - calls0
        shown = sum(d.info(hwnd)["window"]["visible"] for hwnd in overlays.values())
    return calls / switches, shown, switched


def bench_activation(driver, session, options):
    n = options.switches
    print(f"Activation: the keyboard focus moved {n} times between the stand-in game window and Quib's main window, "
          f"{AFTER_SWITCH:g} s apart; the overlays' window-system calls per switch (a raise: one SetWindowPos for "
          f"each shown overlay; the second raise 100 ms after the last request included).")
    header = f"{'build':<34} {'calls/switch':>12} {'raises/switch':>13} {'switched':>9}"
    print(header)
    print("-" * len(header))
    for label, args in (("this build", []), ("old: each overlay asks for a raise", ["--raise-for-each-overlay"])):
        calls, shown, switched = measure_activation(driver, session, args, n)
        print(f"{label:<34} {calls:12.2f} {calls / shown if shown else 0:13.2f} {switched:>4d}/{n:<4d}", flush=True)


BENCHES = {"cpu": bench_cpu, "latency": bench_latency, "startup": bench_startup, "topmost": bench_topmost,
           "gdi": bench_gdi, "activation": bench_activation}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bench", choices=[*BENCHES, "all"])
    parser.add_argument("--seconds", type=float, default=30.0, help="cpu: seconds a line (30)")
    parser.add_argument("--rounds", type=int, default=3, help="cpu: turns the builds take in each line (3)")
    parser.add_argument("--moves", type=int, default=200, help="latency: moves a line (200)")
    parser.add_argument("--still", type=float, default=0.6, help="latency: stillness before an isolated move (0.6)")
    parser.add_argument("--starts", type=int, default=20, help="startup: starts of each program (20)")
    parser.add_argument("--creations", type=int, default=300, help="topmost: game windows created a line (300)")
    parser.add_argument("--hold", type=float, default=0.2, help="topmost: seconds each game window is kept (0.2)")
    parser.add_argument("--switches", type=int, default=40, help="activation: focus switches a line (40)")
    options = parser.parse_args()

    session = quibtest.Session.get()
    driver = quibtest.Driver(session)
    try:
        for name, bench in BENCHES.items():
            if options.bench in (name, "all"):
                bench(driver, session, options)
                print(flush=True)
    finally:
        driver.close()


if __name__ == "__main__":
    main()
