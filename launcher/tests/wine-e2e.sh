#!/usr/bin/env bash
# The real QueltaChannelManager.exe under wine, with a stand-in chrome.exe:
#   wine-e2e.sh <QueltaChannelManager.exe> <document.html>
# Checks the program's PE headers and resources first, then runs it in a wine prefix of
# its own under build/wine-e2e (made once with no display, and reused while it is good).
# Prints each check; exits non-zero when any fails.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <QueltaChannelManager.exe> <document.html>" >&2
  exit 2
fi
exe=$(realpath "$1")
document=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$root/build/wine-e2e
mkdir -p "$work"

. "$here/checks.sh"

cross=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=$(command -v wineserver || true)
for tool in "$cross-gcc" "$cross-objdump" "$cross-windres" iconv timeout realpath; do
  command -v "$tool" >/dev/null || { echo "$tool is missing; run tools/setup.sh as root." >&2; exit 1; }
done
[ -n "$wine" ] && [ -n "$server" ] || { echo "wine64 is missing; run tools/setup.sh as root." >&2; exit 1; }
[ -f "$exe" ] || { echo "$exe is missing; run make launcher." >&2; exit 1; }
[ -f "$document" ] || { echo "$document is missing; run make document." >&2; exit 1; }

# ---- The program file

echo "the program file $exe ($(stat -c %s "$exe") bytes)"
"$cross-objdump" -p "$exe" >"$work/headers.txt"
"$cross-windres" -i "$exe" -O rc >"$work/resources.rc" 2>"$work/windres.err"
version_text=$(tr -d '\r\n' <"$root/VERSION")
IFS=. read -r major minor patch _ <<<"${version_text%% *}"

check "PE32+" grep -q '^Magic[[:space:]]*020b[[:space:]]*(PE32+)' "$work/headers.txt"
check "x86-64" grep -q 'file format pei-x86-64' "$work/headers.txt"
check "GUI subsystem" grep -q '^Subsystem[[:space:]]*00000002[[:space:]]*(Windows GUI)' "$work/headers.txt"
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' "$work/headers.txt" | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
echo "     imports: $dlls"
check "imports only system DLLs" test "$dlls" = "kernel32.dll msvcrt.dll shell32.dll user32.dll "
for call in SHGetFolderPathW CreateDirectoryW CreateFileW GetFileSize ReadFile WriteFile GetProcessHeap HeapAlloc \
  HeapFree GetFileAttributesW CreateProcessW CloseHandle MessageBoxW; do
  grep -q "[[:space:]]$call\$" "$work/headers.txt" || echo "     $call is not imported"
done
check "imports each of the launcher's Windows calls" test "$(grep -cE '[[:space:]](SHGetFolderPathW|CreateDirectoryW|CreateFileW|GetFileSize|ReadFile|WriteFile|GetProcessHeap|HeapAlloc|HeapFree|GetFileAttributesW|CreateProcessW|CloseHandle|MessageBoxW)$' "$work/headers.txt")" -eq 13
check "file and product version $major.$minor.$patch.0" \
  grep -qzE "FILEVERSION $major, $minor, $patch, 0[[:space:]]+PRODUCTVERSION $major, $minor, $patch, 0" "$work/resources.rc"
check "version text \"$version_text\"" \
  grep -qzE "VALUE \"FileVersion\", \"$version_text\".*VALUE \"ProductVersion\", \"$version_text\"" "$work/resources.rc"
