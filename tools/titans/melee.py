#!/usr/bin/env python3
"""Measures how much of a standing tower each close-combat titan's weapon brings down.

    tools/titans/melee.py [--seeds 10] [--kinds CameraMan ...] [--modes stand hold walk bare]
                          [--towers brick shop block] [--override FILE] [--film FOLDER] [--jobs N]

On a map of three brick towers (5 storeys, 4 bays: 45 blocks each, the tests' city with every
other tower left out), a titan is dropped 40 units from the middle one, on its left or its right,
far from the others, and walks toward it. `--towers` plays it also with a house of map 1 in place
of the middle tower ("shop", 65 blocks, a little lower than a titan; "block", 107 blocks, taller).
Then:

- stand: it walks toward the tower and is let go once its head is 18 to 28 from the tower's face
  (by the seed); it finishes its step, short of the tower, and after it has come to rest it
  attacks for 10 s without walking. The blocks its body hurt before the attack are counted apart.
- hold: as "stand", with the attack stick held still, 30 degrees below the facing.
- walk: it walks toward the tower for 12 s, into it, with the attack stick swinging all the while;
- bare: the same walk without the attack stick, which is what its body alone does.

The attack stick swings over the tower, from 70 degrees below the facing to 20 above and back,
a step of 15 degrees every 0.1 s, as a player sweeping the stick over a building. For each kind
and side it gives, over the seeds, the mean number of the tower's blocks broken (gone) and brought
down (gone, fallen 2 or more or tipped past 30 degrees) 3 s after the end, and of the weapon's
blows (the hammer's and halberd's thunder, the staff's knocks, the blade's cuts). A titan whose
body hurts, moves or sets alight a block in "stand" before it attacks counts as "touched"; a
run that ends with the weapon arm's forearm more than 20 from the head tore it off.

`--override FILE` takes a JSON object of template paths (such as "Object/CameraMan.json") to
templates, used for the run in place of the built ones, so that candidate weapons can be judged
without touching assets/. `--film` plays the first seed only and keeps a picture of every half
second of the attack. It needs a built tree.
"""
import argparse, json, math, os, shutil, statistics, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from survey import PLAYER  # noqa: E402
from walk import ROOT  # noqa: E402

# Skill, and the name of the titan's object.
KINDS = {"CameraMan": "TitanCameraMan", "DrillMan": "TitanDrillMan", "TiviMan": "TitanTVMan",
         "TiviWomen": "TVWomen", "Wukong": "Wukong", "ErlangShen": "ErlangShen"}
# Where the middle tower stands; a titan is dropped this far from its faces.
MIDDLE = 112
DROP = 40
# The stand's let-go gaps, one per seed in turn; the step it finishes takes it a few units on.
GAPS = (18, 20, 22, 24, 26, 28)
HELD = -30
SWEEP = [-70, -55, -40, -25, -10, 5, 20, 5, -10, -25, -40, -55]
GROUND = -30.88
# Buildings of the maps that can stand in for the middle tower: map, and the building's extent.
TOWERS = {"brick": None, "shop": (1, -44, -26), "block": (1, 52, 70)}


def city(towers=(0, 2, 4), storeys=5, bays=4):
    """The blocks of the tests' brick city, with only some of its towers: columns chained to the
    ground, floors on them."""
    ground, blocks = GROUND + 3.4, []

    def record(name, x, y, angle, holder, anchor):
        half = math.radians(angle) / 2
        return {"objName": name, "iD": "BrickWall", "pos": {"x": x, "y": y},
                "rot": {"x": 0, "y": 0, "z": math.sin(half), "w": math.cos(half)},
                "scale": {"x": 1, "y": 1, "z": 1}, "connectedRbName": holder,
                "connectedAnchor": {"x": anchor[0], "y": anchor[1]}}

    for tower in towers:
        column = lambda storey, bay: f"column{tower}.{storey}.{bay}"  # noqa: E731
        for storey in range(storeys):
            for bay in range(bays + 1):
                x, y = tower * (4 * bays + 40) + 4 * bay, ground + 4.64 * storey
                blocks.append(record(column(storey, bay), x, y + 2, 0, column(storey - 1, bay),
                                     (0, -2)))
                if bay < bays:
                    blocks.append(record("floor", x + 2, y + 4.32, 90, column(storey, bay),
                                         (-0.32, 1.84)))
    return {"jsonBlocks": blocks}


