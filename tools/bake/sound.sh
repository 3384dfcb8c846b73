#!/usr/bin/env bash
# Bakes one sound recipe into a 44.1 kHz mono 16-bit WAV. docs/sound.md describes the format.
#
# Each layer is rendered to a track of its own; the tracks are mixed, run through the master chain
# and brought to the peak level. Bash has only integers, so times are held in milliseconds.
set -euo pipefail
export LC_ALL=C
unset SOX_OPTS

readonly RATE=44100
readonly HEADROOM=-24 # dB kept free between effects, because SoX clips at every stage
readonly DECIMAL='^-?[0-9]+(\.[0-9]+)?$'

# The first three formants of a man's voice, in Hz.
declare -rA VOWELS=(
  [ah]='730 1090 2440' [eh]='530 1840 2480' [ee]='290 2250 3000'
  [oh]='500 850 2410' [oo]='320 800 2240' [uh]='620 1200 2400'
)

if (($# != 2)); then
  echo "usage: ${0##*/} RECIPE OUT.wav" >&2
  exit 2
fi
readonly recipe=$1 output=$2

line=0 # the recipe's line that a failure is blamed on
length=0 overlap=0 peak='' master=() master_line=0
tracks=()
seed=0

fail() {
  echo "$recipe:$line: $*" >&2
  exit 1
}

# Clipping is only a warning to SoX, but it fails the bake.
run_sox() {
  local log problem
  if ! log=$(sox -R -D "$@" 2>&1); then
    problem='sox FAIL [^[:cntrl:]]*'
  elif [[ $log == *' clipped '* ]]; then
    problem='[[:alpha:]]+ clipped [0-9]+ samples'
  else
    return 0
  fi
  [[ $log =~ $problem ]] && log=${BASH_REMATCH[0]}
  fail "$log"
}

# Functions that give a number leave it in REPLY, which spares a subshell.

# parse_time SECONDS: milliseconds.
parse_time() {
  [[ $1 =~ ^([0-9]{1,2})(\.([0-9]{1,3}))?$ ]] || fail "'$1' is not a time in seconds, such as 0.25"
  local fraction=${BASH_REMATCH[3]}000
  REPLY=$((10#${BASH_REMATCH[1]} * 1000 + 10#${fraction:0:3}))
}

# seconds MILLISECONDS: the time as SoX reads it.
seconds() {
  printf -v REPLY '%d.%03d' $(($1 / 1000)) $(($1 % 1000))
}

# random LIMIT: 0 to LIMIT - 1. Bash's own generator differs between its versions.
random() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  REPLY=$(((seed >> 8) % $1))
}

# seed_from TEXT
seed_from() {
  local i code
  seed=0
  for ((i = 0; i < ${#1}; i++)); do
    printf -v code '%d' "'${1:i:1}"
    seed=$(((seed * 131 + code) % 2147483648))
  done
}

require_level() {
  [[ $1 =~ $DECIMAL && ($1 == -* || $1 == 0) ]] || fail "'$1' is not a level of 0 dB or less"
}

require_count() {
  [[ $1 =~ ^[1-9][0-9]{0,3}$ ]] || fail "'$1' is not a whole number from 1 to 9999"
}

# A cascade of resonators, as in a throat. SIZE is in percent: a larger throat rings lower.
add_vowel() {
  local name=$1 size=$2 formant sharpness=5
  [[ -v VOWELS[$name] ]] || fail "unknown vowel '$name'"
  require_count "$size"
  chain+=(gain -n -48)
  for formant in ${VOWELS[$name]} 3400 4400; do
    chain+=(lowpass $((formant * 100 / size)) "${sharpness}q")
    sharpness=$((sharpness + 2))
  done
  chain+=(gain -n "$HEADROOM")
}

# SoX's smooth sweep (from/to) flattens every wave but a sine when it falls, so oscillators get
# its cycle-by-cycle sweep (from-to).
by_cycles() {
  REPLY=${1/\//-}
}

# expand_effects DURATION WORD...: fills `chain` with the words, shorthands turned into SoX effects.
expand_effects() {
  local duration=$1
  shift
  local -A arity=([swell]=0 [decay]=0 [shape]=2 [drive]=1 [ring]=1 [flutter]=2 [chop]=2
    [vibrato]=2 [vowel]=2 [room]=1)
  local fade_out=(fade t 0 "$duration" "$duration")
  chain=()
  while (($#)); do
    local word=$1
    shift
    local taken=${arity[$word]:-0}
    (($# >= taken)) || fail "'$word' takes $taken value(s)"
    case $word in
      swell) chain+=(fade t "$duration" fade t "$duration") ;;
      decay) chain+=("${fade_out[@]}" "${fade_out[@]}" "${fade_out[@]}") ;;
      shape) chain+=(fade h "$1" "$duration" "$2") ;;
      drive) chain+=(gain -n -1 overdrive "$1" 10 gain -n "$HEADROOM") ;;
      ring) chain+=(synth "$duration" sine fmod "$1") ;;
      flutter) chain+=(synth "$duration" sine amod "$1" "$2") ;;
      chop) by_cycles "$1" && chain+=(synth "$duration" exp amod "$REPLY" 0 0 3 "$2") ;;
      # A triangular sweep, because the sine sweep of SoX's chorus clicks once a cycle.
      vibrato) chain+=(chorus 0 1 20 1 "$1" "$2" -t trim 0.02) ;;
      vowel) add_vowel "$1" "$2" ;;
      room) chain+=(reverb "$1" 55 "$1" 0 12 -9) ;;
      *) chain+=("$word") ;;
    esac
    shift "$taken"
  done
}

