#!/usr/bin/env python3
"""Follows the bodies that a black hole keeps and throws out as it collapses, over several seeds.

    tools/skills/blackhole.py [--map 2] [--at X Y] [--seeds 1-6] [--assets DIR] [--shot DIR]

The black hole lives 10 s. Just before it collapses every swallowed block is inactive; those
active again just after are the kept ones. It counts how many came back and how many of those are
still whole (active) 0.5 s and 3 s later.
"""
import argparse, json, os, statistics, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.path.join(ROOT, "build", "quenlor-play")


def run(args, seed):
    lines = [f"map {args.map}", f"look {args.at[0]}", "skill BlackHole", "wait 0.5",
             f"tap {args.at[0]} {args.at[1]}", "wait 9.9", "blocks", "wait 0.2", "blocks"]
    if args.shot and seed == args.seeds[0]:
        lines.append(f"shot {os.path.join(args.shot, 'blackhole-10.1s.png')}")
    lines += ["wait 0.4", "blocks", "wait 2.5", "blocks"]
    if args.shot and seed == args.seeds[0]:
        lines.append(f"shot {os.path.join(args.shot, 'blackhole-13s.png')}")
    command = [PLAYER, "--veteran", "--seed", str(seed)] + (["--assets", args.assets] if args.assets else [])
    out = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True)
    if out.returncode:
        sys.exit(f"seed {seed}: {out.stdout.splitlines()[-1:]} {out.stderr[-400:]}")
    tables = [json.loads(line)["blocks"] for line in out.stdout.splitlines()
              if line.startswith('{"blocks"')]
    before = tables[0]
    kept = [i for i, b in enumerate(tables[1]) if b["active"] and not before[i]["active"]]
    return len(kept), [sum(1 for i in kept if t[i]["active"]) for t in tables[2:]]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--map", type=int, default=2)
    parser.add_argument("--at", type=float, nargs=2, default=(0, -10))
    parser.add_argument("--seeds", default="1-6")
    parser.add_argument("--assets")
    parser.add_argument("--shot")
    args = parser.parse_args()
    first, _, last = args.seeds.partition("-")
    args.seeds = list(range(int(first), int(last or first) + 1))
    if args.shot:
        os.makedirs(args.shot, exist_ok=True)
    with ThreadPoolExecutor(4) as pool:
        results = list(pool.map(lambda seed: run(args, seed), args.seeds))
    for seed, (kept, whole) in zip(args.seeds, results):
        print(f"  seed {seed}: {kept} kept and thrown; whole after 0.5 s {whole[0]}, after 3 s {whole[1]}")
    print(f"  median: {statistics.median(r[0] for r in results)} thrown, "
          f"{statistics.median(r[1][0] for r in results)} whole after 0.5 s, "
          f"{statistics.median(r[1][1] for r in results)} after 3 s")


if __name__ == "__main__":
    main()
