#!/usr/bin/env python3
"""Counts the blocks still awake two minutes after three modest blasts, over many runs.

    tools/people/settling.py [--player build/quenlor-play] [--runs 12] [--jobs 6]

The blasts are those of the bench's `blasts` scene (radius 10, speed 25, damage 80, low in the
buildings at the quarters of map 2), moved sideways by a few units from run to run, since one
run of a collapse proves nothing. They let the people out and set some fuel alight. For each run
it prints the blocks left, those awake, and those awake and burning; then the medians.
"""
import argparse, json, os, statistics, subprocess
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def play(player, lines, seed):
    done = subprocess.run([player, "--veteran", "--seed", str(seed)],
                          input="\n".join(lines) + "\n", capture_output=True, text=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def run(player, shift, seed):
    xs = [b["x"] for b in play(player, ["load 2", "blocks"], seed)[-1]["blocks"]]
    low, high = min(xs), max(xs)
    lines = ["load 2", "wait 5"]
    for quarter in (0.25, 0.5, 0.75):
        lines += [f"blast {low + (high - low) * quarter + shift} -21.88 10 25 80", "wait 1"]
    lines += ["wait 120", "blocks"]
    blocks = [b for b in play(player, lines, seed)[-1]["blocks"] if b["active"]]
    awake = [b for b in blocks if b["awake"]]
    return len(blocks), len(awake), sum(b["burning"] for b in awake)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", default=os.path.join(ROOT, "build", "quenlor-play"))
    parser.add_argument("--runs", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    cases = [(shift, seed) for seed in (1, 2) for shift in range(-(args.runs // 4) * 2, 1 + (args.runs // 4) * 2, 2)][:args.runs]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda case: run(args.player, *case), cases))
    for (shift, seed), (left, awake, burning) in zip(cases, results):
        print(f"shift {shift:+d} seed {seed}: {left} blocks left, {awake} awake, {burning} of them burning")
    print("median awake", statistics.median(r[1] for r in results),
          "; median awake and not burning", statistics.median(r[1] - r[2] for r in results),
          "; runs with none awake", sum(r[1] == 0 for r in results), "of", len(results))


if __name__ == "__main__":
    main()
