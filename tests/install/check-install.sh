#!/usr/bin/env bash
# Installs a build into a temporary prefix and uses it from there as a person would: the program
# starts and reaches Home with nothing but the prefix, and stops with a clear error naming where
# it looked once its resources are gone.
# usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zorvanta-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zorvanta bin/zorvanta-stages share/zorvanta/Config/Settings.json \
            share/zorvanta/Levels/Beginner_1_1 share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$id.png; do
  [ -e "$prefix/$file" ] || fail "nothing installed at $file"
done

# Run from inside the prefix, so no path can lead back to the build or the source tree.
cd "$prefix"
printf 'frames 90\nstate home.json\nquit\n' > script.txt
bin/zorvanta --video dummy --fixed-step --data-dir data --script script.txt > out.txt 2> err.txt ||
  fail "the installed program failed: $(cat err.txt)"
grep -q '"scene": "Home"' home.json || fail "the installed program did not reach Home: $(head -c 300 home.json)"
version=$(bin/zorvanta --version) || fail "the installed program has no version"
grep -qF "<release version=\"${version#zorvanta }\"" share/metainfo/$id.metainfo.xml ||
  fail "the metadata's release is not the program's version (${version#zorvanta })"
bin/zorvanta-stages validate share/zorvanta/Levels > /dev/null 2>&1 || fail "the installed stages are not valid"

mv share/zorvanta share/moved-away
if bin/zorvanta --video dummy --fixed-step --data-dir data --script script.txt > out.txt 2> err.txt; then
  fail "the installed program started without its resources"
fi
grep -qF "$prefix/share/zorvanta" err.txt || fail "the error does not name where it looked: $(cat err.txt)"
echo "installed into a temporary prefix, ran from there, reached Home"
