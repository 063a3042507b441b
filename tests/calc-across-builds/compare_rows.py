#!/usr/bin/env python3
"""The Windows quib-calc.exe, run under Wine, against the native quib-calc:
every row of every generated case must come out byte for byte alike.

    compare_rows.py WIN_QUIB_CALC_EXE NATIVE_QUIB_CALC STATE_DIR

The cases are typical box texts, odd texts, and numbers that put rows at or
next to a half of a hundredth, where the two programs' number formatting
and arithmetic would first part. The script starts its own Wine session in
STATE_DIR and stops it again.
"""
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SESSION = os.path.join(ROOT, "scripts", "wine-session.sh")

# Each option set is one batch run over all cases.
OPTION_SETS = [[], ["--toma", "1", "--bs", "2", "--angle", "2"], ["--toma", "2"]]


def number(rng):
    """A box text as a player types it, now and then something odder."""
    kind = rng.randrange(10)
    if kind < 4:
        return str(rng.randint(-60, 520))
    if kind < 7:
        return f"{rng.uniform(-60, 520):.{rng.randint(1, 3)}f}"
    if kind == 7:
        return repr(rng.uniform(-60, 520))  # 17 significant digits
    return rng.choice(["", "-", ".", "1e2", "2.5D1", "&H1F", " 1 2 ", "abc", "-0", "0.0",
                       "\uff11\uff12\uff10", "\u221212", "1.005", "2.675", "99999", "1e400"])


def typical(rng):
    return [number(rng) for _ in range(7)]


def significant(x):
    """x typed with 15 significant digits."""
    return f"{x:.15g}"


def half_edges(rng):
    """Inputs that put a row on or beside a half of a hundredth: with no wind,
    no height and full ground the 1W spike power is Distance / Pmax * 10, and
    with the distance 20 under Pmax the 2W tomahawk correction of formula 1
    is the slope itself."""
    pmax = rng.choice([rng.randint(20, 500), round(rng.uniform(20, 500), rng.randint(1, 4))])
    hundredths = rng.randint(1, min(1500, int(500_000 / pmax) - 1))
    distance = pmax * (hundredths + 0.5) / 1000
    text = significant(distance)
    if rng.random() < 0.3:  # the typed neighbour in the last digit
        text = significant(distance * (1 + rng.choice([-1, 1]) * 1e-14))
    slope = f"{rng.randint(-999, 999) / 100 + rng.choice([0.005, -0.005]):.3f}"
    angle = str(rng.randint(0, 90))
    return [text, "0", "0", angle, "100", slope, significant(pmax)]


def slope_halves(rng):
    pmax = rng.randint(40, 500)
    slope = f"{rng.randint(-999, 999) / 100 + 0.005:.3f}"
    wind = rng.choice(["0", str(rng.randint(-18, 18))])
    return [str(pmax - 20), "0", wind, str(rng.randint(0, 90)), "100", slope, str(pmax)]


def cases():
    rng = random.Random(20261212)
    lines = []
    for _ in range(5000):
        lines.append(typical(rng))
    for _ in range(4000):
        lines.append(half_edges(rng))
    for _ in range(1500):
        lines.append(slope_halves(rng))
    return "".join("\t".join(texts) + "\n" for texts in lines).encode("utf-8"), len(lines)


def session_env(state):
    text = subprocess.run(["bash", SESSION, "env", state], check=True, capture_output=True, text=True).stdout
    env = dict(os.environ)
    for line in text.splitlines():
        name, _, value = line.removeprefix("export ").partition("=")
        env[name] = value.strip("'\"")
    return env


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    win_calc, native_calc, state = sys.argv[1:]
    data, count = cases()
    subprocess.run(["bash", SESSION, "start", state], check=True)
    failures = 0
    try:
        env = session_env(state)
        for options in OPTION_SETS:
            native = subprocess.run([native_calc, *options, "--batch"], input=data, capture_output=True, check=True)
            windows = subprocess.run([env["WINE"], win_calc, *options, "--batch"], input=data, capture_output=True,
                                     env=env, timeout=300)
            expected = native.stdout.split(b"\n")
            got = windows.stdout.split(b"\n")
            if windows.returncode != 0 or len(got) != len(expected) or len(expected) != count + 1:
                print(f"{' '.join(options) or 'defaults'}: exit {windows.returncode}, {len(got) - 1} lines "
                      f"from Wine, {len(expected) - 1} native, {count} cases", file=sys.stderr)
                failures += 1
                continue
            inputs = data.split(b"\n")
            differing = [k for k in range(count) if got[k] != expected[k]]
            for k in differing[:5]:
                print(f"{' '.join(options) or 'defaults'}: case {inputs[k]!r}\n  Wine:   {got[k]!r}\n"
                      f"  native: {expected[k]!r}", file=sys.stderr)
            failures += len(differing)
            print(f"{' '.join(options) or 'defaults'}: {count} cases, {len(differing)} differ")
    finally:
        subprocess.run(["bash", SESSION, "stop", state], check=False)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
