#!/usr/bin/env python3
"""Measures the shared skeleton's walk over many runs, since a single run of it proves little.

    tools/titans/survey.py [--set KEY=VALUE ...] [--plans 30] [--seeds 6] [--jobs N] [--only flat|craters]
                           [--kinds ClockMan,TitanPC]

The walk is chaotic: any change sends a titan into a slightly different stride, so one walk, or
one test, passes or fails by luck. This plays many and counts:

- flat: six kinds, dropped at three places, each given random plans of four walks (3 to 5.4 s,
  turning or not) with a stop of 6, 9 or 12 s after each. It counts the walks whose hips lean past
  18 degrees at some moment, gives the median speed, and counts the stops of 12 s after which the
  titan is not at rest: both feet moved more than 1.5 (it walked on), one landed 16 or more further
  on, or a foot still moved more than 0.5 in the last 4 s.
- craters: one, two, three and four bomb craters side by side, each walked out of both ways by a
  fresh titan dropped at three places, after a stop in the pit at three moments, and across from
  one rim to the other, for each seed: how many runs get the head 15 past the middle within 9 s,
  and how many of the rest do once the player steps back for a second and tries again.

`--set` changes the skeleton for these runs only, as in walk.py. `--kinds` names the titans' objects
to play instead (any of the sixteen): the flat walks are played by each of them, and the craters by
each in turn, one a seed, where ClockMan plays them all otherwise. It needs a built tree.
"""
import argparse, json, os, random, statistics, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walk import ROOT, empty_map_assets  # noqa: E402

# A copy of the built player can be named instead, so that a long run goes on while the tree builds.
PLAYER = os.environ.get("QUENLOR_PLAY", os.path.join(ROOT, "build", "quenlor-play"))
# Skill, and the name of the titan's object. Their builds differ in weapon and sprite only.
KINDS = [("ClockMan", "ClockMan"), ("TitanCameraMan", "CameraMan"), ("TitanRadio", "TitanRadio"),
         ("Wukong", "Wukong"), ("TitanPC", "TitanPC"), ("TVWomen", "TiviWomen")]
DROPS = (0, 6, -9)
CRATERS = {"one": (0,), "two": (-8, 8), "three": (-6, 0, 6), "four": (-9, -3, 3, 9)}


def play(assets, lines, seed=1):
    done = subprocess.run([PLAYER, "--veteran", "--seed", str(seed), "--assets", assets],
                          input="\n".join(lines) + "\n", capture_output=True, text=True)
    return [json.loads(line)["found"] for line in done.stdout.splitlines()
            if line.startswith('{"found"')]


def plan(seed):
    chance, way, walks = random.Random(seed), 1, []
    for _ in range(4):
        if chance.random() < 0.5:
            way = -way
        walks.append((way, chance.choice((3.0, 3.6, 4.2, 5.0, 5.4)), chance.choice((6, 9, 12))))
    return walks


def flat_run(assets, skill, name, at, seed):
    """Per walk: the largest lean of the hips, the speed, and for a 12 s stop whether it rested."""
    feet = ["find Foot1", "find Foot2", f"find {name}"]
    lines = ["wait 1", "load 9", f"look {at}", f"skill {skill}", f"tap {at} 0", "wait 8"]
    for way, seconds, stop in plan(seed):
        lines += [f"stick MoveJoystick {way} 0"] + feet
        lines += ["wait 0.1", "find Low_Body"] * int(seconds * 10)
        lines += feet + ["stick MoveJoystick 0 0", f"wait {stop - 4}"] + feet + ["wait 4"] + feet
    found, walks, i = play(assets, lines), [], 0
    for way, seconds, stop in plan(seed):
        start = found[i + 2][0]["x"]
        i += 3
        lean = max(abs(f[0]["angle"]) for f in found[i:i + int(seconds * 10)])
        i += int(seconds * 10)
        letgo, settled, last = found[i:i + 3], found[i + 3:i + 6], found[i + 6:i + 9]
        i += 9
        moved = [abs(settled[k][0]["x"] - letgo[k][0]["x"]) for k in (0, 1)]
        still = max(abs(last[k][0]["x"] - settled[k][0]["x"]) for k in (0, 1))
        rested = min(moved) < 1.5 and max(moved) < 16 and still <= 0.5
        walks.append({"lean": lean, "speed": (letgo[2][0]["x"] - start) * way / seconds,
                      "rested": rested if stop == 12 else None})
    return walks


