#!/usr/bin/env bash
# The Windows installer's round trip under Wine (WINEPREFIX), as a user's
# silent installation meets it: install with /S, check what it put where
# (the programs, README, notes and example catchment in Program Files, the
# Start-menu shortcut, the entry in the list of installed programs), run the
# installed vodosbor-cli.exe on the example catchment, uninstall with /S and
# check that the folder, the shortcut and the entry are gone.
#   tests/win32/installer_under_wine.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
: "${WINEPREFIX:?the installer needs the Wine prefix it installs into}"
export WINEDEBUG=${WINEDEBUG:--all}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

installers=("$build"/vodosbor-*-windows-x86_64.exe)
[ ${#installers[@]} -eq 1 ] && [ -f "${installers[0]}" ] ||
  { echo "FAIL: not one installer: ${installers[*]}" >&2; exit 1; }
installer=${installers[0]}
version=$(basename "$installer")
version=${version#vodosbor-}
version=${version%-windows-x86_64.exe}
pass "$(basename "$installer"): $(stat -c %s "$installer") bytes"

folder=$WINEPREFIX/drive_c/Program\ Files/vodosbor
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/vodosbor
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\vodosbor'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
registry_value() {  # NAME: the entry's value, or nothing
  wine reg query "$entry" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# The uninstaller copies itself away and returns at once: its copy removes
# the folder, then the Start-menu folder, so wait for both to go.
uninstall() {
  wine "$folder/Uninstall.exe" /S || return 1
  for _ in $(seq 300); do
    [ -e "$folder" ] || [ -e "$menu" ] || return 0
    sleep 0.1
  done
  [ ! -e "$folder" ]
}
if [ -e "$folder" ]; then  # left by an interrupted run in this prefix
  echo "vodosbor was installed already: uninstalling it first"
  uninstall || { echo "FAIL: the earlier installation stays" >&2; exit 1; }
fi
if wine "$installer" /S; then pass "installed silently"; else fail "the installer failed"; fi

for file in vodosbor.exe vodosbor-cli.exe Uninstall.exe README.md LICENSE docs/windows.md \
            docs/qgis.md examples/basin.bln examples/basin_p.dat examples/basin_c.txt \
            "vodosbor-qgis-$version.zip" qgis-plugin.html; do
  [ -f "$folder/$file" ] || fail "not installed: Program Files\\vodosbor\\$file"
done
# The shortcut to the window, which shows the icon of the program it starts.
if [ -f "$menu/Vodosbor.lnk" ] && strings -el "$menu/Vodosbor.lnk" | grep -qx 'vodosbor\.exe'; then
  pass "Start menu: vodosbor\\Vodosbor.lnk to vodosbor.exe"
else
  fail "no Start-menu shortcut to vodosbor.exe"
fi
# The QGIS plugin's ZIP, the one the build made, and the shortcut to the
# page on installing it, which names that file.
cmp -s "$folder/vodosbor-qgis-$version.zip" "$build/../linux-static/vodosbor-qgis-$version.zip" ||
  fail "Program Files\\vodosbor\\vodosbor-qgis-$version.zip is not the plugin's ZIP"
if [ -f "$menu/Vodosbor QGIS plugin.lnk" ] &&
   strings -el "$menu/Vodosbor QGIS plugin.lnk" | grep -qx 'qgis-plugin\.html' &&
   grep -q "vodosbor-qgis-$version.zip" "$folder/qgis-plugin.html"; then
  pass "Start menu: vodosbor\\Vodosbor QGIS plugin.lnk to the page on the QGIS plugin"
else
  fail "no Start-menu shortcut to the page on the QGIS plugin"
fi
shown_version=$(registry_value DisplayVersion)
uninstaller=$(registry_value UninstallString)
[ "$shown_version" = "$version" ] && pass "installed programs: vodosbor $shown_version, $uninstaller" ||
  fail "installed programs: version '$shown_version', not $version"
[ "$uninstaller" = '"C:\Program Files\vodosbor\Uninstall.exe"' ] || fail "uninstaller: $uninstaller"
[ "$(registry_value DisplayIcon)" = 'C:\Program Files\vodosbor\vodosbor.exe' ] ||
  fail "the entry's icon is not vodosbor.exe's"

# The installed command-line program on the installed example catchment.
cli=$folder/vodosbor-cli.exe
shown=$(wine "$cli" --version | tr -d '\r') && [ "$shown" = "vodosbor-cli $version" ] &&
  pass "vodosbor-cli.exe --version: $shown" || fail "vodosbor-cli.exe --version: '$shown'"
cp "$folder/examples/basin.bln" "$folder/examples/basin_p.dat" "$work/"
if (cd "$work" && wine "$cli" script "" basin >/dev/null && wine "$cli" centre "" basin >/dev/null); then
  for made in basin.dat basin.bas basin_c.txt; do
    cmp -s "$work/$made" "$folder/examples/$made" || fail "$made differs from the example's"
  done
  pass "the example catchment: centre $(tr -d '\r' < "$work/basin_c.txt")"
else
  fail "vodosbor-cli.exe on the example catchment"
fi

if uninstall; then
  pass "uninstalled silently: the folder is gone"
else
  fail "left behind: $(cd "$folder" 2>/dev/null && find . | tr '\n' ' ')"
fi
[ ! -e "$menu" ] || fail "the Start-menu folder is left"
wine reg query "$entry" >/dev/null 2>&1 && fail "the entry of the installed programs is left"

[ "$failures" -eq 0 ] || { echo "$failures installer checks failed" >&2; exit 1; }
echo "all installer checks passed"
