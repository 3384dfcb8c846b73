#!/usr/bin/env bash
# Fails unless every C++ file that differs from BASE (where the branch left main, by default)
# differs in its comments
# alone: each version is stripped of comments by the preprocessor, without expanding anything,
# and the two token streams are compared with all whitespace taken out.
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:-$(git merge-base main HEAD)}
strip() { g++ -x c++ -fpreprocessed -dD -E -P - 2>/dev/null | tr -d ' \t\n'; }
faults=0 files=0
while read -r file; do
  files=$((files + 1))
  if [[ "$(git show "$base:$file" | strip)" != "$(strip < "$file")" ]]; then
    echo "$file: more than comments changed"
    faults=$((faults + 1))
  fi
done < <(git diff --name-only --diff-filter=M "$base" -- '*.h' '*.cpp')
echo "$files files compared, $faults with changes beyond comments"
[[ $faults == 0 ]]
