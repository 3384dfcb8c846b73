#!/usr/bin/env bash
# Installs the packages that are missing, for "play", "test" or "fuzz", and configures the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
purpose=$1 preset=${2:-default}

case $purpose in
  fuzz) stop='^$^' ;;
  test) stop='^\[fuzz\]' ;;
  *) stop='^\[test\]' ;;
esac
mapfile -t packages < <(sed "/$stop/,\$d" tools/setup/packages.txt | grep -v '^[#[]')

if command -v dpkg-query >/dev/null && command -v apt-get >/dev/null; then
  missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

mkdir -p build
if ! cmake --preset "$preset" >build/configure.log 2>&1; then
  cat build/configure.log >&2
  echo "Quenlor needs what these Debian 12 packages provide: ${packages[*]}" >&2
  exit 1
fi
