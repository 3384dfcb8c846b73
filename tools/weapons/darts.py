#!/usr/bin/env python3
"""Counts how many of the dart turret's darts stick, on a real map, over several seeds.

    tools/weapons/darts.py [--map 2] [--swipe "68 -28 60 -22"] [--volleys 3] [--seeds 1 2 3]

It places and aims the turret by one swipe, then watches each volley of five frame by frame: a
dart that strikes something it cannot stick in is replaced by a falling one, so the darts that
stuck are the five less the most falling ones seen during that volley. It needs a built tree, or
QUENLOR_PLAY naming another build's player.
"""
import argparse, json, os, subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.environ.get("QUENLOR_PLAY", os.path.join(ROOT, "build", "quenlor-play"))


def volleys(map_number, swipe, count, seed):
    steps = int(3 / 0.05)
    script = [f"map {map_number}", "skill ClickGun", f"swipe 0.4 {swipe}"]
    script += ["wait 0.05", "find ClickGunBulletContactWater"] * (steps * count)
    out = subprocess.run([PLAYER, "--veteran", "--seed", str(seed)], input="\n".join(script),
                         capture_output=True, text=True, check=True).stdout
    popped = [len(json.loads(line)["found"]) for line in out.splitlines() if '"found"' in line]
    return [5 - max(popped[i * steps:(i + 1) * steps]) for i in range(count)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--map", type=int, default=2)
    parser.add_argument("--swipe", default="68 -28 60 -22")
    parser.add_argument("--volleys", type=int, default=3)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    args = parser.parse_args()
    for seed in args.seeds:
        stuck = volleys(args.map, args.swipe, args.volleys, seed)
        print(f"seed {seed}: stuck {' '.join(f'{n}/5' for n in stuck)}")


if __name__ == "__main__":
    main()
