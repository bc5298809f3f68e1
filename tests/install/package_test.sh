#!/usr/bin/env bash
# Makes the Debian package of the build as a packager would (cpack -G DEB), then checks its fields, its
# files, that the program unpacked from it prints through the module it ships, and lintian's verdict
# where lintian is installed. Exits 77 (skipped) where the Debian packaging tools are missing.
set -euo pipefail
build=$1
fixtures=$2
version=$3
test_name="package test"
source "$(dirname "$0")/test_helpers.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture; do
    have $tool || { echo "package test: $tool is missing; scripts/install-deps.sh installs it"; exit 77; }
done

said=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" 2>&1) || fail "cpack: $said"
deb=$scratch/climora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no ${deb##*/}: $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', not '$2'"
}
expect_field Package climora
expect_field Version "$version"
expect_field Section science
expect_field Priority optional
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is no name and address"
description=$(field Description)
[ "$(head -1 <<<"$description")" = "daily weather log of one year, with plots and tables" ] ||
    fail "the short description is '$(head -1 <<<"$description")'"
[ "$(wc -l <<<"$description")" -gt 5 ] || fail "the long description is missing"
# dpkg-shlibdeps read the program and both modules: the window's (Qt's widgets) and the print module
# (Qt's print support).
depends=$(field Depends)
for package in libc6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Exactly these files, all root's, nothing writable by others.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=$(sort <<EOF
./usr/bin/climora
./usr/lib/$multiarch/climora/libclimora-drawing.so
./usr/lib/$multiarch/climora/libclimora-print.so
./usr/lib/$multiarch/climora/libclimora-window.so
./usr/share/applications/climora.desktop
./usr/share/doc/climora/changelog.gz
./usr/share/doc/climora/copyright
./usr/share/icons/hicolor/256x256/apps/climora.png
./usr/share/icons/hicolor/scalable/apps/climora.svg
./usr/share/man/man1/climora.1.gz
./usr/share/metainfo/com.orvanta.Climora.metainfo.xml
./usr/share/mime/packages/climora.xml
EOF
)
[ "$files" = "$expected" ] || fail "the package's files differ from the expected ones: $(diff <(echo "$expected") <(echo "$files"))"
awk '$2 != "root/root" || $1 ~ /^.....w|^........w/ {bad = bad "\n" $0} END {if (bad) {print bad; exit 1}}' \
    <<<"$listing" >&2 || fail "files not owned by root or writable by others"
grep -q '^-rwxr-xr-x .* ./usr/bin/climora$' <<<"$listing" || fail "the program is not executable"

# The program unpacked from the package finds its print module in the package's library folder...
dpkg-deb -x "$deb" "$scratch/root"
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/climora" --print log "$fixtures/seattle-2013.ftw" \
    --output "$scratch/log.pdf" || fail "the unpacked program prints no PDF"
[ "$(head -c 4 "$scratch/log.pdf")" = "%PDF" ] || fail "the unpacked program's printout is not a PDF"
# ... and its window module, which ends the program after the first frame it paints when asked.
said=$(QT_QPA_PLATFORM=offscreen CLIMORA_EXIT_AFTER_FIRST_FRAME=1 HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_STATE_HOME=$scratch \
    "$scratch/root/usr/bin/climora" "$fixtures/seattle-2013.ftw" 2>&1) || fail "the unpacked program shows no window: $said"

if have lintian; then
    # Errors fail; warnings are shown. Run as root, lintian says it would rather not be.
    status=0
    said=$(lintian --fail-on error "$deb" 2>&1) || status=$?
    said=$(grep -v 'running with root privileges' <<<"$said" || true)
    [ $status -eq 0 ] || fail "lintian: $said"
    [ -z "$said" ] || echo "lintian: $said"
fi
echo "package test: ${deb##*/} holds the program and its files"
