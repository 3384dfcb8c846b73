#!/bin/bash
# Counts what a flying titan does to a map that is reset while it flies away.
#
#     tools/weapons/leaving-titan.sh [SEED ...]
#
# On map 2 it drops CameraMan, closes it and presses reset at once; 3.5 s later it says whether
# the titan is still there and how many blocks of the new map are hurt or awake. QUENLOR_PLAY
# may name another build's player.
player=${QUENLOR_PLAY:-$(dirname "$0")/../../build/quenlor-play}
[ $# -gt 0 ] || set -- 1 2 3
for seed in "$@"; do
  printf 'map 2\nskill TitanCameraMan\ntap 40 -20\nwait 5\nclick CloseSpeakerMan\nwait 0.1\nclick ResetMapButton\nwait 0.3\nfind CameraMan\nwait 3.5\nblocks\n' |
    "$player" --veteran --seed "$seed" 2>/dev/null | tail -3 | python3 -c "
import json, sys
found, _, blocks = [json.loads(line) for line in sys.stdin]
blocks = blocks['blocks']
hurt = sum(1 for b in blocks if b['health'] < b['maxHealth'] - 1 or not b['active'])
awake = sum(1 for b in blocks if b['awake'])
print(f'seed $seed: titan after the reset {len(found[\"found\"])}, hurt {hurt}, awake {awake} of {len(blocks)}')"
done
