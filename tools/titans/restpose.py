#!/usr/bin/env python3
"""Shows how a titan stands when a push of the move stick the same way comes, and how it goes on.

    tools/titans/restpose.py [--set KEY=VALUE ...] [--seeds 40] [--jobs N]

It plays the pushes of startstop.py and prints, for each push the same way as the walk before,
worst first: how far the head went back and how far on within 2 s, where each foot stood against
the head, the head's height and the lean of the hips and of the head at the moment of the push
(the pushed way counts as ahead, and as a positive lean). It needs a built tree.
"""
import argparse, os, random, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startstop import KINDS, SAMPLE, plan  # noqa: E402
from survey import play  # noqa: E402
from walk import empty_map_assets  # noqa: E402


def run(assets, seed, pushes=10):
    skill, name = KINDS[seed % len(KINDS)]
    at = random.Random(-seed).uniform(-20, 20)
    lines = ["wait 1", "load 9", f"look {at}", f"skill {skill}", f"tap {at:.1f} 0", "wait 8"]
    pose = [f"find {name}", "find Foot1", "find Foot2", "find Low_Body"]
    steps = plan(seed, pushes)
    for way, push, rest in steps:
        lines += pose + [f"stick MoveJoystick {way} 0"]
        lines += ([f"wait {SAMPLE}"] + pose) * int(round(push / SAMPLE))
        lines += ["stick MoveJoystick 0 0", f"wait {rest}"]
    found, i, last, out = play(assets, lines, seed), 0, 1, []
    for way, push, _ in steps:
        rows = []
        for _ in range(int(round(push / SAMPLE)) + 1):
            head, foot1, foot2, hips = (f[0] for f in found[i:i + 4])
            rows.append((head, foot1["x"], foot2["x"], hips["angle"]))
            i += 4
        head = rows[0][0]
        moved = [(r[0]["x"] - head["x"]) * way for r in rows]
        if way == last:
            out.append((seed, name, -min(moved), max(moved[:int(2 / SAMPLE) + 1]),
                        (rows[0][1] - head["x"]) * way, (rows[0][2] - head["x"]) * way,
                        head["y"], -rows[0][3] * way, -head["angle"] * way))
        last = way
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        assets = empty_map_assets(folder, args.set)
        pushes = [p for r in pool.map(lambda s: run(assets, s), range(1, args.seeds + 1)) for p in r]
    for p in sorted(pushes, key=lambda p: -p[2]):
        print("seed %2d %-18s back %5.1f on %5.1f | foot1 %+6.1f foot2 %+6.1f head at %5.2f, "
              "leaning: hips %+6.1f head %+6.1f" % p)


if __name__ == "__main__":
    main()
