#!/bin/sh
# The Debian package builds and passes lintian, and the programs unpacked
# from it run.
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1
source=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The desktop files themselves are checked by desktop_files_test.sh.
grep -q "<release version=\"$version\"" "$build/data/cz.rx57.RX57.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package="$work/out/rx57_${version}_amd64.deb"
[ -f "$package" ] || { echo "no package $package" >&2; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libjpeg62-turbo; do
    echo "$depends" | grep -q "$needed" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done

lintian --fail-on error "$package"

root="$work/root"
dpkg-deb -x "$package" "$root"
for file in usr/bin/rx57 usr/bin/rx57-report usr/lib/rx57/rx57-workbench.so usr/lib/rx57/rx57-print.so usr/share/applications/cz.rx57.RX57.desktop \
            usr/share/metainfo/cz.rx57.RX57.metainfo.xml usr/share/icons/hicolor/scalable/apps/cz.rx57.RX57.svg \
            usr/share/icons/hicolor/48x48/apps/cz.rx57.RX57.png usr/share/man/man1/rx57.1.gz \
            usr/share/man/man1/rx57-report.1.gz usr/share/doc/rx57/copyright; do
    [ -e "$root/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done

[ "$("$root/usr/bin/rx57-report" --version)" = "rx57-report $version" ]
[ "$("$root/usr/bin/rx57" --version)" = "rx57 $version" ]
lines=$("$root/usr/bin/rx57-report" 4432.19 4433.33 4433.00 2.4 10 | wc -l)
[ "$lines" -eq 16 ] || { echo "the unpacked rx57-report printed $lines lines" >&2; exit 1; }

export XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    "$1" & pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Filtr kalkul" | head -n 1)
    workbench=""
    if [ -n "$window" ]; then
        xdotool mousemove --window "$window" 720 401 click 1
        workbench=$(timeout 30 xdotool search --sync --onlyvisible --name "^Průběh filtru" | head -n 1)
    fi
    alive=0; kill -0 "$pid" 2>/dev/null && alive=1
    kill "$pid" 2>/dev/null || true
    # It stores the workbench window place as it quits: let it finish before
    # its folder and its X server go.
    wait "$pid" 2>/dev/null || true
    [ -n "$window" ] && [ "$alive" -eq 1 ] || { echo "the unpacked rx57 did not show its window" >&2; exit 1; }
    [ -n "$workbench" ] || { echo "the unpacked rx57 did not open its workbench" >&2; exit 1; }
' sh "$root/usr/bin/rx57"
echo "package $package: valid, lintian clean of errors, programs run"