def crater_cases():
    cases = []
    for way in (1, -1):
        cases += [("fresh", way, at, 0) for at in (-4, 0, 4)]
        cases += [("stop", way, 0, t) for t in (0.8, 1.3, 1.8)]
        cases.append(("across", way, -way * 7, 0))
    return cases


def chosen_kinds(names):
    """Skill and object name of the named kinds, from all sixteen."""
    from startstop import KINDS as ALL
    by_name = {name: (skill, name) for skill, name in ALL}
    unknown = [n for n in names if n not in by_name]
    if unknown:
        sys.exit(f"no such kind: {', '.join(unknown)}")
    return [by_name[n] for n in names]


def crater_run(assets, bombs, case, seed, titan=("ClockMan", "ClockMan")):
    kind, way, at, walked = case
    skill, name = titan

    def track(push, seconds):
        return [f"stick MoveJoystick {push} 0"] + ["wait 0.25", f"find {name}"] * int(seconds * 4)

    lines = ["wait 5", "load 9", "look 0", "skill GBU_57"]
    for x in bombs:
        lines += [f"tap {x} 0", "wait 4"]
    lines += [f"skill {skill}", f"tap {at} 0", "wait 8"]
    skip = 0
    if kind == "stop":
        lines += track(way, walked) + track(0, 2)
        skip = int(walked * 4) + 8
    lines += track(way, 9) + track(-way, 1) + track(way, 9)
    heads = [f[0]["x"] for f in play(assets, lines, seed)[skip:] if f]
    out = [x * way > 15 for x in heads]
    return any(out[:36]), any(out[40:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--plans", type=int, default=30, help="random plans a kind and drop point")
    parser.add_argument("--seeds", type=int, default=6, help="of the craters")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() // 2)
    parser.add_argument("--only", choices=("flat", "craters"))
    parser.add_argument("--kinds", help="object names, comma-separated")
    args = parser.parse_args()
    flat_kinds = chosen_kinds(args.kinds.split(",")) if args.kinds else KINDS
    crater_kinds = flat_kinds if args.kinds else [("ClockMan", "ClockMan")]

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        assets = empty_map_assets(folder, args.set)

        if args.only != "craters":
            runs = [(skill, name, at, seed) for skill, name in flat_kinds for at in DROPS
                    for seed in range(args.plans)]
            walks = [w for r in pool.map(lambda r: flat_run(assets, *r), runs) for w in r]
            stops = [w["rested"] for w in walks if w["rested"] is not None]
            print(f"flat: {len(walks)} walks; hips past 18 degrees in "
                  f"{sum(w['lean'] > 18 for w in walks)}; median speed "
                  f"{statistics.median(w['speed'] for w in walks):.2f} a second; "
                  f"{stops.count(False)} of {len(stops)} stops of 12 s not at rest")
        if args.only != "flat":
            results, stuck, retried = [], 0, 0
            for layout, bombs in CRATERS.items():
                runs = [(case, seed) for seed in range(1, args.seeds + 1) for case in crater_cases()]
                out = list(pool.map(lambda r, bombs=bombs: crater_run(
                    assets, bombs, *r, crater_kinds[r[1] % len(crater_kinds)]), runs))
                results.append(f"{layout} {sum(first for first, _ in out)}/{len(out)}")
                stuck += sum(not first for first, _ in out)
                retried += sum(again for first, again in out if not first)
            print("craters, out of the pit: " + ", ".join(results) +
                  f"; of the {stuck} stuck, {retried} out after a step back")


if __name__ == "__main__":
    main()
