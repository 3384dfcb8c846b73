#!/usr/bin/env python3
"""Searches the shared skeleton's values for a titan that walks on at once and wades through a wreck.

    tools/titans/search.py [--minutes 60] [--population 8] [--jobs 5] [--out tools/titans/search-best.json]

A simple evolution strategy: each generation draws `--population` candidates around the best so
far (each value scaled by a random factor, the spread shrinking when no candidate wins), plays each
on every run below at once, and keeps the best. A candidate is scored, lower being better, on:

- start-stop (startstop.py, 40 seeds): the share of same-way pushes that step back more than 2,
  of those that cover less than 3 in 2 s, and of all pushes not on their way at 0.5 s;
- flat ground and craters (survey.py, fewer plans and seeds): the share of walks whose hips lean
  past 18 degrees, and of crater runs not out within 9 s, each counted, heavily, only past
  today's skeleton's figures on the same runs, which are measured first;
- the wreck (rubble.py, a few kinds on maps 1 to 3): the median speed short of 4 a second, the
  stalls a walk and the falls.

It writes the best candidate's values and figures to `--out` whenever one wins. Judge a found
candidate on the full surveys afterwards: the search plays fewer runs than they do.
"""
import argparse, json, math, os, random, statistics, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rubble, startstop, survey  # noqa: E402
from walk import empty_map_assets  # noqa: E402

# The skeleton's values searched over: name, today's value, and how each becomes a --set.
VALUES = {
    "moveForce": 350, "footForce2": -5100, "footForceOnGround": -1400,
    "upLegForce1": -4756.3, "upLegForce2": 8771.7, "midLegForce1": -732, "midLegForce2": -1222.5,
    "lift": 1939, "hipSwing": 42.7, "ankleBrake": 2394, "hipDamping": 14.3, "footForce1": 0,
    "kneeFold": 89.1, "kneeDamping": 0.5, "headDamping": 4.9, "trunkDamping": 3,
    "headDrag": 0.05,
}
# Drawn by adding a random amount of about this size rather than by scaling, since today's is 0.
ADDED = {"footForce1": 300}


def settings(values):
    out = [f"{k}={values[k]:.1f}" for k in ("moveForce", "footForce1", "footForce2",
                                            "footForceOnGround", "upLegForce1", "upLegForce2",
                                            "midLegForce1", "midLegForce2")]
    out.append(f"root.ConstantForce.force=[0,{values['lift']:.1f}]")
    out.append(f"root.Body.angularDamping={values['headDamping']:.3f}")
    out.append(f"root.Body.linearDamping={values['headDrag']:.4f}")
    for trunk in ("Up_Body", "Low_Body"):
        out.append(f"{trunk}.Body.angularDamping={values['trunkDamping']:.3f}")
    for leg in ("1", "2"):
        out.append(f"Up_Leg{leg}.limits=[-16,{values['hipSwing']:.2f}]")
        out.append(f"Up_Leg{leg}.Body.angularDamping={values['hipDamping']:.2f}")
        out.append(f"Foot{leg}.HingeJoint.motorTorque={values['ankleBrake']:.0f}")
        out.append(f"Mid_leg{leg}.limits=[{-values['kneeFold']:.2f},1.6]")
        out.append(f"Mid_leg{leg}.Body.angularDamping={values['kneeDamping']:.3f}")
    return out


def walking_on(pushes):
    same = [p for p in pushes if p["same"]] or [{"back": 1, "short": 1}]
    back = sum(p["back"] for p in same) / len(same)
    short = sum(p["short"] for p in same) / len(same)
    late = sum(p["late"] for p in pushes) / max(1, len(pushes))
    return 3 * back + 2 * short + late, {"back": back, "short": short, "late": late}


def walking_on_score(figures):
    return 3 * figures["back"] + 2 * figures["short"] + figures["late"]