def building(map_number, left, right, at):
    """The blocks of a map's building between `left` and `right`, moved to start at `at`."""
    with open(os.path.join(ROOT, "build", "assets", "Data", "MapJson",
                           f"map{map_number}.json")) as baked:
        blocks = json.load(baked)["jsonBlocks"]
    chosen = [dict(b, pos={"x": b["pos"]["x"] - left + at, "y": b["pos"]["y"]})
              for b in blocks if left - 1 <= b["pos"]["x"] <= right + 1]
    return chosen


def street(tower):
    """The city with its middle tower, between 112 and 128, replaced by `tower`."""
    if tower == "brick":
        return city()
    map_number, left, right = TOWERS[tower]
    others = city((0, 4))["jsonBlocks"]
    return {"jsonBlocks": others + building(map_number, left, right, MIDDLE)}


def start_blocks(tower):
    return [b for b in street(tower)["jsonBlocks"] if MIDDLE - 12 < b["pos"]["x"] < MIDDLE + 32]


def city_assets(folder, overrides, tower="brick"):
    assets = os.path.join(folder, "assets")
    shutil.copytree(os.path.join(ROOT, "build", "assets"), assets, symlinks=True,
                    copy_function=os.symlink)
    files = {os.path.join("Data", "MapJson", "map9.json"): street(tower), **overrides}
    for path, content in files.items():
        target = os.path.join(assets, path)
        if os.path.lexists(target):
            os.remove(target)
        with open(target, "w") as out:
            json.dump(content, out)
    return assets


