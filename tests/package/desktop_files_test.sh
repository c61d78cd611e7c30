#!/bin/sh
# The desktop entry and the AppStream metainfo validate, and each says what
# it says to a user in both of the program's languages: English untagged, as
# desktops fall back to it, and Czech.
#   desktop_files_test.sh BUILD_DIR SOURCE_DIR
set -eu
desktop="$2/data/cz.rx57.RX57.desktop"
metainfo="$1/data/cz.rx57.RX57.metainfo.xml"

desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"

fail() { echo "$*" >&2; exit 1; }

for key in Name GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" || fail "the desktop entry has no $key"
    grep -q "^$key\[cs\]=" "$desktop" || fail "the desktop entry has no $key[cs]"
done

count() { grep -c -- "$1" "$metainfo" || true; }
for element in name summary caption; do
    [ "$(count "<$element>")" -eq 1 ] || fail "the metainfo has no one English <$element>"
    [ "$(count "<$element xml:lang=\"cs\">")" -eq 1 ] || fail "the metainfo has no one Czech <$element>"
done
english=$(count "^ *<p>$")
czech=$(count "^ *<p xml:lang=\"cs\">$")
[ "$english" -gt 0 ] && [ "$english" -eq "$czech" ] ||
    fail "the description has $english English paragraphs and $czech Czech ones"
echo "desktop entry and metainfo: valid, in English and Czech"
