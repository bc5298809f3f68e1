#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, then checks what landed there: every file
# a desktop expects, the validators of those files (scripts/install-deps.sh installs them), and a program
# that works away from its build folder.
set -euo pipefail
build=$1
fixtures=$2
test_name="install test"
source "$(dirname "$0")/test_helpers.sh"
prefix=$scratch

cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
desktop=$share/applications/climora.desktop
mime=$share/mime/packages/climora.xml
svg=$share/icons/hicolor/scalable/apps/climora.svg
png=$share/icons/hicolor/256x256/apps/climora.png
metainfo=$share/metainfo/com.orvanta.Climora.metainfo.xml
manpage=$share/man/man1/climora.1.gz
docs=$share/doc/climora
for file in "$desktop" "$mime" "$svg" "$png" "$metainfo" "$manpage" "$docs/copyright" "$docs/changelog.gz"; do
    [ -s "$file" ] || fail "${file#"$prefix"/} was not installed"
done
[ -x "$prefix/bin/climora" ] || fail "bin/climora was not installed"

# The entry names the icon and the type that are installed beside it.
grep -qx 'Icon=climora' "$desktop" || fail "the desktop entry names another icon"
grep -q '^MimeType=application/x-climora-weather;' "$desktop" || fail "the desktop entry does not open .ftw files"
grep -q 'type="application/x-climora-weather"' "$mime" || fail "the MIME package declares another type"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
[ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = " 0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256 x 256"

for tool in desktop-file-validate appstreamcli; do
    have $tool || fail "$tool is missing; scripts/install-deps.sh installs it"
done
said=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$said" ] || fail "desktop-file-validate: $said"
said=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $said"
if have xmllint; then xmllint --noout "$mime" "$svg" "$metainfo" || fail "xmllint"; fi
if have update-mime-database; then
    # It notes that the temporary prefix is not where desktops look; only a failure matters here.
    said=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $said"
    grep -q '^50:application/x-climora-weather:\*\.ftw' "$share/mime/globs2" || fail "*.ftw is not in the MIME database"
fi
if have groff; then
    warnings=$(gzip -dc "$manpage" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page: $warnings"
fi

# Every form the program lists is in the manual page.
page=$(gzip -dc "$manpage" | sed 's/\\-/-/g')
forms=$("$prefix/bin/climora" --help | sed -n 's/^ *\(Usage: \)\{0,1\}climora \(--[a-z-]*\( [a-z][a-z-]*\)\{0,1\}\).*/\2/p')
[ -n "$forms" ] || fail "climora --help lists no forms"
while IFS= read -r form; do
    grep -qF -- "climora $form" <<<"$page" || fail "the manual page lacks 'climora $form'"
done <<<"$forms"

# The installed program runs on its own.
"$prefix/bin/climora" --version | grep -q '^climora [0-9]' || fail "climora --version"
"$prefix/bin/climora" --export csv "$fixtures/seattle-2013.ftw" --output "$prefix/year.csv" || fail "climora --export csv"
# Printing loads the print module from the prefix's library folder.
QT_QPA_PLATFORM=offscreen "$prefix/bin/climora" --print log "$fixtures/seattle-2013.ftw" --output "$prefix/log.pdf" ||
    fail "climora --print log to a PDF"
[ "$(head -c 4 "$prefix/log.pdf")" = "%PDF" ] || fail "the printed log is not a PDF"
# The window comes from the window module in the same folder; asked to, it ends after its first frame.
said=$(QT_QPA_PLATFORM=offscreen CLIMORA_EXIT_AFTER_FIRST_FRAME=1 HOME=$prefix XDG_CONFIG_HOME=$prefix XDG_STATE_HOME=$prefix \
    "$prefix/bin/climora" "$fixtures/seattle-2013.ftw" 2>&1) || fail "the installed program shows no window: $said"
"$prefix/bin/climora" --export summary-plots "$fixtures/seattle-2013.ftw" --output "$prefix/summary.png" ||
    fail "climora --export summary-plots"
[ "$(od -An -c -j1 -N3 "$prefix/summary.png" | tr -d ' ')" = PNG ] || fail "the exported picture is not a PNG"
[ "$(head -1 "$prefix/year.csv")" = $'date,high,low,precipitation,note\r' ] || fail "the exported CSV has no header"
echo "install test: all installed files in place"
