#!/usr/bin/env python3
"""Measures how a titan walks, on a map with nothing on it but the ground.

    tools/titans/walk.py [--skill ClockMan] [--name ClockMan] [--set KEY=VALUE ...] [--at X]

It drops the titan of that skill (found by its object's name, which is its kind's: `--skill
TitanDrillMan --name DrillMan`), lets it settle, then walks it 10 s to the right, stops 3 s, walks 5 s more the
same way, stops 3 s, and does the same to the left. It prints how far the head went in each walk
(the first and second halves of the long one), how far it crept in each stop, and how low the head
came. `--set` changes a value of the shared skeleton for this run only, without touching assets/:
`moveForce=200` sets the titan class's value, `Up_Leg1.limits=[-20,40]` a part's parameter and
`Foot1.Body.angularDamping=3` a component's key, `root.ConstantForce.force=[0,1500]` one of the
head's; the builds made from the skeleton (builds.py) change with it, and `Tall=[0.9,1.1,1]` sets a
build's factors of masses, size and push (`[1,1,1]` makes it the skeleton). It needs a built tree
(`ninja -C build`).
"""
import argparse, json, os, shutil, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKELETON = "Shared/Titan/Body.json"


def patched_skeleton(settings):
    body = json.load(open(os.path.join(ROOT, "assets", SKELETON)))
    parts = {c.get("name"): c for c in body["children"]}
    for setting in settings:
        key, value = setting.split("=", 1)
        value = json.loads(value)
        path = key.split(".")
        if len(path) == 1:
            body["components"]["${class}"][key] = value
        elif path[0] == "root":
            body["components"].setdefault(path[1], {})[path[2]] = value
        elif len(path) == 2:
            parts[path[0]]["with"][path[1]] = value
        else:
            part = parts[path[0]]
            part.setdefault("components", {}).setdefault(path[1], {})[path[2]] = value
    return body


def empty_map_assets(folder, settings):
    """The built assets, linked into `folder`, with map 9 empty and the skeleton changed."""
    assets = os.path.join(folder, "assets")
    shutil.copytree(os.path.join(ROOT, "build", "assets"), assets, symlinks=True,
                    copy_function=os.symlink)
    with open(os.path.join(assets, "Data", "MapJson", "map9.json"), "w") as out:
        out.write('{"jsonBlocks": []}')
    skeleton = os.path.join(assets, SKELETON)
    os.remove(skeleton)
    # The builds are the skeleton scaled, so they change with it; `Heavy=[1,1,1]` makes one the
    # skeleton itself, `Heavy=[2,1,0.9]` gives it other factors of masses, size and push.
    from builds import BUILDS, build, text
    factors = {name: factors[:3] for name, factors in BUILDS.items()}
    for setting in settings:
        key, value = setting.split("=", 1)
        if key in factors:
            factors[key] = tuple(json.loads(value))
    body = patched_skeleton([s for s in settings if s.split("=", 1)[0] not in factors])
    with open(skeleton, "w") as out:
        json.dump(body, out)
    for name, (mass, size, push) in factors.items():
        note = BUILDS[name][3]
        path = os.path.join(assets, "Shared", "Titan", name + ".json")
        if os.path.lexists(path):
            os.remove(path)
        with open(path, "w") as out:
            out.write(text(build(body, mass, size, push, note)))
    return assets


def segment(push, seconds, kind):
    lines = [f"stick MoveJoystick {push} 0"]
    for _ in range(int(seconds * 2)):
        lines += ["wait 0.5", f"find {kind}"]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--skill", default="ClockMan")
    parser.add_argument("--name", help="of the titan's object; the skill's name unless given")
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--at", type=float, default=0, help="where on the map it is dropped")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        assets = empty_map_assets(folder, args.set)

        script = ["wait 1", "load 9", f"look {args.at}", f"skill {args.skill}", f"tap {args.at} 0",
                  "wait 12"]
        plan = [(1, 10), (0, 3), (1, 5), (0, 3), (-1, 10), (0, 3), (-1, 5), (0, 3)]
        for push, seconds in plan:
            script += segment(push, seconds, args.name or args.skill)
        played = subprocess.run([os.path.join(ROOT, "build", "quenlor-play"), "--veteran",
                                 "--assets", assets], input="\n".join(script) + "\n",
                                capture_output=True, text=True)
    heads = [json.loads(line)["found"][0] for line in played.stdout.splitlines()
             if line.startswith('{"found"')]
    if len(heads) != sum(int(s * 2) for _, s in plan):
        sys.exit(played.stdout[-500:] + played.stderr[-500:])

    start, results = 0, []
    for push, seconds in plan:
        xs = [h["x"] for h in heads[start:start + int(seconds * 2)]]
        before = heads[start - 1]["x"] if start else xs[0]
        if push == 0:
            results.append(f"stop: crept {xs[-1] - before:+.1f}")
        elif seconds == 10:
            results.append(f"walk {'right' if push > 0 else 'left'}: {xs[9] - before:+.1f}, "
                           f"then {xs[-1] - xs[9]:+.1f}")
        else:
            results.append(f"again: {xs[-1] - before:+.1f}")
        start += int(seconds * 2)
    print("\n".join(results))
    print(f"head at least {min(h['y'] for h in heads):.1f} (standing: about -1)")


if __name__ == "__main__":
    main()
