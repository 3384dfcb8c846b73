#!/usr/bin/env bash
# Runs clang-tidy, with the checks in the root's .clang-tidy, over the game's own sources.
#   tools/check/tidy.sh [-j N] [REGEX]   REGEX picks files, e.g. 'src/titans/'
# It needs a configured build/ (./test.sh makes one). The build's precompiled headers come from
# g++, which clang cannot read, so they are left out of a copy of the compile commands.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
if [ "${1:-}" = -j ]; then
  jobs=$2
  shift 2
fi
[ -f build/compile_commands.json ] || { echo "configure build/ first: ./test.sh" >&2; exit 2; }
mkdir -p build/tidy
python3 - build/compile_commands.json build/tidy/compile_commands.json <<'PY'
import json, re, sys
commands = [c for c in json.load(open(sys.argv[1])) if not c["file"].endswith("cmake_pch.hxx.cxx")]
for c in commands:
    c["command"] = re.sub(r" -Winvalid-pch| -include \S+cmake_pch\.hxx", "", c["command"])
json.dump(commands, open(sys.argv[2], "w"), indent=1)
PY
# The runner colours its output whatever it writes to.
run-clang-tidy -p build/tidy -quiet -j "$jobs" "${1:-/(src|tools|tests|bench|fuzz)/}" 2>/dev/null |
  sed -E 's/\x1b\[[0-9;]*m//g' | tee build/tidy/output.txt |
  { grep -E '^/.*(warning|error):' || true; } | sort -u | tee build/tidy/findings.txt
count=$(wc -l <build/tidy/findings.txt)
echo "$count findings"
[ "$count" -eq 0 ]