def evaluate(values, pool, folder, gate=math.inf, today=None):
    """The score and figures; past `gate` on the start-stop runs alone, those only."""
    with tempfile.TemporaryDirectory(dir=folder) as here:
        assets = empty_map_assets(here, settings(values))
        pushes = [p for r in pool.map(lambda s: startstop.run(assets, s, 10), range(1, 41))
                  for p in r]
        walk_on, figures = walking_on(pushes)
        if walk_on > gate:
            return math.inf, figures
        # Flat map and craters from survey.py, on fewer plans and seeds.
        flats = [(s, n, at, seed) for s, n in survey.KINDS for at in survey.DROPS for seed in range(3)]
        craters = [(bombs, case, 1) for bombs in survey.CRATERS.values()
                   for case in survey.crater_cases()]
        wreck = [(m, k) for m in (1, 2, 3) for k in (0, 5, 9)]
        jobs = ([], [pool.submit(survey.flat_run, assets, *r) for r in flats],
                [pool.submit(survey.crater_run, assets, *r) for r in craters],
                [pool.submit(rubble.run, assets, m, k, 30) for m, k in wreck])
        walks = [w for f in jobs[1] for w in f.result()]
        out = [f.result()[0] for f in jobs[2]]
        wrecked = [w for w in (f.result() for f in jobs[3]) if w]
    figures |= {
        "leaning": sum(w["lean"] > 18 for w in walks) / len(walks),
        "craters": sum(out) / len(out),
        "wreckSpeed": statistics.median(w["speed"] for w in wrecked) if wrecked else 0,
        "stalls": sum(w["stalls"] for w in wrecked) / max(1, len(wrecked)),
        "falls": sum(w["fell"] for w in wrecked),
    }
    today = today or figures
    score = (walk_on + 10 * max(0, figures["leaning"] - today["leaning"])
             + 10 * max(0, today["craters"] - figures["craters"])
             + max(0, 4 - figures["wreckSpeed"]) / 4 + 0.2 * figures["stalls"]
             + 0.5 * figures["falls"])
    return score, figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--population", type=int, default=8)
    parser.add_argument("--spread", type=float, default=0.15, help="of each value, at the start")
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--start", help="a JSON file of values to start from, else today's")
    parser.add_argument("--hold", action="append", default=[], help="a value not to change")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "search-best.json"))
    args = parser.parse_args()
    chance, until = random.Random(args.seed), time.time() + args.minutes * 60
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        _, today = evaluate(VALUES, pool, folder)
        print(json.dumps({"today": today}), flush=True)
        best = dict(VALUES)
        if args.start:
            with open(args.start) as start:
                best |= json.load(start)
        best_score, best_figures = evaluate(best, pool, folder, today=today)
        best_walk_on = walking_on_score(best_figures)
        print(json.dumps({"generation": 0, "score": best_score, "figures": best_figures,
                          "values": best}), flush=True)
        spread, generation = args.spread, 0
        while time.time() < until:
            generation += 1
            winner = None
            for _ in range(args.population):
                if time.time() >= until:
                    break
                values = {k: v if k in args.hold
                          else v + chance.gauss(0, ADDED[k] * spread / args.spread) if k in ADDED
                          else v * math.exp(chance.gauss(0, spread)) for k, v in best.items()}
                # The rest is played only for a candidate that walks on about as well as the best.
                score, figures = evaluate(values, pool, folder, best_walk_on + 0.15, today)
                print(json.dumps({"generation": generation, "score": score, "figures": figures,
                                  "values": values, "at": time.strftime("%H:%M:%S")}), flush=True)
                if score < best_score and (winner is None or score < winner[0]):
                    winner = (score, figures, values)
            if winner:
                best_score, best_figures, best = winner
                best_walk_on = walking_on_score(best_figures)
                spread *= 1.2
                with open(args.out, "w") as out:
                    json.dump({"score": best_score, "figures": best_figures, "today": today,
                               "values": best, "settings": settings(best)}, out, indent=1)
                    out.write("\n")
            else:
                spread *= 0.8


if __name__ == "__main__":
    main()
