#!/usr/bin/env bash
# Starts the real game where it has no display, and where it has a display but no sound, each time
# from a working folder of its own, as a desktop would start it.
set -euo pipefail

game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0

complain() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

without_a_display_it_says_so_and_fails() {
  local log=$scratch/no-display.log
  if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" \
    "$game" --data-dir "$scratch/data" --frames 10 2>"$log"; then
    complain "it ran without a display"
  fi
  local errors
  errors=$(grep -c '^error:' "$log" || true)
  if [[ $errors != 1 ]] || ! grep -q '^error:.*display' "$log"; then
    complain "without a display it said: $(cat "$log")"
  fi
}

# The window libraries keep some of what they allocate past the end, as a bare window does, so
# the leak checker of a sanitized build is kept out of this run.
without_sound_it_plays_silently() {
  local log=$scratch/no-sound.log
  if ! env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 \
    SDL_AUDIODRIVER=none-such xvfb-run -a -s '-screen 0 640x360x24' \
    "$game" --size 640x360 --data-dir "$scratch/data" --frames 30 2>"$log"; then
    complain "without sound it failed: $(grep -v '^info:' "$log")"
  fi
  grep -q 'no sound device.*silent' "$log" || complain "it did not say that it is silent"
}

without_a_display_it_says_so_and_fails
without_sound_it_plays_silently
((failures == 0))