class Player:
    """The scripted player, one command at a time, so that a run can steer by what it sees."""

    def __init__(self, assets, seed):
        self.process = subprocess.Popen(
            [PLAYER, "--veteran", "--seed", str(seed), "--assets", assets], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{line}: {answer['error']}")
        return answer

    def head(self, name):
        found = self("find " + name)["found"]
        return found[0] if found else None

    def tower(self):
        return [b for b in self("blocks")["blocks"] if MIDDLE - 12 < b["x"] < MIDDLE + 32]

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def harm(before, after):
    """Blocks gone; blocks gone, fallen 2 or more or tipped past 30 degrees; blocks hurt at all."""
    broken = sum(not b["active"] for b in after)
    down = sum(not b["active"] or b["y"] < a["y"] - 2
               or abs((b["angle"] - a["angle"] + 180) % 360 - 180) > 30
               for a, b in zip(before, after))
    harmed = sum(not b["active"] or b["health"] < a["health"] - 1 or b["burning"]
                 or math.hypot(b["x"] - a["x"], b["y"] - a["y"]) > 1
                 for a, b in zip(before, after))
    return broken, down, harmed


def sweep(player, way, seconds, walking=False, film=None, held=False):
    if walking:
        player(f"stick MoveJoystick {way} 0")
    for i in range(int(seconds * 10)):
        a = math.radians(HELD if held else SWEEP[i % len(SWEEP)])
        player(f"stick AttackJoystick {way * math.cos(a):.3f} {math.sin(a):.3f}")
        player("wait 0.1")
        if film and i % 5 == 4:
            player(f"shot {film}-{i // 5:02}.png")
    player("stick AttackJoystick 0 0")
    player("stick MoveJoystick 0 0")


def run(assets, kind, side, mode, seed, film=None):
    """Blocks of the tower broken and harmed; for "stand", also those hurt before the attack.
    With `film`, a picture every half second of the attack, named from it."""
    name, way = kind, -side  # a titan on the left (side -1) faces right
    player = Player(assets, seed)
    try:
        player("wait 5")
        player("load 9")
        start = player.tower()
        face = (min if side < 0 else max)(b["x"] for b in start)
        at = face + side * DROP
        player(f"look {at}")
        player(f"skill {KINDS[kind]}")
        player(f"tap {at} 0")
        player("wait 8")
        touched, gap = 0, None
        if mode in ("stand", "hold"):
            player(f"stick MoveJoystick {way} 0")
            for _ in range(100):
                player("wait 0.1")
                head = player.head(name)
                if head and (face - head["x"]) * way <= GAPS[seed % len(GAPS)]:
                    break
            player("stick MoveJoystick 0 0")
            player("wait 4")
            head = player.head(name)
            gap = (face - head["x"]) * way if head else None
            touched = harm(start, player.tower())[2]
            if film:
                player(f"look {(face + head['x']) / 2 if head else face}")
            sweep(player, way, 10, film=film, held=mode == "hold")
        else:
            if mode == "bare":
                player(f"stick MoveJoystick {way} 0")
                player("wait 12")
                player("stick MoveJoystick 0 0")
            else:
                sweep(player, way, 12, walking=True, film=film)
        player("wait 3")
        broken, down, _ = harm(start, player.tower())
        head, hand = player.head(name), player.head("Low_Arm2")
        torn = bool(head and hand and math.hypot(head["x"] - hand["x"], head["y"] - hand["y"]) > 20)
        sounds = player("state")["sounds"]
        blows = sounds["Thunder"] + sounds["WukongStaffHit"] + sounds["LaserSword"]
        return {"broken": broken, "down": down, "touched": touched, "gap": gap,
                "blows": blows, "torn": torn}
    finally:
        player.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--kinds", nargs="+", default=list(KINDS))
    parser.add_argument("--modes", nargs="+", default=["stand", "hold", "walk", "bare"],
                        choices=["stand", "hold", "walk", "bare"])
    parser.add_argument("--towers", nargs="+", default=["brick", "block"], choices=list(TOWERS))
    parser.add_argument("--override", help="JSON file: template path -> template")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--film", metavar="FOLDER",
                        help="play the first seed of each kind, side and mode, and keep pictures")
    args = parser.parse_args()
    overrides = json.load(open(args.override)) if args.override else {}
    if args.film:
        os.makedirs(args.film, exist_ok=True)
    for tower in args.towers:
        if args.film:
            runs = [(k, s, m, 1) for k in args.kinds for s in (-1, 1) for m in args.modes]
            with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
                assets = city_assets(folder, overrides, tower)
                films = [os.path.join(args.film, f"{tower}-{k}-{'LR'[s > 0]}-{m}")
                         for k, s, m, _ in runs]
                list(pool.map(lambda r, f: run(assets, *r, film=f), runs, films))
            continue
        runs = [(k, s, m, seed) for k in args.kinds for s in (-1, 1) for m in args.modes
                for seed in range(1, args.seeds + 1)]
        with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
            assets = city_assets(folder, overrides, tower)
            results = dict(zip(runs, pool.map(lambda r: run(assets, *r), runs)))
        print(f"{tower} ({len(start_blocks(tower))} blocks): {len(runs)} runs, {args.seeds} seeds; "
              "blocks broken / brought down, and blows, a run on the average")
        for kind in args.kinds:
            cells = []
            for side in (-1, 1):
                for mode in args.modes:
                    rs = [results[(kind, side, mode, seed)] for seed in range(1, args.seeds + 1)]
                    cell = (f"{mode} {statistics.mean(r['broken'] for r in rs):4.1f} / "
                            f"{statistics.mean(r['down'] for r in rs):4.1f}")
                    if mode != "bare":
                        cell += f" ({statistics.mean(r['blows'] for r in rs):.1f})"
                    if mode in ("stand", "hold"):
                        gaps = [r["gap"] for r in rs if r["gap"] is not None]
                        cell += (f" touched {sum(r['touched'] > 0 for r in rs)}, gap "
                                 f"{min(gaps):.0f}-{max(gaps):.0f}")
                    cells.append(cell)
                if side == -1:
                    cells.append("| from the right:")
            torn = sum(r["torn"] for key, r in results.items() if key[0] == kind)
            print(f"  {kind:10} from the left: " + "  ".join(cells) +
                  (f"  (its weapon arm torn off in {torn} runs)" if torn else ""))

if __name__ == "__main__":
    main()
