#!/usr/bin/env python3
"""Writes the titans' builds from the shared skeleton, and shows the masses across its joints.

    tools/titans/builds.py            writes every build below into assets/Shared/Titan/
    tools/titans/builds.py --check    fails if a written build is not what the skeleton gives
    tools/titans/builds.py --ratios   prints each joint's parent and child masses and their ratio

A build is the skeleton made bigger or heavier: a factor of every mass, and a factor of size,
which scales the titan's object and so every length of it. The size factor also scales gravity on
each of its bodies, every force by the mass factor times the size, and every torque by the mass
factor times the size squared: every part is then pulled, swung and braked in proportion, over a
stride that is longer by the size factor in the same two 0.75 s phases, so the build walks, stands
and climbs as the skeleton would if the world around it were smaller (a body's damping depends on
its speed alone, and the hand's spring goes with the mass it moves). A heavy build shoves rubble
and blocks harder, and the blasts, which push every body alike, throw it less far. A tall one
takes longer strides in the same time, so it walks quicker, and steps over what the skeleton
would have to climb. The head's push along the walk (`moveForce`) is given a factor of its own on
top. Run this again after changing Body.json, and survey a build with its kinds:
`survey.py --kinds ClockMan,TitanPC` and `startstop.py --kinds ClockMan,TitanPC`.
"""
import argparse, json, os, sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITAN = os.path.join(ROOT, "assets", "Shared", "Titan")

# Name: (factor of every mass, factor of size, factor of the head's push on top, what it is).
BUILDS = {
    "Heavy": (2, 1, 1, "A heavy build: twice the skeleton's masses and forces. It walks, stands and "
              "climbs as the skeleton does, but shoves the rubble and the blocks it walks into twice "
              "as hard, and what runs into it knocks it half as far."),
    "Tall": (1 / 1.12, 1.12, 1, "A tall build: the skeleton 1.12 times as big and as much lighter, so "
             "that it weighs what the skeleton weighs. It takes longer strides in the same time, so "
             "it walks quicker, climbs out of craters the skeleton stays in and steps over more of a "
             "wreck; what runs into it knocks it further."),
}
# The titan class's values that are forces, those that are torques, and those that are lengths.
CLASS_FORCES = ("footForceOnFalling", "footForceOnGround", "footForce1", "footForce2")
CLASS_TORQUES = ("upLegForce1", "upLegForce2", "midLegForce1", "midLegForce2")
CLASS_LENGTHS = ("maxHandMoveDistance",)


def value(x):
    x = round(x, 2)
    return int(x) if x == int(x) else x


def load(name):
    with open(os.path.join(TITAN, name + ".json")) as f:
        return json.load(f)


def build(skeleton, mass, size, push, note):
    """The build's template over `skeleton`."""
    limb_break = load("Limb")["parameters"]["breakForce"]
    force, torque = mass * size, mass * size * size
    own = skeleton["components"]["${class}"]
    values = {k: value(own[k] * force) for k in CLASS_FORCES if k in own}
    values |= {k: value(own[k] * torque) for k in CLASS_TORQUES if k in own}
    if size != 1:
        values |= {k: value(own[k] * size) for k in CLASS_LENGTHS if k in own}
    values["moveForce"] = value(own["moveForce"] * force * push)

    def body(given):
        out = {"mass": value(given * mass)}
        if size != 1:
            out["gravityScale"] = value(size)
        return out

    root = {"${class}": values, "Body": body(skeleton["components"]["Body"]["mass"]),
            "ConstantForce": {"force": [value(f * force)
                                        for f in skeleton["components"]["ConstantForce"]["force"]]}}
    overrides = {}
    for part in skeleton["children"]:
        given, comps = part.get("with", {}), part.get("components", {})
        if "mass" not in given:
            continue
        joint = comps.get("HingeJoint", {})
        changed = {"Body": body(given["mass"]),
                   "HingeJoint": {"breakForce": value(
                       joint.get("breakForce", given.get("breakForce", limb_break)) * force)}}
        if "motorTorque" in joint:
            changed["HingeJoint"]["motorTorque"] = value(joint["motorTorque"] * torque)
        if comps.get("ConstantForce"):
            changed["ConstantForce"] = {"force": [value(f * force)
                                                  for f in comps["ConstantForce"]["force"]]}
        if "HandFollow" in comps:
            changed["HandFollow"] = {"maxForce": value(comps["HandFollow"]["maxForce"] * force)}
        overrides[part["name"]] = {"components": changed}
    template = {"note": note, "extends": "Shared/Titan/Body",
                "parameters": {"sheet": None, "class": None},
                "with": {"sheet": "$sheet", "class": "$class"}}
    if size != 1:
        template["scale"] = value(size)
    return template | {"components": root, "overrides": overrides}


def text(template):
    """One line a part, as the other templates are written."""
    lines = ["{"]
    items = list(template.items())
    for i, (key, item) in enumerate(items):
        end = "," if i < len(items) - 1 else ""
        if key in ("components", "overrides"):
            lines.append(f'  "{key}": {{')
            inner = list(item.items())
            for j, (name, part) in enumerate(inner):
                sep = "," if j < len(inner) - 1 else ""
                lines.append(f"    {json.dumps(name)}: {json.dumps(part)}{sep}")
            lines.append("  }" + end)
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(item)}{end}")
    return "\n".join(lines + ["}"]) + "\n"


def ratios(skeleton):
    parts = {"..": skeleton["components"]["Body"]["mass"]}
    names = {}
    for part in skeleton["children"]:
        if "mass" in part.get("with", {}):
            parts[part["name"]] = part["with"]["mass"]
    for part in skeleton["children"]:
        if part["name"] not in parts:
            continue
        joint = part.get("components", {}).get("HingeJoint", {})
        parent = joint.get("connectedTo", part["with"].get("on"))
        names[part["name"]] = parent
    worst = 0
    for child, parent in names.items():
        a, b = parts[parent], parts[child]
        worst = max(worst, max(a, b) / min(a, b))
        print(f"{'Head' if parent == '..' else parent:>9} {a:5g} / {child:<9} {b:5g}: "
              f"{max(a, b) / min(a, b):.2f}")
    print(f"largest ratio {worst:.2f}, the same in every build")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--ratios", action="store_true")
    args = parser.parse_args()
    skeleton = load("Body")
    if args.ratios:
        ratios(skeleton)
        return
    stale = []
    for name, (mass, size, push, note) in BUILDS.items():
        path = os.path.join(TITAN, name + ".json")
        written = text(build(skeleton, mass, size, push, note))
        if args.check:
            if not os.path.exists(path) or open(path).read() != written:
                stale.append(name)
        else:
            with open(path, "w") as out:
                out.write(written)
    if stale:
        sys.exit(f"not what Body.json gives: {', '.join(stale)}; run tools/titans/builds.py")


if __name__ == "__main__":
    main()
