#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Installs only
# what is missing, so running it again is harmless. Uses sudo when not root.
# `--fuzz` adds clang with its libFuzzer and sanitizer runtimes for the fuzz
# preset, and llvm-symbolizer for readable reports (docs/fuzzing.md).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
  libjsoncpp-dev libssl-dev openssl
  libcairo2-dev libpng-dev libpango1.0-dev libfontconfig-dev
  fontconfig fonts-dejavu-core fonts-wqy-microhei
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
