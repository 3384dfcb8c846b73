#!/usr/bin/env bash
# Plays, by the scripted player, what passes between the game and its screens: titans and pilots
# taking and giving back the titan control panel (its fly button, its sticks, its close button),
# the settings panel switching effects off and moving the effect volume, and the tank skill
# sending tanks again once the first ten have left. It prints every answer, one run a seed, so two
# builds can be compared line by line:
#
#   tools/check/screens-play.sh > before.txt                   # this build
#   tools/check/screens-play.sh OTHER/build > after.txt        # another build's quenlor-play
#   diff before.txt after.txt
#
# Each run is also checked for what must hold whatever the build: the panel shows while a titan is
# steered and goes when it is closed, the main panel and the skill switch come back, and no error
# is logged. A failed check prints "FAULT" and makes the script exit with 1.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
seeds=${SEEDS:-"1 2 3"}
faults=0

play() {  # seed, then the script on standard input
  # A command that cannot be done ends the run with its error as the last answer.
  "$build/quenlor-play" --seed "$1" --veteran --assets "$build/assets" 2>/dev/null || true
}

check() {  # what, answers, pattern that must be there
  if ! grep -q -- "$3" <<<"$2"; then
    echo "FAULT: $1"
    faults=$((faults + 1))
  fi
}

# A titan or a pilot is dropped in the middle of the view, flies if it can, walks, attacks and is
# closed by the panel's close button.
steer() {  # skill, seed, whether it has the fly button
  local fly="" answers
  [[ $3 == flies ]] && fly=$'press FlyButton\nwait 1\nrelease FlyButton'
  answers=$(play "$2" <<EOF
map 2
skill $1
tap 10 20
wait 6
find ControlTitanUI
find mainUIInGame
find FlyButton
$fly
stick MoveJoystick 1 0
wait 2
stick MoveJoystick 0 0
stick AttackJoystick -1 1
wait 1
stick AttackJoystick 0 0
click CloseSpeakerMan
wait 6
find ControlTitanUI
find mainUIInGame
find SkillsToggle
blocks
state
EOF
  )
  echo "$1, seed $2:"
  echo "$answers"
  local lines
  mapfile -t lines <<<"$answers"
  check "$1: the panel shows while it is steered" "${lines[4]}" '"name":"ControlTitanUI"'
  check "$1: the main panel hides while it is steered" "${lines[5]}" '"found":\[\]'
  check "$1: the panel goes when it is closed" "${lines[-5]}" '"found":\[\]'
  check "$1: the main panel comes back" "${lines[-4]}" '"name":"mainUIInGame"'
  check "$1: the skill switch comes back on" "${lines[-3]}" '"name":"SkillsToggle"'
  check "$1: no error" "${lines[-1]}" '"errors":0'
}

# Effects off and the effect volume at the middle of its slider, saved; then a bomb.
settings() {  # seed
  local answers
  answers=$(play "$1" <<EOF
map 2
click SettingButton
click VideoButton
click EffectToggle
click AudioButton
find EffectVolumeSlider
touch 1 down 1050 560
wait 0.1
touch 1 up 1050 560
wait 0.1
find EffectVolumeText
click SaveSettingButton
wait 1.5
find SettingPanel
skill GBU_57
tap 10 20
wait 1
state
wait 5
state
blocks
EOF
  )
  echo "settings, seed $1:"
  echo "$answers"
  local lines
  mapfile -t lines <<<"$answers"
  check "settings: the slider's middle is half the volume" "${lines[10]}" '"text":"50"'
  check "settings: the panel closes after saving" "${lines[13]}" '"found":\[\]'
  check "settings: no effects while they are off" "${lines[-2]}" '"effects":0,'
  check "settings: the bomb still sounds" "${lines[-2]}" '"GbuExplode":[1-9]'
  check "settings: no error" "${lines[-2]}" '"errors":0'
}

# Twelve taps send ten tanks; once they have driven back, ten more may go.
tanks() {  # seed
  local script answers
  script=$'map 2\nskill Tank\n'
  for _ in $(seq 12); do script+=$'tap 10 20\nwait 0.2\n'; done
  script+=$'find Tank\nwait 40\nfind Tank\n'
  for _ in $(seq 12); do script+=$'tap 10 20\nwait 0.2\n'; done
  script+=$'find Tank\nstate\n'
  answers=$(play "$1" <<<"$script")
  echo "tanks, seed $1:"
  echo "$answers"
  local counts=""
  while read -r line; do
    counts+="$(grep -o '"name":"Tank"' <<<"$line" | wc -l || true) "
  done < <(grep '"found"' <<<"$answers")
  echo "tanks out: $counts"
  check "tanks: ten out, none left, ten again" "$counts" '^10 0 10 $'
}

for seed in $seeds; do
  for skill in TitanSpeakerMan TitanTVMan; do steer "$skill" "$seed" flies; done
  for skill in TitanDrillMan TitanAlien AstroToilet AstroDuchess; do steer "$skill" "$seed" walks; done
  settings "$seed"
  tanks "$seed"
done
((faults == 0)) || { echo "$faults checks failed"; exit 1; }
echo "Every check held"
