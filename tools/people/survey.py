#!/usr/bin/env python3
"""Counts the people who walk, on every map, left alone and after a light knock at each building.

    tools/people/survey.py [--maps 1-8] [--seeds 3] [--jobs N] [--knock|--calm|--both]

One scripted run tells little: a person's gait is chaotic, and whether a building wakes at a knock
depends on the seed. For each map and seed this loads the map, lets it stand for 2 s, and then
either leaves it or gives each building a knock at its base (a blast of force 2 and no damage,
enough to wake the cages and let the people out). It then reads where every person is, every
0.5 s from 15 s to 30 s after, and counts as walking those whose head moved sideways by more than
1 in that time. People seated on chairs are left out: they never walk. It also reports how many of the map's blocks are awake at the end, which should
fall back toward none once a building has settled.
"""
import argparse, json, os, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.path.join(ROOT, "build", "quenlor-play")


def play(lines, seed):
    done = subprocess.run([PLAYER, "--veteran", "--seed", str(seed)],
                          input="\n".join(lines) + "\n", capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"quenlor-play failed: {done.stdout[-500:]} {done.stderr[-2000:]}")
    return [json.loads(line) for line in done.stdout.splitlines()]


def buildings(blocks):
    """The x of each building's middle: blocks grouped where there is a gap of more than 3."""
    xs = sorted(b["x"] for b in blocks if b["active"] and b["kind"] != "Magnet")
    groups, start, last = [], None, None
    for x in xs:
        if start is None:
            start = last = x
        elif x - last > 3:
            groups.append((start + last) / 2)
            start = last = x
        else:
            last = x
    if start is not None:
        groups.append((start + last) / 2)
    return groups


def run(case):
    map_no, seed, knock = case
    answers = play(["wait 1", f"load {map_no}", "wait 2", "blocks"], seed)
    bases = buildings(answers[-1]["blocks"])
    lines = ["wait 1", f"load {map_no}", "wait 2"]
    if knock:
        lines += [f"ground {x}" for x in bases]
        ground = [a["y"] for a in play(lines, seed)[-len(bases):]]
        lines += [f"blast {x} {y + 1.9} 1.5 2 0" for x, y in zip(bases, ground)]
    lines += ["find HumanInChair", "wait 15"]
    lines += ["find HumanControl", "wait 0.5"] * 30 + ["find HumanControl", "blocks", "state"]
    answers = play(lines, seed)
    found = [a["found"] for a in answers if "found" in a]
    seats, samples = found[0], found[1:]
    # Those who sit on a chair never walk, by their template.
    sitting = {i for i, person in enumerate(samples[0])
               if any(abs(person["x"] - seat["x"]) < 1.5 and abs(person["y"] - seat["y"]) < 3
                      for seat in seats)}
    people = len(samples[0]) - len(sitting)
    walking = 0
    for i in range(len(samples[0])):
        xs = [s[i]["x"] for s in samples if len(s) == len(samples[0])]
        if i not in sitting and xs and max(xs) - min(xs) > 1:
            walking += 1
    blocks = answers[-2]["blocks"]
    awake = sum(1 for b in blocks if b["active"] and b["awake"])
    return {"map": map_no, "seed": seed, "knock": knock, "people": people, "walking": walking,
            "awake": awake, "errors": answers[-1]["errors"]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--maps", default="1-8")
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--mode", choices=("knock", "calm", "both"), default="both")
    args = parser.parse_args()
    low, _, high = args.maps.partition("-")
    maps = range(int(low), int(high or low) + 1)
    knocks = {"knock": (True,), "calm": (False,), "both": (False, True)}[args.mode]
    cases = [(m, s, k) for k in knocks for m in maps for s in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(run, cases))
    for knock in knocks:
        print("after a knock" if knock else "left alone")
        for m in maps:
            rows = [r for r in results if r["map"] == m and r["knock"] == knock]
            people = sum(r["people"] for r in rows)
            walking = sum(r["walking"] for r in rows)
            print(f"  map {m}: {walking}/{people} walking ({100 * walking / max(people, 1):.0f}%);"
                  f" per seed {[r['walking'] for r in rows]} of {[r['people'] for r in rows]};"
                  f" blocks awake at 30 s {[r['awake'] for r in rows]};"
                  f" errors {sum(r['errors'] for r in rows)}")


if __name__ == "__main__":
    main()
