#!/usr/bin/env python3
"""Measures how a titan walks on from a stop, over many pushes of the move stick.

    tools/titans/startstop.py [--set KEY=VALUE ...] [--seeds 40] [--pushes 10] [--jobs N]
                              [--kinds ClockMan,TitanPC]

On the empty flat map, each seed drops one kind (all sixteen in turn) and gives it random pushes of
2 to 4 s, each way at random, with rests of 1 to 3 s between them. For each push it follows the
head every 0.1 s from the moment the stick is pushed, and counts, apart for the pushes the same way
as the walk before and those the other way:

- back: the head went more than 2 units against the push at some moment;
- late: the head was not yet on the pushed side of where it started 0.5 s after the push;
- short: the head had not covered 3 units the pushed way within 2 s.

`--set` changes the shared skeleton for these runs only, as in walk.py. `--kinds` names the titans'
objects that take the seeds in turn instead of all sixteen. It needs a built tree.
"""
import argparse, json, os, random, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from survey import chosen_kinds, play  # noqa: E402
from walk import empty_map_assets  # noqa: E402

# Skill, and the name of the titan's object.
KINDS = [("ClockMan", "ClockMan"), ("TitanSpeakerMan", "SpeakerMan"),
         ("DestroyedTitansDuo", "DestroyedTitansDuo"), ("AstroGToilet", "AstroGToilet"),
         ("TitanCameraMan", "CameraMan"), ("TitanDrillMan", "DrillMan"), ("TitanTVMan", "TiviMan"),
         ("TVWomen", "TiviWomen"), ("Wukong", "Wukong"), ("TitanPC", "TitanPC"),
         ("TitanSonar", "SonaMan"), ("ErlangShen", "ErlangShen"),
         ("MostlySirenTitan", "MostlySirenTitan"), ("TitanAlien", "TitanAlien"),
         ("ToiletEmperor", "ToiletEmperor"), ("TitanRadio", "TitanRadio")]
SAMPLE = 0.1


def plan(seed, pushes):
    chance = random.Random(seed)
    return [(chance.choice((1, -1)), round(chance.uniform(2, 4), 1), round(chance.uniform(1, 3), 1))
            for _ in range(pushes)]


def run(assets, seed, pushes, kinds=KINDS):
    """Per push: the way, whether the titan last walked that way, and the head's track from it."""
    skill, name = kinds[seed % len(kinds)]
    at = random.Random(-seed).uniform(-20, 20)
    lines = ["wait 1", "load 9", f"look {at}", f"skill {skill}", f"tap {at:.1f} 0", "wait 8"]
    steps = plan(seed, pushes)
    for way, push, rest in steps:
        lines += [f"find {name}", f"stick MoveJoystick {way} 0"]
        lines += [f"wait {SAMPLE}", f"find {name}"] * int(round(push / SAMPLE))
        lines += ["stick MoveJoystick 0 0", f"wait {rest}"]
    found = play(assets, lines, seed)
    results, i, last = [], 0, 1  # it lands facing right
    for way, push, _ in steps:
        n = int(round(push / SAMPLE)) + 1
        track = [f[0]["x"] for f in found[i:i + n] if f]
        i += n
        if len(track) < n:
            break
        moved = [(x - track[0]) * way for x in track]
        results.append({"same": way == last, "back": -min(moved) > 2,
                        "late": moved[int(0.5 / SAMPLE)] <= 0,
                        "short": max(moved[:int(2 / SAMPLE) + 1]) <= 3, "name": name})
        last = way
    return results


def measure(assets, seeds, pushes, pool, kinds=KINDS):
    pushed = [p for r in pool.map(lambda s: run(assets, s, pushes, kinds), range(1, seeds + 1))
              for p in r]
    figures = {}
    for label, group in (("same", [p for p in pushed if p["same"]]),
                         ("other", [p for p in pushed if not p["same"]])):
        figures[label] = {k: sum(p[k] for p in group) for k in ("back", "late", "short")}
        figures[label]["of"] = len(group)
    return figures


def describe(figures):
    return "; ".join(f"{label} way: {f['of']} pushes, {f['back']} back more than 2, {f['late']} not "
                     f"on their way at 0.5 s, {f['short']} under 3 in 2 s"
                     for label, f in figures.items())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--pushes", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--kinds", help="object names, comma-separated")
    args = parser.parse_args()
    kinds = chosen_kinds(args.kinds.split(",")) if args.kinds else KINDS
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        assets = empty_map_assets(folder, args.set)
        print("start-stop: " + describe(measure(assets, args.seeds, args.pushes, pool, kinds)))


if __name__ == "__main__":
    main()
