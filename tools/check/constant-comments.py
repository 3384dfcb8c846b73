#!/usr/bin/env python3
"""Counts the game's named numeric constants that have no comment.

It reads src/ outside src/engine and finds two kinds of named number:
  - constants: a `constexpr`, or a `const` outside a function body, given a number, an
    arithmetic of numbers and names, or a brace list of them (`vec2{20, 0}`);
  - tuning values: a member of a number's type (float, int, vec2, Range, ...) that a template
    sets, that is, whose name is read by `fields.read`, `require` or `take` in the class's source.
A name is commented when its declaration has a comment on the same line or on the line just above
(one comment covers every name of a declaration), or when a comment of its file names it in
backticks.

    tools/check/constant-comments.py           # the figures
    tools/check/constant-comments.py --list    # and each name without a comment, by file
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NUMBER_TYPES = (
    r"(?:float|double|int|unsigned|size_t|u?int(?:8|16|32|64)_t|vec2|vec3|ivec2|Range|auto)"
)
CONSTANT = re.compile(
    r"^\s*(?:(?:static|inline|constexpr|const)\s+)+(?:std::)?" + NUMBER_TYPES + r"\s+(.*)$"
)
MEMBER = re.compile(r"^\s*(?:std::)?" + NUMBER_TYPES + r"\s+([A-Za-z_]\w*\s*(?:[={,;].*)?)$")
FIELD_READ = re.compile(r"fields\.(?:read|require|take)\(\s*\"\w+\"\s*,\s*(?:[\w.]+\.)?(\w+)\s*[,)]")
NUMERIC = re.compile(r"^[-+(\s]*(?:\d|\.\d)")
CALL = re.compile(r"[A-Za-z_]\w*\s*\(")


def split_top(text):
    """Splits at the commas that are outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def declarators(rest):
    """The (name, initialiser) pairs of what follows a declaration's type, up to its `;`."""
    code = rest.split("//")[0]
    if ";" not in code or "(" in code.split("=")[0].split("{")[0]:
        return []  # a function, or a declaration spread over lines
    code = code[: code.rindex(";")]
    found = []
    for part in split_top(code):
        m = re.match(r"\s*([A-Za-z_]\w*)\s*(?:=\s*(.*)|(\{.*\})|)\s*$", part, re.S)
        if not m:
            return []
        init = m.group(2) if m.group(2) is not None else (m.group(3) or "")
        found.append((m.group(1), init.strip()))
    return found


def numeric(init):
    body = init[1:-1] if init.startswith("{") else re.sub(r"^\w+\s*\{(.*)\}$", r"\1", init)
    return bool(NUMERIC.match(body)) and not CALL.search(body)


def is_comment(line):
    s = line.strip()
    return s.startswith("//") or s.startswith("/*") or s.startswith("*") or s.endswith("*/")


def scan(path, tuned):
    lines = open(path, encoding="utf-8").read().split("\n")
    mentioned = set()
    for line in lines:
        if "//" in line:
            mentioned.update(re.findall(r"`(?:\w+::)*(\w+)`", line.split("//", 1)[1]))
    results = []
    for i, line in enumerate(lines):
        code = line.split("//")[0]
        commented = "//" in line or (i > 0 and is_comment(lines[i - 1]))
        m = CONSTANT.match(code)
        if m:
            # A plain `const` indented past a class's members is a function's local.
            if "constexpr" not in code[: m.start(1)] and len(code) - len(code.lstrip()) >= 4:
                continue
            for name, init in declarators(m.group(1) + line[len(code) :]):
                if numeric(init):
                    results.append(("constant", name, i + 1, commented or name in mentioned))
            continue
        m = MEMBER.match(code)
        if m:
            for name, init in declarators(m.group(1) + line[len(code) :]):
                if name in tuned and (not init or numeric(init)):
                    results.append(("tuning", name, i + 1, commented or name in mentioned))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--list", action="store_true", help="name each one without a comment")
    args = parser.parse_args()
    files = []
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        if os.path.relpath(folder, ROOT).split(os.sep)[:2] == ["src", "engine"]:
            continue
        files += [os.path.join(folder, n) for n in names if n.endswith((".h", ".cpp"))]
    files.sort()
    # The members that a class's templates set, by the stem of its files.
    tuned = {}
    for path in files:
        stem = os.path.splitext(path)[0]
        text = open(path, encoding="utf-8").read()
        tuned.setdefault(stem, set()).update(FIELD_READ.findall(text))
    counts = {"constant": [0, 0], "tuning": [0, 0]}
    missing = []
    for path in files:
        for kind, name, line, commented in scan(path, tuned[os.path.splitext(path)[0]]):
            counts[kind][0] += 1
            if not commented:
                counts[kind][1] += 1
                missing.append(f"{os.path.relpath(path, ROOT)}:{line}: {name}")
    if args.list:
        print("\n".join(missing))
    for kind, label in (("constant", "constants"), ("tuning", "tuning values set by templates")):
        total, bare = counts[kind]
        print(f"{bare} of {total} {label} have no comment")
    total = sum(c[0] for c in counts.values())
    bare = sum(c[1] for c in counts.values())
    print(f"{bare} of {total} in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
