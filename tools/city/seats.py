#!/usr/bin/env python3
"""Looks at the people who sit on chairs, map by map.

    tools/city/seats.py count                    # sitters in each building of each map
    tools/city/seats.py look MAP OUT.png [--knock FORCE] [--smash DAMAGE] [--after S] [--seed N]

`count` names each building of a plan and how many sit in it. `look` draws every sitter of a map,
close up, into one picture: as loaded, and after `--knock`, which blasts each building at its base
with that force, or `--smash`, which blasts every sitter's chair with that damage, and waits
`--after` seconds. It needs a built tree, and Pillow for `look`.
"""
import argparse, json, os, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.path.join(ROOT, "build", "quenlor-play")
ORIGIN_X = -64  # where a plan's x = 0 lies in the world


def walk_plan(number):
    """Each storeys part of a plan, with its name and its foot in the plan."""
    with open(os.path.join(ROOT, "assets", "Plans", f"map{number}.json")) as file:
        plan = json.load(file)
    found = []

    def walk(parts, foot, name):
        for part in parts:
            at = [a + b for a, b in zip(part.get("at", [0, 0]), foot)]
            here = part.get("name", name)
            if "storeys" in part:
                found.append((here, at, part))
            walk(part.get("parts", []), at, here)

    walk(plan["parts"], [0, 0], "")
    return found


def buildings(number):
    """(name, left, right) in world x of each building of a plan."""
    return [(name, ORIGIN_X + at[0], ORIGIN_X + at[0] + sum(part["bays"]))
            for name, at, part in walk_plan(number)]


def seat_marks(number):
    """(building, room, left, right, bottom) in the plan of each room marked for a sitter."""
    marks = []
    for name, at, part in walk_plan(number):
        y = at[1]
        for line in reversed(part["storeys"]):
            words = line.split()
            height = 5.0
            if words[0][0].isdigit():
                height = float(words.pop(0))
            x = at[0]
            for bay, word in zip(part["bays"], words[1::2]):
                if "^" in word:
                    marks.append((name, word, x, x + bay, y))
                x += bay
            y += height
    return marks


def play(commands, seed=1):
    result = subprocess.run([PLAYER, "--veteran", "--seed", str(seed)], input="\n".join(commands),
                            capture_output=True, text=True, check=True)
    return [json.loads(line) for line in result.stdout.splitlines()]


def sitters(number, seed=1):
    answers = play([f"load {number}", "wait 1", "find HumanInChair"], seed)
    return [(s["x"], s["y"]) for s in answers[-1]["found"]]


def count():
    for number in range(1, 9):
        seated = sitters(number)
        rows = []
        for name, left, right in buildings(number):
            rows.append((name, sum(left <= x <= right for x, _ in seated)))
        housed = sum(n > 0 for _, n in rows)
        print(f"map {number}: {len(seated)} sitters, in {housed} of {len(rows)} buildings: "
              + ", ".join(f"{name} {n}" for name, n in rows))
        ground = play([f"load {number}", f"ground {ORIGIN_X}"])[-1]["y"]
        for name, word, left, right, bottom in seat_marks(number):
            if not any(ORIGIN_X + left <= x <= ORIGIN_X + right and
                       0 < y - ground - bottom < 5 for x, y in seated):
                print(f"    no chair for {word} in {name} at {left}, {bottom}")


def look(number, out, knock, smash, after, seed):
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    from PIL import Image

    seated = sitters(number, seed)
    size, scale = 20, 1080 / 40  # the camera's nearest view, and its pixels a unit
    with tempfile.TemporaryDirectory() as folder:
        commands = [f"load {number}", "wait 3"]
        shots = []

        def shoot(tag):
            for i, (x, y) in enumerate(seated):
                path = os.path.join(folder, f"{tag}{i}.png")
                commands.extend([f"look {x} {y} {size}", "wait 0.02", "state", f"shot {path}"])
                shots.append((tag, i, path))

        shoot("a")
        if smash:
            for x, y in seated:
                commands.append(f"blast {x} {y} 0.8 1 {smash}")
            commands.append(f"wait {after}")
            shoot("b")
        elif knock:
            for _, left, right in buildings(number):
                ground = f"ground {(left + right) / 2}"
                commands.append(ground)
            answers = play(commands[:2] + [c for c in commands if c.startswith("ground")], seed)
            grounds = [a["y"] for a in answers if "y" in a]
            commands = [c for c in commands if not c.startswith("ground")]
            for (_, left, right), y in zip(buildings(number), grounds):
                commands.append(f"blast {(left + right) / 2} {y + 1} 1.5 {knock} 0")
            commands.append(f"wait {after}")
            shoot("b")
        answers = play(commands, seed)
        cameras = [a["camera"] for a in answers if "camera" in a]
        tiles = []
        for (tag, i, path), camera in zip(shots, cameras):
            x, y = seated[i]
            px = 960 + (x - camera["x"]) * scale
            py = 540 - (y - camera["y"]) * scale
            tile = Image.open(path).crop((int(px - 70), int(py - 90), int(px + 70), int(py + 70)))
            tiles.append((tag, i, tile.resize((280, 320))))
        columns = len(seated)
        rows = 2 if knock or smash else 1
        sheet = Image.new("RGB", (280 * max(columns, 1), 320 * rows), "white")
        for tag, i, tile in tiles:
            sheet.paste(tile, (280 * i, 320 * (tag == "b")))
        sheet.save(out)


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = options.add_subparsers(dest="command", required=True)
    commands.add_parser("count")
    looking = commands.add_parser("look")
    looking.add_argument("map", type=int)
    looking.add_argument("out")
    looking.add_argument("--knock", type=float, default=0)
    looking.add_argument("--smash", type=float, default=0)
    looking.add_argument("--after", type=float, default=3)
    looking.add_argument("--seed", type=int, default=1)
    arguments = options.parse_args()
    if arguments.command == "count":
        count()
    else:
        look(arguments.map, arguments.out, arguments.knock, arguments.smash, arguments.after,
             arguments.seed)


if __name__ == "__main__":
    main()