# SoX starts every run from the same seed. Skipping ahead gives each layer noise of its own, so
# that layers and clips do not phase against each other.
# render_noise DURATION_MS COLOUR EFFECT...
render_noise() {
  local duration=$1 colour=$2 skip
  shift 2
  random "$RATE"
  skip=$REPLY
  run_sox -V1 -r "$RATE" -n "$scratch/source.sox" \
    synth "$((skip + duration * RATE / 1000))s" "$colour" trim "${skip}s" "$@"
}

# Lone impulses at random times: white noise is pushed down until only its highest samples stand
# above the clipping floor, and then lifted back.
# render_crackle DURATION_MS PER_SECOND
render_crackle() {
  local margin
  require_count "$2"
  printf -v margin '%06d' $((1000000 - 2000000 * $2 / RATE))
  render_noise "$1" whitenoise dcshift -1 dcshift "-0.$margin" dcshift 1
}

# render_tones DURATION_MS WAVE FREQUENCY[,FREQUENCY...]
render_tones() {
  local frequencies frequency oscillators=()
  IFS=, read -ra frequencies <<<"$3"
  [[ $3 == [0-9]* ]] || fail "'$2' needs a frequency"
  for frequency in "${frequencies[@]}"; do
    by_cycles "$frequency"
    oscillators+=("$2" "$REPLY")
  done
  seconds "$1"
  run_sox -r "$RATE" -c "${#frequencies[@]}" -n -c 1 "$scratch/source.sox" \
    synth "$REPLY" "${oscillators[@]}" gain -1 remix -
}

# render_sound DURATION_MS LEVEL SOURCE... EFFECT...: writes sound.sox, with its peak at LEVEL.
render_sound() {
  local duration=$1 level=$2 source=$3
  require_level "$level"
  ((duration >= 5)) || fail "a sound lasts at least 0.005 s"
  case $source in
    whitenoise | pinknoise | brownnoise)
      render_noise "$duration" "$source"
      shift 3
      ;;
    crackle)
      render_crackle "$duration" "${4:-}"
      shift 4
      ;;
    sine | triangle | square | sawtooth)
      render_tones "$duration" "$source" "${4:-}"
      shift 4
      ;;
    *) fail "unknown source '$source'" ;;
  esac
  seconds "$duration"
  local end=$REPLY
  expand_effects "$end" "$@"
  run_sox "$scratch/source.sox" "$scratch/sound.sox" gain -n "$HEADROOM" "${chain[@]}" \
    pad 0 "$end" fade h 0.001 "$end" 0.003 gain -n "$HEADROOM" gain "$level"
}

