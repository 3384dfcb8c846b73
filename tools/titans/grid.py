#!/usr/bin/env python3
"""Plays every point of a grid of the skeleton's values on the walk's surveys, each in several draws.

    tools/titans/grid.py --axis 'root.ConstantForce.force=[0,{}]' 2050,2100
                         --axis 'Up_Leg1.limits=[-16,{}];Up_Leg2.limits=[-16,{}]' 48,52
                         [--set KEY=VALUE ...] [--draws 3] [--no-rubble]

An axis is a `--set` of walk.py with `{}` where each of its values goes (several, split by `;`,
take the same value). Each point of the grid is played on startstop.py, survey.py (`--seeds 12`,
the figures that the walk is held to) and rubble.py. One draw of the walk proves little, so each
point is played again with the head's push a tenth stronger and weaker (`--draws 3`), which sends
the titans into other strides without walking any better or worse, and the table gives, per
figure, the draws' mean and their range. The figures, lower or higher being better:

- back, short: same-way pushes of 199 that step back more than 2, or cover less than 3 in 2 s;
- lean, rest: flat walks of 2,160 whose hips lean past 18 degrees, and stops of 522 not at rest;
- out: crater runs of 672 whose head gets out within 9 s;
- wreck: the median speed a second and the stalls of 48 walks through the wreck (first draw only).

It needs a built tree; `QUENLOR_PLAY` names another player, as in survey.py.
"""
import argparse, itertools, os, re, statistics, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
DRAWS = ("350", "349.9", "350.1")  # the head's push; 350 is the skeleton's
JOBS = str(max(1, (os.cpu_count() or 2) // 2))


def tool(name, settings, *extra):
    command = [sys.executable, os.path.join(HERE, name), *extra]
    for setting in settings:
        command += ["--set", setting]
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def figures(settings, rubble):
    stop = tool("startstop.py", settings, "--jobs", JOBS)
    flat = tool("survey.py", settings, "--seeds", "12", "--jobs", JOBS)
    back, short = re.search(r"same way: \d+ pushes, (\d+) back.*?(\d+) under 3", stop).groups()
    lean, rest = re.search(r"18 degrees in (\d+);.*?(\d+) of \d+ stops", flat).groups()
    out = sum(int(n) for n in re.findall(r"(\d+)/\d+", flat))
    row = {"back": int(back), "short": int(short), "lean": int(lean), "rest": int(rest), "out": out}
    if rubble:
        wreck = tool("rubble.py", settings, "--jobs", JOBS)
        speed, stalls = re.search(r"median speed ([\d.]+).*?(\d+) stalls", wreck).groups()
        row |= {"wreck": float(speed), "stalls": int(stalls)}
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--axis", nargs=2, action="append", required=True,
                        metavar=("SETTING", "VALUES"))
    parser.add_argument("--set", action="append", default=[], help="held at every point")
    parser.add_argument("--draws", type=int, default=3, choices=range(1, len(DRAWS) + 1))
    parser.add_argument("--no-rubble", action="store_true")
    args = parser.parse_args()
    axes = [(setting.split(";"), values.split(",")) for setting, values in args.axis]
    names = [s.split("=")[0] for s in (a[0][0] for a in axes)]
    print("  ".join(names + ["back", "short", "lean", "rest", "out", "wreck", "stalls"]))
    for point in itertools.product(*(values for _, values in axes)):
        settings = list(args.set)
        for (templates, _), value in zip(axes, point):
            settings += [t.replace("{}", value) for t in templates]
        rows = [figures(settings + [f"moveForce={push}"], not args.no_rubble and i == 0)
                for i, push in enumerate(DRAWS[:args.draws])]
        cells = []
        for key in ("back", "short", "lean", "rest", "out"):
            seen = [r[key] for r in rows]
            cells.append(f"{statistics.mean(seen):.0f} ({min(seen)}-{max(seen)})")
        cells += [f"{rows[0]['wreck']:.2f}", str(rows[0]["stalls"])] if "wreck" in rows[0] else []
        print("  ".join(list(point) + cells), flush=True)


if __name__ == "__main__":
    main()
