#!/usr/bin/env bash
# Runs the executable with option values and folders against the exit status
# and the message each must give. Usage: cli_test.sh KELDRATH ASSETS
set -uo pipefail
exe="$1"
assets="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0

# expect STATUS PATTERN ARGS...: the run exits with STATUS and its error
# output matches PATTERN (extended regular expression; empty: anything).
expect() {
    local want="$1" pattern="$2"
    shift 2
    local data="$work/data$RANDOM$RANDOM"
    mkdir -p "$data"
    local out
    out="$("$exe" --quiet --data-dir "$data" "$@" 2>&1 >/dev/null)"
    local got=$?
    if [ "$got" != "$want" ] || { [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<<"$out"; }; then
        echo "FAIL: keldrath $* -> exit $got (want $want, message /$pattern/)"
        echo "$out" | head -5
        failures=$((failures + 1))
    fi
}

a=(--idle --assets "$assets")
# Numbers every option refuses: huge, infinite, not a number, hexadecimal, blanks.
expect 2 "--seconds"    "${a[@]}" --seconds 1e308
expect 2 "--seconds"    "${a[@]}" --seconds inf
expect 2 "--seconds"    "${a[@]}" --seconds nan
expect 2 "frames"       "${a[@]}" --seconds 1e18
expect 2 "--seconds"    "${a[@]}" --seconds 0x10
expect 2 "--seconds"    "${a[@]}" --seconds " 5"
expect 2 "--seconds"    "${a[@]}" --seconds -1
expect 2 "--frame-time" "${a[@]}" --frame-time 1e-300
expect 2 "--frame-time" "${a[@]}" --frame-time 0
expect 2 "--frame-time" "${a[@]}" --frame-time 2
expect 2 "--frame-time" "${a[@]}" --frame-time inf
expect 2 "--frames"     "${a[@]}" --frames 1e3
expect 2 "--frames"     "${a[@]}" --frames 99999999999
expect 2 "frames"       "${a[@]}" --seconds 1 --frame-time 1e-30
# Runs that go ahead, one saying its frame time is capped.
expect 0 "capped"       "${a[@]}" --frames 3 --frame-time 0.5
expect 0 ""             "${a[@]}" --seconds 0.05
expect 0 ""             "${a[@]}" --seconds 1e-3
# Folders the game cannot use.
mkdir -p "$work/empty"
expect 1 "no game data" --idle --assets "$work/empty" --frames 1
expect 1 "no game data" --idle --assets "$work/missing" --frames 1
touch "$work/file"
out="$("$exe" --quiet --idle --assets "$assets" --data-dir "$work/file" --frames 1 2>&1 >/dev/null)"
status=$?
if [ "$status" != 1 ] || ! grep -q "save could not be written" <<<"$out"; then
    echo "FAIL: a data folder that is a file -> exit $status"; echo "$out" | head -5
    failures=$((failures + 1))
fi

# A temporary file left by a killed writer is removed at start; one of a
# running process stays.
data="$work/stale"
mkdir -p "$data"
sleep 30 &
alive=$!
dead=999999999
while kill -0 "$dead" 2>/dev/null; do dead=$((dead - 1)); done
: >"$data/.Save.json.tmp${dead}_0"
: >"$data/.Save.json.tmp${alive}_0"
: >"$data/.notes.tmp"
"$exe" --quiet --idle --assets "$assets" --data-dir "$data" --frames 1 >/dev/null 2>&1
kill "$alive"
if [ -e "$data/.Save.json.tmp${dead}_0" ] || [ ! -e "$data/.Save.json.tmp${alive}_0" ] || [ ! -e "$data/.notes.tmp" ]; then
    echo "FAIL: stale temporary files:"; ls -a "$data"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "all cases pass"
exit "$failures"
