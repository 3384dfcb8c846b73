#!/usr/bin/env python3
"""Plays every skill of the skill bar once on map 2 and records what it did to the city.

For each `SkillID` member that has a button on the skill bar (assets/Scene/Interface.json) and a
manager (assets/Scene/Skills.json), a run of `quenlor-play` of its own starts map 2, chooses the
skill by the bar, releases it once in the middle of the view as its manager reads the finger (a
tap, a swipe, or a drawn path; the C4's charges are then fired by their trigger), and reads
`blocks` and `state` at a few moments up to 16 s later. Each reading is kept as a digest: how many
blocks are broken, and a hash of every block's place and angle rounded to 1e-3, its health and
whether it stands. Runs of the lessons of five skills, without --veteran, read the lesson's
hands instead, every 0.25 s for 15 s.

    tools/check/skills-baseline.py --out FILE            # record a build
    tools/check/skills-baseline.py --compare FILE        # compare this build with a record
    tools/check/skills-baseline.py --compare A --against B   # compare two records

A skill whose hashes differ is reported, with its broken blocks; within --tolerance (5 %) it is
"close", otherwise it "DIFFERS". A record taken twice on one build (`--out` twice, then
`--compare A --against B`) shows which runs are not deterministic.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Game seconds after the release at which the city is read.
READINGS = [2, 5, 9, 16]
# The lessons that show a hand gesture loop, and how often their hand is read.
LESSONS = ["TeleportGate", "A10Warthog", "Meteorite", "CruiseMissile", "C4"]
LESSON_SECONDS, LESSON_STEP = 15, 0.25


def skill_ids():
    text = open(os.path.join(ROOT, "src/skills/SkillID.h")).read()
    members = re.search(r"NAMED_ENUM\(SkillID,([^)]*)\)", text, re.S).group(1)
    return [m.strip() for m in members.split(",") if m.strip()]


def bar_skills():
    found = []

    def walk(node):
        if isinstance(node, dict):
            if node.get("extends") == "Shared/UI/SkillButton":
                found.append(node["with"]["skill"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(json.load(open(os.path.join(ROOT, "assets/Scene/Interface.json"))))
    return set(found)


def manager_types():
    scene = json.load(open(os.path.join(ROOT, "assets/Scene/Skills.json")))
    return {c["with"]["skill"]: c["with"].get("type", "click") for c in scene["children"]}


def releasable():
    bar, types = bar_skills(), manager_types()
    return [(s, types[s]) for s in skill_ids() if s in bar and s in types]


class Play:
    def __init__(self, build, seed, veteran=True):
        args = [os.path.join(build, "quenlor-play"), "--seed", str(seed)]
        if veteran:
            args.append("--veteran")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"quenlor-play ended at: {command}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def digest(blocks, state):
    rows = []
    broken = 0
    for b in blocks["blocks"]:
        standing = b["active"] and b["health"] > 0
        broken += not standing
        rows.append("%s %s %.3f %.3f %.3f %.3f %d" % (b["name"], b["kind"], b["x"], b["y"],
                                                     b["angle"], b["health"], standing))
    rows.append(json.dumps({k: state[k] for k in ("objects", "sounds", "errors", "time")},
                           sort_keys=True))
    return {"broken": broken, "blocks": len(blocks["blocks"]), "errors": state["errors"],
            "hash": hashlib.sha1("\n".join(rows).encode()).hexdigest()[:16]}


def view(play):
    cam = play("state")["camera"]
    return cam["x"], cam["y"], cam["size"]


def release(play, skill, kind):
    x, y, size = view(play)
    # The lower middle of the view, on the buildings and clear of the skill bar.
    tx, ty = x + 0.1 * size, y - 0.4 * size
    if kind == "click":
        play(f"tap {tx:.3f} {ty:.3f}")
        if skill in ("C4", "TeleportGate"):  # a second charge, the second gate
            play(f"tap {tx + 0.3 * size:.3f} {ty:.3f}")
        if skill == "C4":
            play("wait 0.5")
            play("click TriggerC4Button")
    elif kind == "drag":
        play(f"swipe 0.4 {x - 0.6 * size:.3f} {y + 0.4 * size:.3f} {tx:.3f} {ty:.3f}")
    else:  # a drawn path
        play(f"swipe 1.2 {x - 0.8 * size:.3f} {y + 0.2 * size:.3f} {x - 0.2 * size:.3f} "
             f"{y + 0.3 * size:.3f} {tx:.3f} {ty:.3f}")


def run_skill(build, seed, skill, kind):
    play = Play(build, seed)
    try:
        play("map 2")
        start = play("state")["time"]
        play(f"skill {skill}")
        release(play, skill, kind)
        readings, waited = [], 0
        for at in READINGS:
            play(f"wait {at - waited}")
            waited = at
            readings.append(digest(play("blocks"), play("state")))
        return {"kind": kind, "mapTime": start, "readings": readings}
    except RuntimeError as fault:
        return {"kind": kind, "fault": str(fault)}
    finally:
        play.close()


def run_lesson(build, seed, skill):
    """The lesson's hand, read every LESSON_STEP seconds: its timing is the lesson's."""
    play = Play(build, seed, veteran=False)
    try:
        play("map 2")
        play("click AcceptConsentButton")
        # The first lesson, the bomb's, walks through its two buttons and closes on a tap.
        play("click CaterogyExplosives")
        play("click GBU57SkillButton")
        x, y, size = view(play)
        play(f"tap {x:.3f} {y - 0.4 * size:.3f}")
        play(f"skill {skill}")
        rows = []
        for _ in range(int(LESSON_SECONDS / LESSON_STEP)):
            play(f"wait {LESSON_STEP}")
            for name in ("handT", "handImage", "handTBackUp", "press"):
                for f in play(f"find {name}")["found"]:
                    rows.append("%s %.3f %.3f %.3f %.3f" % (f["name"], f["x"], f["y"], f["angle"],
                                                             f["scaleX"]))
            rows.append("|")
        return {"kind": "lesson", "hash": hashlib.sha1("\n".join(rows).encode()).hexdigest()[:16],
                "samples": len(rows)}
    except RuntimeError as fault:
        return {"kind": "lesson", "fault": str(fault)}
    finally:
        play.close()


def record(build, seed, jobs, only):
    skills = [(s, k) for s, k in releasable() if not only or s in only]
    lessons = [s for s in LESSONS if not only or s in only]
    result = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(run_skill, build, seed, s, k): s for s, k in skills}
        futures.update({pool.submit(run_lesson, build, seed, s): "lesson:" + s for s in lessons})
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            result[name] = future.result()
            print(f"  {name}: {summary(result[name])}", file=sys.stderr, flush=True)
    commit = subprocess.run(["git", "-C", ROOT, "describe", "--always", "--dirty"],
                            capture_output=True, text=True).stdout.strip()
    return {"seed": seed, "commit": commit, "readings": READINGS,
            "skills": dict(sorted(result.items()))}


def summary(entry):
    if "fault" in entry:
        return "fault: " + entry["fault"]
    if entry["kind"] == "lesson":
        return entry["hash"]
    last = entry["readings"][-1]
    return f"{last['broken']} broken of {last['blocks']}, {last['hash']}"


def compare(base, now, tolerance, only):
    differs = close = same = 0
    names = set(base["skills"]) | set(now["skills"])
    if only:
        names = {n for n in names if n.split(":")[-1] in only}
    for name in sorted(names):
        a, b = base["skills"].get(name), now["skills"].get(name)
        if a is None or b is None:
            print(f"{name}: only in {'the record' if b is None else 'this build'}")
            differs += 1
            continue
        if "fault" in a or "fault" in b:
            if a.get("fault") == b.get("fault"):
                same += 1
            else:
                print(f"{name}: DIFFERS {a.get('fault')} / {b.get('fault')}")
                differs += 1
            continue
        if a["kind"] == "lesson":
            if a["hash"] == b["hash"]:
                same += 1
            else:
                print(f"{name}: DIFFERS, the lesson's hand moves otherwise")
                differs += 1
            continue
        pairs = list(zip(a["readings"], b["readings"]))
        if a.get("mapTime") == b.get("mapTime") and all(x["hash"] == y["hash"] for x, y in pairs):
            same += 1
            continue
        worst = 0.0
        for x, y in pairs:
            if x["errors"] != y["errors"]:
                worst = float("inf")
            worst = max(worst, abs(x["broken"] - y["broken"]) / max(x["broken"], y["broken"], 1))
        broken = " ".join(f"{x['broken']}/{y['broken']}" for x, y in pairs)
        verdict = "close" if worst <= tolerance else "DIFFERS"
        print(f"{name}: {verdict}, broken at {READINGS} s: {broken}")
        if verdict == "close":
            close += 1
        else:
            differs += 1
    print(f"{same} same, {close} close, {differs} differ")
    return differs == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--skill", action="append", default=[], help="only these; may be repeated")
    parser.add_argument("--out", help="write the record here")
    parser.add_argument("--compare", metavar="BASELINE", help="compare with this record")
    parser.add_argument("--against", metavar="RECORD", help="with --compare: a record, not a run")
    parser.add_argument("--tolerance", type=float, default=0.05,
                        help="share of broken blocks by which a differing run may differ")
    args = parser.parse_args()

    if args.compare and args.against:
        now = json.load(open(args.against))
    else:
        now = record(args.build, args.seed, max(1, min(args.jobs, 4)), set(args.skill))
        if args.out:
            with open(args.out, "w") as out:
                json.dump(now, out, indent=1, sort_keys=True)
    if args.compare:
        base = json.load(open(args.compare))
        if base["seed"] != now["seed"]:
            sys.exit("the record was taken with another seed")
        sys.exit(0 if compare(base, now, args.tolerance, set(args.skill)) else 1)


if __name__ == "__main__":
    main()
