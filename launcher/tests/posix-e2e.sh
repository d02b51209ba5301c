#!/usr/bin/env bash
# The real Linux launcher against a stand-in browser that records its arguments:
#   posix-e2e.sh <quelta-channel-manager> <document.html>
# Each run gets a clean environment with its own data folder and PATH.
set -uo pipefail

launcher=$1
document=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quelta-posix-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

# A browser that writes argv[0] and its arguments, one a line, into a FIFO; reading the
# FIFO waits for exactly that write, however long the detached start takes.
fake_browser() { # <path> <fifo>
  printf '#!/bin/sh\nfor a in "$0" "$@"; do printf "%%s\\n" "$a"; done > "%s"\n' "$2" >"$1"
  chmod +x "$1"
}

# Runs the launcher; its exit code lands in $code, standard output in $work/stdout and
# standard error in $work/stderr.
run() { # <environment assignments...>
  env -i "$@" "$launcher" >"$work/stdout" 2>"$work/stderr"
  code=$?
}

# Reads what the browser recorded, or gives up after a generous wait if it never ran.
recorded() { timeout 30 cat "$work/record" >"$work/args" || : >"$work/args"; }

mkfifo "$work/record"
mkdir -p "$work/home" "$work/bin/google-chrome" "$work/empty" # a folder by a browser's name is skipped
fake_browser "$work/bin/chromium" "$work/record"
printf 'not a program\n' >"$work/bin/google-chrome-stable" # not executable: skipped

data="$work/data dir #1"
app="$data/Quelta/ChannelManager"
deployed="$app/quelta-dm32-channel-manager.html"
url_dir="${work// /%20}/data%20dir%20%231"
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
expected_args() { # <browser>
  printf '%s\n' "$1" "--app=file://$url_dir/Quelta/ChannelManager/quelta-dm32-channel-manager.html" \
    "--user-data-dir=$app/browser-profile" --window-size=1400,900 --no-first-run --no-default-browser-check \
    "${sandbox[@]}"
}
# The stand-in browser needs no display, but the launcher refuses to start one without.
usual=(HOME="$work/home" XDG_DATA_HOME="$data" PATH="$work/empty:$work/bin" DISPLAY=:9)

echo "first start"
run "${usual[@]}"
recorded
check "exit code 0" test "$code" -eq 0
check "nothing on standard error" test ! -s "$work/stderr"
check "one line says which browser opens which file" diff <(echo "Opening $deployed in $work/bin/chromium.") "$work/stdout"
check "the document is the embedded one, byte for byte" cmp -s "$deployed" "$document"
check "the browser is chromium, the first runnable name on PATH" test "$(head -n1 "$work/args")" = "$work/bin/chromium"
check "the browser's arguments are exactly the expected ones" diff <(expected_args "$work/bin/chromium") "$work/args"
check "the profile folder is left to the browser" test ! -e "$app/browser-profile"

echo "second start, the document unchanged"
touch -d '2001-02-03 04:05:06' "$deployed"
before=$(stat -c %Y.%i "$deployed")
run "${usual[@]}"
recorded
check "exit code 0" test "$code" -eq 0
check "the file and its time stamp are left alone" test "$(stat -c %Y.%i "$deployed")" = "$before"

echo "a start after the deployed copy changed"
printf 'x' | dd of="$deployed" bs=1 seek=10 conv=notrunc status=none
touch -d '2001-02-03 04:05:06' "$deployed"
run "${usual[@]}"
recorded
check "exit code 0" test "$code" -eq 0
check "the document is rewritten whole" cmp -s "$deployed" "$document"
check "its time stamp moved" test "$(stat -c %Y "$deployed")" != "$(date -d '2001-02-03 04:05:06' +%s)"

echo "QUELTA_BROWSER chooses the browser"
mkdir -p "$work/opt"
fake_browser "$work/opt/my browser" "$work/record"
run "${usual[@]}" QUELTA_BROWSER="$work/opt/my browser"
recorded
check "exit code 0" test "$code" -eq 0
check "the chosen browser is started" diff <(expected_args "$work/opt/my browser") "$work/args"

echo "a fresh account without ~/.local/share, on Wayland"
run HOME="$work/fresh" PATH="$work/bin" WAYLAND_DISPLAY=wayland-0
recorded
check "exit code 0" test "$code" -eq 0
check "the data folders are made" cmp -s "$work/fresh/.local/share/Quelta/ChannelManager/quelta-dm32-channel-manager.html" "$document"

echo "no display"
rm -rf "$data"
run HOME="$work/home" XDG_DATA_HOME="$data" PATH="$work/bin" DISPLAY=
check "exit code 1" test "$code" -eq 1
check "one sentence on standard error gives the document's address" diff <(printf '%s\n' \
  "There is no display to open a browser on (neither DISPLAY nor WAYLAND_DISPLAY is set), so open file://$url_dir/Quelta/ChannelManager/quelta-dm32-channel-manager.html in Chrome, Chromium or Edge by hand.") "$work/stderr"
check "nothing on standard output" test ! -s "$work/stdout"
check "the document is at that address" cmp -s "$deployed" "$document"
# Had the browser started, it would be waiting to write into the FIFO: a reader that
# finds no writer within a second means none was started.
check "no browser was started" test -z "$(timeout 1 cat "$work/record")"

echo "no browser"
rm -rf "$data"
run HOME="$work/home" XDG_DATA_HOME="$data" PATH="$work/empty" DISPLAY=:9
check "exit code 1" test "$code" -eq 1
check "the warning on standard error" diff <(printf '%s\n\n%s\n' \
  'The Channel Manager needs Google Chrome, Chromium or Microsoft Edge (they can use the programming cable).' \
  'Install one of them and start the Channel Manager again.') "$work/stderr"
check "the document is on disk all the same" cmp -s "$deployed" "$document"

echo "the data folder cannot be made"
: >"$work/blocked"
run HOME="$work/home" XDG_DATA_HOME="$work/blocked" PATH="$work/bin" DISPLAY=:9
check "exit code 1" test "$code" -eq 1
check "the write error names the folder" diff <(echo "Couldn't write the Channel Manager to $work/blocked/Quelta/ChannelManager.") "$work/stderr"

echo "no home folder"
run PATH="$work/bin" DISPLAY=:9
check "exit code 1" test "$code" -eq 1
check "the folder error on standard error" diff <(echo "Couldn't find your home folder (HOME is not set to a full path).") "$work/stderr"

finish