group=$(sed -n '/^1 14 \/\* RT_GROUP_ICON \*\//,/^END/p' "$work/resources.rc")
sizes=$(sed -n 's/^[[:space:]]*"\\\([0-7]*\)\\\([0-7]*\)\\000\\000", 1, 32,.*/\1 \2/p' <<<"$group" |
  while read -r w h; do [ "$w" = "$h" ] && echo $((8#$w)); done | tr '\n' ' ')
check "icon group 1 holds six 32-bit images of 16, 24, 32, 48, 64 and 128 pixels" test "$sizes" = "16 24 32 48 64 128 "
pngs=$(grep -A2 -E '^[0-9]+ 3 /\* RT_ICON \*/' "$work/resources.rc" | grep -c '^  0x474e5089L, 0xa1a0a0dL')
check "each icon image is a PNG" test "$pngs" -eq 6

# ---- A wine prefix with no display

unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINESERVER="$server"
if [ ! -f "$WINEPREFIX/.quelta-ready" ]; then
  echo "making the wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 &&
    timeout 120 "$server" -w &&
    # Trace message boxes only: with no display a box cannot show, and the trace says what it would have said.
    timeout 60 "$wine" reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d user32.MessageBoxW /f \
      >>"$work/wineboot.log" 2>&1 &&
    timeout 120 "$server" -w &&
    touch "$WINEPREFIX/.quelta-ready" || { echo "could not make the wine prefix (see $work/wineboot.log)" >&2; exit 1; }
fi
# One server for all the runs below, ended on the way out (one left by an interrupted run goes first).
"$server" -k 2>/dev/null
timeout 120 "$server" -w
"$server" -p
trap 'timeout 60 "$server" -k 2>/dev/null' EXIT
on_wine() { timeout 60 "$wine" "$@" 2>/dev/null | tr -d '\r'; }

chrome_exe=$work/chrome.exe
if [ ! -f "$chrome_exe" ] || [ "$here/fake-chrome.c" -nt "$chrome_exe" ]; then
  "$cross-gcc" -municode -mwindows -Os -s -Wall -Wextra -o "$chrome_exe" "$here/fake-chrome.c" || exit 1
fi

local_win=$(on_wine cmd /c echo '%LOCALAPPDATA%')
local_unix=$(on_wine winepath -u "$local_win")
programs_unix=$(on_wine winepath -u 'C:\Program Files')
programs86_unix=$(on_wine winepath -u 'C:\Program Files (x86)')
[ -d "$local_unix" ] && [ -d "$programs_unix" ] || { echo "the prefix has no LocalAppData or Program Files" >&2; exit 1; }
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
odd_user_win='C:\users\Ann Lee#2 50%'
odd_user_unix=$(on_wine winepath -u "$odd_user_win")
chrome_tail='Google/Chrome/Application'

clean() {
  rm -rf "$local_unix/Quelta" "$local_unix/Google" "$programs_unix/Google" "$programs86_unix/Google" \
    "$programs_unix/Microsoft/Edge" "$programs86_unix/Microsoft/Edge" "$odd_user_unix"
  on_wine reg delete "$shell_folders" /v 'Local AppData' /f >/dev/null
}
clean
trap 'clean; timeout 60 "$server" -k 2>/dev/null' EXIT

install_chrome() { # <unix base folder>
  mkdir -p "$1/$chrome_tail"
  cp "$chrome_exe" "$1/$chrome_tail/chrome.exe"
  chrome_dir="$1/$chrome_tail"
  rm -f "$chrome_dir/command-line.txt" "$chrome_dir/release" "$chrome_dir/ended"
}

# Runs the launcher; its exit code lands in $code and the message box it called for, if
# any, in $message as owner|text|caption|style (the text as wine's trace escapes it).
launch() {
  WINEDEBUG=-all,trace+relay timeout 120 "$wine" "$exe" >"$work/run.log" 2>&1
  code=$?
  message=$(sed -n 's/^[0-9a-f]*:Call user32\.MessageBoxW(\([0-9a-f]*\),[0-9a-f]* L"\(.*\)",[0-9a-f]* L"\(.*\)",\([0-9a-f]*\)) ret=.*/\1|\2|\3|\4/p' \
    "$work/run.log")
}

# Waits for the stand-in browser's record (it appears whole), reads it, and lets it end.
recorded_command_line() {
  local i
  for ((i = 0; i < 600; i++)); do
    [ -f "$chrome_dir/command-line.txt" ] && break
    sleep 0.1
  done
  command_line=$(iconv -f UTF-16LE -t UTF-8 "$chrome_dir/command-line.txt" 2>/dev/null)
  still_running=no
  [ -f "$chrome_dir/command-line.txt" ] && [ ! -e "$chrome_dir/ended" ] && still_running=yes
  touch "$chrome_dir/release"
}

expected_command_line() { # <browser, Windows form> <LocalAppData, Windows form>
  local app="$2\\Quelta\\ChannelManager" url=$2
  url=${url//'%'/%25}
  url=${url//' '/%20}
  url=${url//'#'/%23}
  url=${url//\\//}
  printf '"%s" --app="file:///%s/Quelta/ChannelManager/quelta-dm32-channel-manager.html" --user-data-dir="%s" %s' \
    "$1" "$url" "$app\\browser-profile" "--window-size=1400,900 --no-first-run --no-default-browser-check"
}
chrome_under_programs='C:\Program Files\Google\Chrome\Application\chrome.exe'
deployed=$local_unix/Quelta/ChannelManager/quelta-dm32-channel-manager.html
old_time='2001-02-03 04:05:06'

echo "first start, Chrome under Program Files"
install_chrome "$programs_unix"
launch
recorded_command_line
check "exit code 0" test "$code" -eq 0
check "no message box" test -z "$message"
check "the document is in AppData\\Local\\Quelta\\ChannelManager with the embedded bytes" cmp -s "$deployed" "$document"
check "the command line is exactly the expected one" \
  test "$command_line" = "$(expected_command_line "$chrome_under_programs" "$local_win")"
check "the launcher ended while the browser was still running" test "$still_running" = yes
check "the profile folder is left to the browser" test ! -e "$local_unix/Quelta/ChannelManager/browser-profile"

echo "second start, the document unchanged"
touch -d "$old_time" "$deployed"
before=$(stat -c %Y.%i "$deployed")
install_chrome "$programs_unix"
launch
recorded_command_line
check "exit code 0" test "$code" -eq 0
check "the file and its time stamp are left alone" test "$(stat -c %Y.%i "$deployed")" = "$before"

echo "a start after one byte of the deployed copy changed"
printf 'x' | dd of="$deployed" bs=1 seek=20 conv=notrunc status=none
touch -d "$old_time" "$deployed"
install_chrome "$programs_unix"
launch
recorded_command_line
check "exit code 0" test "$code" -eq 0
check "the document is rewritten whole" cmp -s "$deployed" "$document"
check "its time stamp moved" test "$(stat -c %Y "$deployed")" != "$(date -d "$old_time" +%s)"

echo "a folder named chrome.exe under Program Files, Chrome under LocalAppData"
rm -rf "$programs_unix/Google"
mkdir -p "$programs_unix/$chrome_tail/chrome.exe"
install_chrome "$local_unix"
launch
recorded_command_line
check "exit code 0" test "$code" -eq 0
check "the folder is skipped and Chrome under LocalAppData is started" \
  test "$command_line" = "$(expected_command_line "$local_win\\Google\\Chrome\\Application\\chrome.exe" "$local_win")"
rm -rf "$programs_unix/Google" "$local_unix/Google"

echo "a user folder with a space, \"#\" and \"%\" in its name"
mkdir -p "$odd_user_unix/AppData/Local"
on_wine reg add "$shell_folders" /v 'Local AppData' /t REG_SZ /d "$odd_user_win\\AppData\\Local" /f >/dev/null
install_chrome "$programs_unix"
launch
recorded_command_line
check "exit code 0" test "$code" -eq 0
check "the document is in that folder" \
  cmp -s "$odd_user_unix/AppData/Local/Quelta/ChannelManager/quelta-dm32-channel-manager.html" "$document"
check "the URL escapes them as %20, %23 and %25" \
  test "$command_line" = "$(expected_command_line "$chrome_under_programs" "$odd_user_win\\AppData\\Local")"
on_wine reg delete "$shell_folders" /v 'Local AppData' /f >/dev/null
rm -rf "$programs_unix/Google"

echo "no browser"
rm -rf "$local_unix/Quelta"
launch
check "exit code 1" test "$code" -eq 1
check "the warning, its caption and icon" test "$message" = \
  '00000000|The Channel Manager needs Google Chrome or Microsoft Edge (they can use the programming cable).\n\nInstall one of them and start the Channel Manager again.|Quelta Channel Manager|00000030'
check "the document is on disk all the same" cmp -s "$deployed" "$document"

echo "the application folder cannot be made"
rm -rf "$local_unix/Quelta"
mkdir -p "$local_unix/Quelta"
: >"$local_unix/Quelta/ChannelManager"
install_chrome "$programs_unix"
launch
check "exit code 1" test "$code" -eq 1
check "the write error, its caption and icon" test "$message" = \
  "00000000|Couldn't write the Channel Manager to your AppData folder.|Quelta Channel Manager|00000010"
check "no browser is started" test ! -e "$chrome_dir/command-line.txt"

finish