# add_track START_MS EFFECT...: puts a copy of sound.sox into the mix.
add_track() {
  local track=$scratch/track${#tracks[@]}.sox
  seconds "$1"
  run_sox "$scratch/sound.sox" "$track" "${@:2}" pad "$REPLY"
  tracks+=(-v 1 "$track")
}

# parse_span NAME START DURATION: sets `start` and `span`, and seeds the layer's randomness.
parse_span() {
  ((length > 0)) || fail "'length' must come before the layers"
  seed_from "${recipe##*/} $*"
  parse_time "$2"
  start=$REPLY
  parse_time "$3"
  span=$REPLY
  ((start + span <= length + overlap)) || fail "'$1' runs past the end of the clip"
}

add_layer() {
  (($# >= 5)) || fail "expected: layer NAME START DURATION LEVEL SOURCE [EFFECT...]"
  parse_span "$1" "$2" "$3"
  render_sound "$span" "${@:4}"
  add_track "$start"
}

# Grains come thick and loud at first and thin out, as falling debris does.
add_grains() {
  (($# >= 7)) || fail "expected: grains NAME START DURATION LEVEL COUNT GRAIN SOURCE [EFFECT...]"
  local count=$5 i progress cents
  parse_span "$1" "$2" "$3"
  require_count "$count"
  parse_time "$6"
  render_sound "$REPLY" "$4" "${@:7}"
  for ((i = 0; i < count; i++)); do
    random 1000
    progress=$(((i * 1000 + REPLY) / count)) # thousandths
    random 1400
    cents=$((REPLY - 700))
    random 8
    add_track $((start + span * progress * (progress + 1000) / 2000000)) \
      speed "${cents}c" rate -q "$RATE" gain $((-REPLY - progress * 14 / 1000))
  done
}

apply_setting() {
  (($# == 2)) || fail "'$1' takes one value"
  case $1 in
    length) parse_time "$2" && length=$REPLY ;;
    loop) parse_time "$2" && overlap=$REPLY ;;
    peak) require_level "$2" && peak=$2 ;;
  esac
}

read_recipe() {
  local text words
  [[ -f $recipe && -r $recipe ]] || fail "cannot read the recipe"
  while IFS= read -r text || [[ $text ]]; do
    line=$((line + 1))
    read -ra words <<<"${text%%#*}"
    case ${words[0]:-} in
      '') ;;
      length | loop | peak) apply_setting "${words[@]}" ;;
      layer) add_layer "${words[@]:1}" ;;
      grains) add_grains "${words[@]:1}" ;;
      master)
        ((master_line == 0)) || fail "there is a master chain already"
        master=("${words[@]:1}") master_line=$line
        ;;
      *) fail "unknown statement '${words[0]}'" ;;
    esac
  done <"$recipe"
  ((${#tracks[@]} > 0)) || fail "the recipe has no layer"
  [[ $peak ]] || fail "the recipe has no 'peak'"
  ((overlap <= length)) || fail "the loop's cross-fade is longer than the clip"
}

# Writes mix.sox. The high-pass takes out any DC offset and what no loudspeaker can play.
mix_tracks() {
  local combine=()
  ((${#tracks[@]} == 3)) || combine=(-m)
  ((master_line == 0)) || line=$master_line
  seconds $((length + overlap))
  local end=$REPLY
  expand_effects "$end" "${master[@]}"
  run_sox "${combine[@]}" "${tracks[@]}" "$scratch/mix.sox" pad 0 "$end" trim 0 "$end" \
    gain -n "$HEADROOM" "${chain[@]}" highpass 28 pad 0 "$end" trim 0 "$end"
}

# A loop's overhang fades out over its start; any other clip fades to silence in its last tenth.
write_clip() {
  local clip=(-r "$RATE" -c 1 -b 16 -e signed-integer -t wavpcm "$scratch/clip.wav") end
  seconds "$length"
  end=$REPLY
  if ((overlap > 0)); then
    seconds "$overlap"
    run_sox "$scratch/mix.sox" "$scratch/body.sox" trim 0 "$end" fade h "$REPLY"
    run_sox "$scratch/mix.sox" "$scratch/overhang.sox" trim "$end" reverse fade h "$REPLY" reverse
    run_sox -m "$scratch/body.sox" "$scratch/overhang.sox" "${clip[@]}" gain -n "$peak"
  else
    seconds $((length / 10))
    run_sox "$scratch/mix.sox" "${clip[@]}" fade h 0.001 "$end" "$REPLY" gain -n "$peak"
  fi
  mkdir -p "$(dirname "$output")"
  mv "$scratch/clip.wav" "$output"
}

rm -f "$output"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

read_recipe
mix_tracks
write_clip
