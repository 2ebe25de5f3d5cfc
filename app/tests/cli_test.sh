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
# Dates that do not exist and text after the time; days that do.
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-02-31T00:00:00
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-02-29T00:00:00
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-04-31T00:00:00
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-01-01T12:00:00Zjunk
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-01-01T12:00:00junk
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-1-01T12:00:00
expect 2 "--clock"      "${a[@]}" --frames 1 --clock 2026-01-01T24:00:00
expect 0 ""             "${a[@]}" --frames 1 --clock 2024-02-29T00:00:00
expect 0 ""             "${a[@]}" --frames 1 --clock 2026-01-01T12:00:00Z
# Options that would do nothing are refused, not ignored.
expect 2 "--demo needs --window" --assets "$assets" --frames 1 --demo
expect 2 "--levels needs the player" "${a[@]}" --levels 3
expect 2 "--boss-aim-away needs the player" "${a[@]}" --boss-aim-away
for k in -1 x 1.5 ""; do expect 2 "--arena-every" "${a[@]}" --frames 1 --arena-every "$k"; done
expect 0 ""             "${a[@]}" --frames 1 --arena-every 0
expect 2 "--service-faults" "${a[@]}" --frames 1 --service-faults "$work/none.json"
# A recording that cannot be written is known at start (the run would take minutes).
expect 2 "cannot write" --assets "$assets" --levels 40 --record "$work/none/run.jsonl"
mkdir -p "$work/readonly"
chmod a-w "$work/readonly"
if [ ! -w "$work/readonly" ]; then
    expect 2 "cannot write" --assets "$assets" --levels 40 --record "$work/readonly/run.jsonl"
fi
# The help names every option.
help="$("$exe" --help)"
for option in --data-dir --assets --seed --clock --frames --seconds --frame-time --levels --arena-every --boss-aim-away --idle --record --replay \
    --service-faults --soak --level-hashes --arena-hashes --window --demo --screenshot --dev --quiet --help; do
    grep -q -- "$option" <<<"$help" || { echo "FAIL: --help does not name $option"; failures=$((failures + 1)); }
done
grep -q "local/share/keldrath" <<<"$help" || { echo "FAIL: --help does not say where the data folder is"; failures=$((failures + 1)); }

# A replay: cut short by --frames, refused on a folder holding someone's progress.
"$exe" --quiet --assets "$assets" --data-dir "$work/recorded" --seed 1 --clock 2026-01-01T12:00:00 \
    --frames 240 --record "$work/run.jsonl" >/dev/null 2>&1
out="$("$exe" --quiet --assets "$assets" --data-dir "$work/cut" --replay "$work/run.jsonl" --frames 60 2>&1 >/dev/null)"
grep -q "ran 60 frames" <<<"$out" || { echo "FAIL: --frames 60 does not cut the replay: $out"; failures=$((failures + 1)); }
mkdir -p "$work/played"
echo '{"keys":[0],"values":["1"]}' >"$work/played/Save.json"
expect_in() {  # expect_in FOLDER STATUS PATTERN ARGS...: as expect, on a given data folder
    local data="$1" want="$2" pattern="$3"
    shift 3
    local out
    out="$("$exe" --quiet --data-dir "$data" "$@" 2>&1 >/dev/null)"
    local got=$?
    if [ "$got" != "$want" ] || ! grep -Eq -- "$pattern" <<<"$out"; then
        echo "FAIL: keldrath --data-dir $data $* -> exit $got (want $want, message /$pattern/)"; echo "$out" | head -5
        failures=$((failures + 1))
    fi
}
expect_in "$work/played" 2 "empty folder" --assets "$assets" --replay "$work/run.jsonl"
grep -q '"values":\["1"\]' "$work/played/Save.json" || { echo "FAIL: the refused replay changed Save.json"; failures=$((failures + 1)); }
mkdir -p "$work/settings"
echo '{}' >"$work/settings/settings.json"
expect_in "$work/settings" 2 "settings.json.*empty folder" --assets "$assets" --replay "$work/run.jsonl"
# A recording that carries a save: refused beside another save, played beside its own.
mkdir -p "$work/same"
cp "$work/recorded/Save.json" "$work/same/Save.json"
"$exe" --quiet --assets "$assets" --data-dir "$work/recorded" --seed 1 --clock 2026-01-01T12:00:00 \
    --frames 60 --record "$work/run2.jsonl" >/dev/null 2>&1
expect_in "$work/played" 2 "empty folder" --assets "$assets" --replay "$work/run2.jsonl"
expect_in "$work/same" 0 "ran 60 frames" --assets "$assets" --replay "$work/run2.jsonl"
# The store's receipts go with the recording: a replay writes those it carries and refuses a folder
# holding receipts the recording lacks.
mkdir -p "$work/bought" "$work/receipts" "$work/stray"
echo '{"nextTransaction": 7, "purchases": []}' >"$work/bought/receipts.json"
"$exe" --quiet --assets "$assets" --data-dir "$work/bought" --seed 1 --clock 2026-01-01T12:00:00 \
    --frames 60 --record "$work/run3.jsonl" >/dev/null 2>&1
expect_in "$work/receipts" 0 "ran 60 frames" --assets "$assets" --replay "$work/run3.jsonl"
grep -Eq '"nextTransaction": *7' "$work/receipts/receipts.json" ||
    { echo "FAIL: the replay did not write the recorded receipts"; failures=$((failures + 1)); }
cp "$work/bought/receipts.json" "$work/stray/"
expect_in "$work/stray" 2 "receipts.json.*empty folder" --assets "$assets" --replay "$work/run.jsonl"

# A failure the services play as their faults file says is not the game's
# error: the network down for the first 20 s, the level is still won, the
# run exits 0 and its summary lists the failure.
echo '{"network_down": [[0, 20]]}' >"$work/faults.json"
out="$("$exe" --quiet --assets "$assets" --data-dir "$work/faulty" --seed 1 --clock 2026-01-01T12:00:00 --levels 1 \
    --service-faults "$work/faults.json" 2>/dev/null)"
status=$?
if [ "$status" != 0 ] || ! grep -q "^level 1 (Level 1): won" <<<"$out" ||
    ! grep -q "^summary: .*service failures played: remote fetch without network" <<<"$out"; then
    echo "FAIL: a run with the network down -> exit $status"; echo "$out" | tail -5
    failures=$((failures + 1))
fi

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
