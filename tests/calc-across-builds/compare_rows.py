#!/usr/bin/env python3
"""The Windows quib-calc.exe, run under Wine, against the native quib-calc:
every row of every generated case must come out byte for byte alike.

    compare_rows.py [--wine WINE] [--probe WIN_PARSE_PROBE NATIVE_PARSE_PROBE]
                    [--measure WIN_MEASURE_PROBE NATIVE_MEASURE_PROBE]
                    WIN_QUIB_CALC_EXE NATIVE_QUIB_CALC STATE_DIR

The cases are typical box texts, odd texts, and numbers that put rows at or
next to a half of a hundredth, where the two programs' number formatting
and arithmetic would first part. The script starts its own Wine session in
STATE_DIR and stops it again; with --wine it runs the programs with that
Wine command instead (they need no display), for example the private
32-bit Wine of scripts/i686-wine.sh.

With --probe the two builds' parse-probe programs also read every box text
of the cases and several thousand harder number texts (above 2^64, with 20
and more digits, halfway between two doubles, near the ends of the double
range): the parsed doubles must agree bit for bit, which the rows, rounded
to hundredths, would not show.

With --measure the two builds' measure-probe programs print the wind angle
the protractor measures at every spot on and around it, and checksums of
the overlay pictures: both go through the C runtime's atan, sin and cos,
which differ between runtimes in the last bit now and then.
"""
import argparse
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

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


def hard_numbers():
    """Number texts where a conversion with too little precision, or done
    twice, first reads a different double."""
    rng = random.Random(20261213)
    texts = ["59029581035883810e4", "2.2250738585072011e-308", "4.9406564584124654e-324",
             "2.4703282292062328e-324", "1.7976931348623158e308", "1.7976931348623159e308", "9007199254740993",
             "1.00000000000000011102230246251565404236316680908203125", "&H1FFFFFFFFFFFFF1", "&O7777777777777777777"]
    for _ in range(40000):  # 17 to 20 digits above 2^64 (1.8e19), up to about 2^80
        digits = rng.randint(17, 20)
        mantissa = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
        texts.append(f"{mantissa}e{rng.randint(19, 24) - digits}")
    for _ in range(4000):  # 20 to 40 digits anywhere in the range
        digits = rng.randint(20, 40)
        mantissa = "".join(rng.choice("0123456789") for _ in range(digits))
        point = rng.randint(1, digits)
        texts.append(f"{mantissa[:point]}.{mantissa[point:]}e{rng.randint(-330, 310)}")
    for _ in range(2000):  # halfway between two doubles, exactly and with 17 digits
        x = rng.uniform(1, 2) * 2.0 ** rng.randint(-1070, 1020)
        texts.append(halfway_above(x))
        texts.append(f"{x:.17g}")
    for _ in range(1000):  # long hexadecimal numbers
        texts.append("&H" + "".join(rng.choice("0123456789ABCDEF") for _ in range(rng.randint(14, 40))))
    return texts


def halfway_above(x):
    """The exact decimal text of the point halfway between x and the next double up."""
    half = (Fraction(x) + Fraction(math.nextafter(x, math.inf))) / 2
    k = half.denominator.bit_length() - 1  # half = n / 2^k = n * 5^k / 10^k
    return f"{half.numerator * 5 ** k}e-{k}" if k else str(half.numerator)


def session_env(state):
    text = subprocess.run(["bash", SESSION, "env", state], check=True, capture_output=True, text=True).stdout
    env = dict(os.environ)
    for line in text.splitlines():
        name, _, value = line.removeprefix("export ").partition("=")
        env[name] = value.strip("'\"")
    return env


def compare(name, expected, got, inputs, count, returncode, what):
    """Prints how the lines differ; returns the number of failures."""
    expected = expected.split(b"\n")
    got = got.split(b"\n")
    if returncode != 0 or len(got) != len(expected) or len(expected) != count + 1:
        print(f"{name}: exit {returncode}, {len(got) - 1} lines from Wine, {len(expected) - 1} native, "
              f"{count} {what}", file=sys.stderr)
        return 1
    differing = [k for k in range(count) if got[k] != expected[k]]
    for k in differing[:5]:
        print(f"{name}: {what[:-1]} {inputs[k]!r}\n  Wine:   {got[k]!r}\n  native: {expected[k]!r}", file=sys.stderr)
    print(f"{name}: {count} {what}, {len(differing)} differ")
    return len(differing)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--wine", help="run the Windows programs with this Wine, without a session")
    parser.add_argument("--probe", nargs=2, metavar=("WIN_PARSE_PROBE", "NATIVE_PARSE_PROBE"))
    parser.add_argument("--measure", nargs=2, metavar=("WIN_MEASURE_PROBE", "NATIVE_MEASURE_PROBE"))
    parser.add_argument("win_calc")
    parser.add_argument("native_calc")
    parser.add_argument("state")
    args = parser.parse_args()
    data, count = cases()
    inputs = data.split(b"\n")
    if args.wine:
        env, wine = dict(os.environ), args.wine
    else:
        subprocess.run(["bash", SESSION, "start", args.state], check=True)
    failures = 0
    try:
        if not args.wine:
            env = session_env(args.state)
            wine = env["WINE"]
        for options in OPTION_SETS:
            native = subprocess.run([args.native_calc, *options, "--batch"], input=data, capture_output=True,
                                    check=True)
            windows = subprocess.run([wine, args.win_calc, *options, "--batch"], input=data, capture_output=True,
                                     env=env, timeout=600)
            failures += compare(" ".join(options) or "defaults", native.stdout, windows.stdout, inputs, count,
                                windows.returncode, "cases")
        if args.probe:
            texts = sorted(set(data.decode("utf-8").replace("\n", "\t").split("\t")) - {""}) + hard_numbers()
            text_data = "".join(t + "\n" for t in texts).encode("utf-8")
            win_probe, native_probe = args.probe
            native = subprocess.run([native_probe], input=text_data, capture_output=True, check=True)
            windows = subprocess.run([wine, win_probe], input=text_data, capture_output=True, env=env, timeout=600)
            failures += compare("parse", native.stdout, windows.stdout, text_data.split(b"\n"), len(texts),
                                windows.returncode, "texts")
        if args.measure:
            win_probe, native_probe = args.measure
            native = subprocess.run([native_probe], capture_output=True, check=True)
            windows = subprocess.run([wine, win_probe], capture_output=True, env=env, timeout=600)
            lines = native.stdout.count(b"\n")
            failures += compare("measure", native.stdout, windows.stdout, native.stdout.split(b"\n"), lines,
                                windows.returncode, "lines")
    finally:
        if not args.wine:
            subprocess.run(["bash", SESSION, "stop", args.state], check=False)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
