#!/usr/bin/env python3
"""Measures how titans wade through a wrecked city.

    tools/titans/rubble.py [--set KEY=VALUE ...] [--maps 1 2 3] [--kinds N] [--names A,B]
                           [--seconds 30] [--jobs N] [--standing] [--drops N] [--whole] [--each]

Each run loads a map, drops three atom bombs on it and lets the wreck settle, drops a titan on one
side of the wreck and walks it through to the other for up to 30 s, following its head every
0.5 s. The walk ends once the head has got as far past the wreck as it was dropped before it (120
units on), as what stands beyond, a house or the end of the map, would stop any titan; `--whole`
follows it for the whole 30 s all the same. On map 3 it walks the land beyond the harbour, as
water would short-circuit it: a walk that gets to the harbour's edge ends there, and one whose
titan was knocked into the harbour before it set off is not counted. It gives the median speed
(to where the walk ended), the stalls (2 s in which the head went on less than 1 unit; a stall and the next are at
least 2 s apart) and the falls (the head turned past 70 degrees). Each map is walked by every kind
(`--kinds` takes fewer, in the order of startstop.py, and `--names` only the kinds named, each
walked as in the whole survey), toward the middle from the left or the right by turns; `--each`
gives the figures of each kind as well.
`--standing` walks them into the city as it stands, with no bombs. `--drops N` walks each kind on
each map N times rather than once: by turns the other way, and every second one dropped 4 nearer
the wreck than the one before (the first is the whole survey's walk).

`--set` changes the shared skeleton for these runs only, as in walk.py. It needs a built tree.
"""
import argparse, os, statistics, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startstop import KINDS  # noqa: E402
from survey import play  # noqa: E402
from walk import empty_map_assets  # noqa: E402

# Per map: where the bombs fall, and where a titan walking right or left is dropped.
LAYOUT = {1: ((-30, 0, 30), -55, 65), 2: ((-30, 0, 30), -55, 65), 3: ((160, 190, 220), 135, 255)}
# Where the land that the walks keep to ends, on the left: map 3's harbour.
EDGE = {3: 115}
SAMPLE = 0.5


def run(assets, map_number, kind, seconds, standing=False, drop=0, whole=False):
    skill, name = KINDS[kind]
    way = 1 if (kind + drop) % 2 == 0 else -1
    bombs, right, left = LAYOUT[map_number]
    at = (right if way > 0 else left) + way * 4 * (drop // 2)
    lines = ["wait 5", f"load {map_number}"]
    for x in () if standing else bombs:
        lines += [f"look {x}", "skill AtomBomb", f"tap {x} 0", "wait 2"]
    lines += ["wait 4", f"skill {skill}", f"look {at}", f"tap {at} 0", "wait 8",
              f"stick MoveJoystick {way} 0"]
    lines += [f"find {name}", f"wait {SAMPLE}"] * int(seconds / SAMPLE + 1)
    heads = [f[0] for f in play(assets, lines, map_number * 100 + kind + 1000 * drop) if f]
    if len(heads) < int(seconds / SAMPLE + 1):
        return None
    if map_number in EDGE:
        ashore = next((i for i, h in enumerate(heads) if h["x"] < EDGE[map_number]), len(heads))
        if ashore < 2:
            return None
        heads = heads[:ashore]
    xs = [h["x"] * way for h in heads]
    if not whole:
        far = (left if way > 0 else right) * way
        xs = xs[:next((i + 1 for i, x in enumerate(xs) if x >= far), len(xs))]
        heads = heads[:len(xs)]
    window, stalls, i = int(2 / SAMPLE), 0, 0
    while i + window < len(xs):
        if xs[i + window] - xs[i] < 1:
            stalls += 1
            i += window
        else:
            i += 1
    return {"kind": name, "speed": (xs[-1] - xs[0]) / (SAMPLE * (len(xs) - 1)), "stalls": stalls,
            "fell": any(abs(h["angle"]) > 70 for h in heads)}


def measure(assets, maps, kinds, seconds, pool, standing=False, drops=1, whole=False):
    """`kinds`: how many of them, or which, by their places in KINDS."""
    runs = [(m, k, d) for m in maps for k in (range(kinds) if isinstance(kinds, int) else kinds)
            for d in range(drops)]
    walks = [w for w in pool.map(
        lambda r: run(assets, r[0], r[1], seconds, standing, r[2], whole), runs) if w]
    return figures(walks)


def figures(walks):
    return {"walks": len(walks), "median": statistics.median(w["speed"] for w in walks),
            "slowest": min(w["speed"] for w in walks),
            "stalls": sum(w["stalls"] for w in walks), "falls": sum(w["fell"] for w in walks),
            "each": walks}


def describe(f):
    return (f"rubble: {f['walks']} walks; median speed {f['median']:.2f} a second (slowest "
            f"{f['slowest']:.2f}); {f['stalls']} stalls of 2 s; {f['falls']} falls")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--maps", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--kinds", type=int, default=len(KINDS))
    parser.add_argument("--names", help="object names of the kinds, comma-separated")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--standing", action="store_true", help="into the city as it stands")
    parser.add_argument("--drops", type=int, default=1, help="walks of each kind on each map")
    parser.add_argument("--each", action="store_true", help="the figures of each kind as well")
    parser.add_argument("--whole", action="store_true", help="follow every walk for all its time")
    args = parser.parse_args()
    kinds = args.kinds
    if args.names:
        names = [name for _, name in KINDS]
        kinds = [names.index(n) for n in args.names.split(",")]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        assets = empty_map_assets(folder, args.set)
        found = measure(assets, args.maps, kinds, args.seconds, pool, args.standing, args.drops,
                        args.whole)
        if args.each:
            for _, name in KINDS:
                if any(w["kind"] == name for w in found["each"]):
                    print(f"{name:>18} {describe(figures([w for w in found['each'] if w['kind'] == name]))}")
        print(describe(found))


if __name__ == "__main__":
    main()
