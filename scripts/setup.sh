#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Installs whatever is missing on a Debian 12 machine, builds Tallix, then either starts
# the program (`run`), runs every test, in a normal and in a sanitizer build, clang-tidy, a
# minute of the expression fuzzer and the package check (`test`), or builds the Debian package
# from a Release build and checks it (`package`).
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  cmake ninja-build g++ libgtest-dev libbenchmark-dev libgmp-dev libsqlite3-dev libpq-dev postgresql
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
  fonts-noto-cjk fonts-wqy-zenhei fonts-lxgw-wenkai fonts-dseg fonts-liberation2
  xvfb xauth xdotool imagemagick sox espeak-ng poppler-utils
  clang clang-format clang-tidy libclang-rt-14-dev
)
# What building and checking the Debian package takes.
case "$mode" in
test | package) packages+=(dpkg-dev file lintian appstream desktop-file-utils) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)

build() { # folder, extra cmake arguments...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# Runs CPack in a built folder and sets `package` to the Debian package it made.
make_package() { # build folder
  rm -f "$1"/tallix_*.deb
  (cd "$1" && cpack -G DEB >/dev/null)
  package=$(ls "$1"/tallix_*_amd64.deb)
}

case "$mode" in
run)
  build "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTALLIX_BENCHMARKS=OFF
  exec "$root/build/release/bin/tallix"
  ;;
test)
  werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  "$root/scripts/check-format.sh"
  # Installed below /usr, as the package is, so the package made from this build has the same
  # layout as the one handed out.
  build "$root/build/ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIX_WERROR=$werror \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_INSTALL_PREFIX=/usr
  ctest --test-dir "$root/build/ci" --output-on-failure -j "$jobs"
  "$root/scripts/clang-tidy.sh" "$root/build/ci" "$jobs"
  # The package made from this build, installed, started and removed again (the package command
  # makes the one to hand out, from a Release build).
  make_package "$root/build/ci"
  "$root/scripts/test-package.sh" "$package"
  build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DTALLIX_SANITIZE=ON \
    -DTALLIX_BENCHMARKS=OFF -DTALLIX_WERROR=$werror
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
  # A minute of the libFuzzer harness on both evaluators; a crash or a wrong value fails the run
  # and leaves the input that found it in build/fuzz.
  CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DTALLIX_FUZZ=ON -DTALLIX_GUI=OFF \
    -DBUILD_TESTING=OFF -DTALLIX_BENCHMARKS=OFF >/dev/null
  cmake --build "$root/build/fuzz" --target fuzz_expr -j "$jobs"
  mkdir -p "$root/build/fuzz/corpus"
  "$root/build/fuzz/bin/fuzz_expr" -max_total_time=60 -timeout=10 -artifact_prefix="$root/build/fuzz/" \
    "$root/build/fuzz/corpus"
  ;;
package)
  # Debian's own compiler and linker flags (hardening included), as a package built by
  # dpkg-buildpackage would have them; no debugging information, as the binaries are stripped.
  eval "$(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --export=sh)"
  build "$root/build/package" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTALLIX_BENCHMARKS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS"
  make_package "$root/build/package"
  XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} "$root/scripts/test-package.sh" "$package"
  mkdir -p "$root/dist"
  cp "$package" "$root/dist/"
  echo "Package: $root/dist/$(basename "$package")"
  ;;
*)
  echo "usage: scripts/setup.sh run|test|package" >&2
  exit 2
  ;;
esac
