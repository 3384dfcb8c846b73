#!/usr/bin/env bash
# Checks the sound baker on small recipes.
set -euo pipefail

baker=$(dirname "$0")/../../tools/bake/sound.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
recipe=$scratch/Test.sox
clip=$scratch/Test.wav
failures=0

complain() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# bake LINE...
bake() {
  printf '%s\n' "$@" >"$recipe"
  "$baker" "$recipe" "$clip"
}

# The largest step between two samples, in thousandths of full scale.
largest_step() {
  sox "$clip" -n "$@" stat 2>&1 | awk '/Maximum delta/ { printf "%d", $3 * 1000 }'
}

random_layers_bake_alike_twice() {
  local lines=('length 0.5' 'peak -6' 'layer hiss 0 0.4 0 pinknoise decay'
    'grains chips 0 0.3 -3 5 0.05 crackle 900 decay' 'master room 40')
  bake "${lines[@]}"
  mv "$clip" "$scratch/first.wav"
  bake "${lines[@]}"
  cmp -s "$clip" "$scratch/first.wav" || complain "two bakes differ"
  local format
  format="$(soxi -r "$clip") $(soxi -c "$clip") $(soxi -b "$clip") $(soxi -s "$clip")"
  [[ $format == '44100 1 16 22050' ]] || complain "rate, channels, bits and samples are $format"
}

# The tone is a quarter of a cycle out at the seam: a plain cut would step by about 500.
loop_has_no_click() {
  bake 'length 0.5' 'loop 0.05' 'peak -6' 'layer tone 0 0.55 0 sine 200.5'
  (($(largest_step repeat 1) < 25)) || complain "the loop clicks"
}

falling_sawtooth_keeps_its_edges() {
  bake 'length 0.5' 'peak -6' 'layer zap 0 0.5 0 sawtooth 800/200'
  (($(largest_step trim 0.1 0.2) > 300)) || complain "the falling sawtooth is flat"
}

broken_lines_are_named_and_leave_no_clip() {
  local broken message
  for broken in 'lyer a 0 0.1 0 sine 440' 'layer a soon 0.1 0 sine 440' 'layer a 0 0.1 0 kazoo' \
    'layer a 0.4 0.2 0 sine 440' 'layer a 0 0.1 0 sine 440 wobble' 'layer a 0 0.1 0 sine 440 ring' \
    'layer a 0 0.1 0 sine 440 gain 40' 'master lowpass never'; do
    touch "$clip"
    if message=$(bake 'length 0.5' 'peak -6' "$broken" 'layer b 0 0.1 0 pinknoise' 2>&1); then
      complain "'$broken' was baked"
    elif [[ $message != "$recipe:3: "* || -e $clip ]]; then
      complain "'$broken' left a clip or gave: $message"
    fi
  done
}

random_layers_bake_alike_twice
loop_has_no_click
falling_sawtooth_keeps_its_edges
broken_lines_are_named_and_leave_no_clip
((failures == 0))
