#!/usr/bin/env python3
"""Compiles each source file that differs from BASE twice, as it was and as it is, and says whether
the two objects are byte for byte the same.

It takes each file's own command from build/compile_commands.json, without debug information
(which holds line numbers), and compiles both versions from one path, so that nothing but the
code can tell them apart. Headers are included as they are now.

    tools/check/same-objects.py            # BASE: where the branch left main
    tools/check/same-objects.py BASE
"""

import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def git(*args):
    return subprocess.run(["git", "-C", ROOT, *args], capture_output=True, text=True,
                          check=True).stdout


def flags(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg == "-c" or arg.startswith("-g") or arg == "-MD" or arg == entry["file"]:
            pass
        else:
            kept.append(arg)
    return kept[1:] if kept[0].endswith("ccache") else kept


def compare(path, entry, base, work):
    folder = os.path.join(work, path.replace("/", "_"))
    os.makedirs(folder)
    source = os.path.join(folder, os.path.basename(path))
    objects = []
    for text in (git("show", f"{base}:{path}"), open(os.path.join(ROOT, path)).read()):
        with open(source, "w") as out:
            out.write(text)
        target = os.path.join(folder, f"{len(objects)}.o")
        command = flags(entry) + ["-g0", "-iquote", os.path.dirname(os.path.join(ROOT, path)),
                                  "-c", source, "-o", target]
        run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
        if run.returncode:
            return f"{path}: does not compile: {run.stderr.strip()[:300]}"
        objects.append(open(target, "rb").read())
    return f"{path}: {'the same' if objects[0] == objects[1] else 'DIFFERENT'}"


def main():
    base = sys.argv[1] if len(sys.argv) > 1 else git("merge-base", "main", "HEAD").strip()
    entries = {os.path.relpath(e["file"], ROOT): e
               for e in json.load(open(os.path.join(ROOT, "build/compile_commands.json")))}
    paths = [p for p in git("diff", "--name-only", "--diff-filter=M", base, "--", "*.cpp").split()
             if p in entries]
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(3) as pool:
        lines = list(pool.map(lambda p: compare(p, entries[p], base, work), paths))
    for line in lines:
        if not line.endswith("the same"):
            print(line)
    same = sum(line.endswith("the same") for line in lines)
    print(f"{same} of {len(lines)} objects the same")
    return 0 if same == len(lines) else 1


if __name__ == "__main__":
    sys.exit(main())
