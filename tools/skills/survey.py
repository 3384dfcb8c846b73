#!/usr/bin/env python3
"""Counts what one use of a skill breaks, over several seeds, since one run proves little.

    tools/skills/survey.py SKILL [--map 2] [--at X Y] [--seeds 1-6] [--times 0.3,2,8]
                           [--assets DIR] [--shot DIR] [--jobs 4]

For each seed it starts the map, picks the skill, taps the point (the middle of map 2's middle
tower by default) and reads `blocks` at each of the times after the tap: how many blocks of the
map are broken (inactive), and of those standing how many have moved more than 3 from where they
stood before the tap (thrown, fallen or lifted). `--shot` keeps a picture at each time of the first
seed. `--assets` plays another baked content folder, such as a copy of build/assets kept from
before a change, so that the two can be set side by side.
"""
import argparse, json, os, statistics, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.path.join(ROOT, "build", "quenlor-play")


def seeds_of(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def run(args, seed):
    lines = [f"map {args.map}", f"look {args.at[0]}", f"skill {args.skill}", "wait 0.5", "blocks",
             f"tap {args.at[0]} {args.at[1]}"]
    done = 0.0
    for i, t in enumerate(args.times):
        lines.append(f"wait {t - done:.3f}")
        done = t
        lines.append("blocks")
        if args.shot and seed == args.seeds[0]:
            lines.append(f"shot {os.path.join(args.shot, f'{args.skill}-{i}-{t:g}s.png')}")
    command = [PLAYER, "--veteran", "--seed", str(seed)]
    if args.assets:
        command += ["--assets", args.assets]
    out = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True)
    if out.returncode:
        sys.exit(f"seed {seed}: {out.stdout.splitlines()[-1:]} {out.stderr[-400:]}")
    tables = [json.loads(line)["blocks"] for line in out.stdout.splitlines()
              if line.startswith('{"blocks"')]
    before, rows = tables[0], []
    for table in tables[1:]:
        broken = sum(1 for b in table if not b["active"])
        moved = sum(1 for a, b in zip(before, table) if b["active"] and
                    ((a["x"] - b["x"]) ** 2 + (a["y"] - b["y"]) ** 2) ** 0.5 > 3)
        rows.append((broken, moved))
    return len(before), rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("skill")
    parser.add_argument("--map", type=int, default=2)
    parser.add_argument("--at", type=float, nargs=2, default=(0, -10))
    parser.add_argument("--seeds", type=seeds_of, default=seeds_of("1-6"))
    parser.add_argument("--times", type=lambda t: [float(x) for x in t.split(",")],
                        default=[0.3, 2, 8])
    parser.add_argument("--assets")
    parser.add_argument("--shot")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if args.shot:
        os.makedirs(args.shot, exist_ok=True)
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda seed: run(args, seed), args.seeds))
    total = results[0][0]
    print(f"{args.skill} at {args.at[0]:g} {args.at[1]:g} on map {args.map} ({total} blocks), "
          f"seeds {args.seeds[0]}-{args.seeds[-1]}")
    for i, t in enumerate(args.times):
        broken = [rows[i][0] for _, rows in results]
        moved = [rows[i][1] for _, rows in results]
        print(f"  {t:5g} s: broken {statistics.median(broken):6g} (min {min(broken)}, "
              f"max {max(broken)}); moved >3: {statistics.median(moved):g}  "
              f"[{' '.join(map(str, broken))}]")


if __name__ == "__main__":
    main()
