#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Checks a built Debian package of Tallix as an administrator would meet it:
#
#   scripts/test-package.sh build/package/tallix_VERSION_amd64.deb
#
# The package must hold every file the program looks for (the sound table and the help page say
# which), its desktop entry and AppStream file must validate, lintian must report no error, and
# once installed with apt-get the program must start without a display and take its media from
# the installed folders, and tallix-tool must work. The package is removed again at the end,
# whatever happened. Needs root or sudo, dpkg-dev, lintian, appstream and desktop-file-utils.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: scripts/test-package.sh PACKAGE.deb" >&2; exit 2; }
deb=$(realpath "$1")
[ -f "$deb" ] || { echo "test-package: no package at $1" >&2; exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

work=$(mktemp -d)
installed=no
failures=0
cleanup() {
  if [ "$installed" = yes ]; then
    echo "== removing the package"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y tallix >/dev/null || true
    if dpkg-query -W -f='${Status}' tallix 2>/dev/null | grep -q "install ok installed"; then
      echo "test-package: tallix is still installed" >&2
    fi
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

echo "== $deb"
case "$(basename "$deb")" in
tallix_*_amd64.deb) ;;
*) fail "the file name is not tallix_VERSION_amd64.deb" ;;
esac
[ "$(dpkg-deb -f "$deb" Package)" = tallix ] || fail "the package is not called tallix"

# Dependencies: the shared libraries found by dpkg-shlibdeps, and the fonts named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libsqlite3-0 libgmp10 \
  fonts-noto-cjk fonts-lxgw-wenkai qt6-qpa-plugins; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed"
done

echo "== contents"
dpkg-deb -c "$deb" >"$work/contents"
# "./usr/bin/tallix" from the last field of each line; links are "path -> target".
sed -e 's/ -> .*//' -e 's/.* \.\//\//' "$work/contents" >"$work/paths"
expect=(
  /usr/bin/tallix /usr/bin/tallix-tool
  /usr/share/tallix/tallixres.rcc /usr/share/tallix/help/index.html
  /usr/share/applications/org.tallix.tallix.desktop /usr/share/metainfo/org.tallix.tallix.metainfo.xml
  /usr/share/man/man1/tallix.1.gz /usr/share/man/man1/tallix-tool.1.gz
  /usr/share/doc/tallix/copyright /usr/share/doc/tallix/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expect+=("/usr/share/icons/hicolor/${size}x${size}/apps/tallix.png")
done
# Every sound of the program's sound table, every picture of the help page.
while read -r sound; do
  expect+=("/usr/share/tallix/$sound")
done < <(sed -n 's/^TALLIX_SOUND([^,]*, *"\([^"]*\)".*/\1/p' "$root/res/catalogue/Sounds.def")
while read -r picture; do
  expect+=("/usr/share/tallix/help/$picture")
done < <(grep -o 'src="[^"]*"' "$root/data/help/index.html" | sed 's/src="\(.*\)"/\1/' | sort -u)
for path in "${expect[@]}"; do
  grep -qxF "$path" "$work/paths" || fail "the package lacks $path"
done
grep -qE '^/usr/lib/(x86_64-linux-gnu/)?tallix/tallix-sound\.so$' "$work/paths" || fail "the package lacks the sound module"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$work/contents" || fail "files not owned by root/root"
echo "${#expect[@]} expected paths checked among $(wc -l <"$work/paths") entries"

echo "== desktop entry and AppStream file"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/org.tallix.tallix.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$work/tree/usr/share/metainfo/org.tallix.tallix.metainfo.xml" ||
  fail "appstreamcli validate"
for program in usr/bin/tallix usr/bin/tallix-tool $(grep -o 'usr/lib/.*/tallix-sound\.so$' "$work/paths"); do
  case "$(file -b "$work/tree/$program")" in
  *", stripped"*) ;;
  *) fail "/$program is not stripped" ;;
  esac
done

echo "== lintian"
# Every tag is shown, down to the pedantic ones; only errors fail.
lintian_status=0
lintian --display-info --pedantic --fail-on error "$deb" >"$work/lintian.out" 2>&1 || lintian_status=$?
# Lintian warns that it runs as root, which CI does.
grep -v "running with root privileges" "$work/lintian.out" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors (status $lintian_status)"

echo "== installing"
if dpkg-query -W -f='${Status}' tallix 2>/dev/null | grep -q "install ok installed"; then
  echo "test-package: tallix is installed already; remove it first (apt-get remove tallix)" >&2
  exit 1
fi
installed=yes
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "apt-get install"
  exit 1
}
dpkg-query -W -f='${Status}\n' tallix

echo "== starting the installed program"
# A private home, so the run leaves no records or settings behind, and an exact 1024 x 768
# offscreen screen (the offscreen default is too small for the start-up check). From / so that
# nothing is found through the working folder.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/screen.json" <<'EOF'
{"windowFrameMargins":false,"screens":[{"name":"S","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}
EOF
status=0
(cd / && env HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  TALLIX_STARTUP_PROBE=media timeout 60 /usr/bin/tallix >"$work/probe.out" 2>"$work/probe.err") || status=$?
cat "$work/probe.out"
if [ "$status" -ne 0 ]; then
  cat "$work/probe.err" >&2
  fail "the installed program did not start and report (status $status)"
fi
grep -q '^menu-painted-ns ' "$work/probe.out" || fail "the menu was not painted"
grep -qx 'media-folder /usr/share/tallix' "$work/probe.out" || fail "the media were not taken from /usr/share/tallix"
grep -q ' missing$' "$work/probe.out" && fail "the program misses some of its files"
grep -qx 'media-file /usr/share/tallix/tallixres.rcc present' "$work/probe.out" || fail "no resource library"
grep -qx 'mapped /usr/share/tallix/tallixres.rcc' "$work/probe.out" || fail "the resource library was not opened"
grep -qE '^mapped /usr/lib/(x86_64-linux-gnu/)?tallix/tallix-sound\.so$' "$work/probe.out" ||
  fail "the installed sound module was not loaded"

echo "== the installed tallix-tool"
value=$(cd / && /usr/bin/tallix-tool eval "0.5+1/3") || fail "tallix-tool eval failed"
[ "$value" = "5/6" ] || fail "tallix-tool eval gave '$value'"
(cd / && env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  /usr/bin/tallix-tool worksheet mixed --seed 7 --count 10 -o "$work/sheet.pdf") || fail "tallix-tool worksheet failed"
[ "$(head -c 5 "$work/sheet.pdf" 2>/dev/null)" = "%PDF-" ] || fail "tallix-tool worksheet wrote no PDF"
echo "tallix-tool eval 0.5+1/3 = $value; worksheet $(stat -c %s "$work/sheet.pdf" 2>/dev/null || echo 0) bytes"

if [ "$failures" -ne 0 ]; then
  echo "test-package: $failures check(s) failed" >&2
  exit 1
fi
echo "test-package: all checks passed"
