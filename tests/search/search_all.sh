#!/usr/bin/env bash
# Runs the search player over stages and heroes in parallel, writing the
# replays it wins into OUT and one result line per run to stdout. A run that
# does not win is tried again with wider beams that count hit points dearer,
# or count the foes it has worn down as way gained, then with other seeds and
# longer runs.
#   tests/search/search_all.sh BUILD RULE OUT "STAGES" "HEROES" [JOBS] [FIRST_TRY]
# FIRST_TRY skips the narrower tries for stages known to need a wide beam.
# With STAGES "-", the runs are read from standard input, "STAGE HERO" a line.
set -euo pipefail
build=$1 rule=$2 out=$3 stages=$4 heroes=$5 jobs=${6:-8} first=${7:-1}
mkdir -p "$out"
# A private copy: a rebuild while the runs go on must not pull the program
# from under them.
bin=$(mktemp /tmp/morvane_search.XXXXXX)
cp "$build/tests/morvane_search_$rule" "$bin"
chmod 755 "$bin"
trap 'rm -f "$bin"' EXIT
export bin data="$build/data" out first
one() {
  local s=$1 h=$2 try=0 line
  for opts in "--beam 24 --hp-weight 40" "--beam 48 --hp-weight 150" \
    "--beam 96 --hp-weight 150 --foe-weight 6 --max-frames 15000" "--beam 96 --hp-weight 150" \
    "--beam 96 --hp-weight 150 --seed 7$s --max-frames 12000" "--beam 192 --hp-weight 300 --max-frames 12000" \
    "--beam 192 --hp-weight 80 --seed 9$s --max-frames 12000" "--beam 512 --hp-weight 150 --max-frames 12000" \
    "--beam 1024 --hp-weight 300 --seed 5$s --max-frames 12000" "--fine 1 --beam 600 --hp-weight 100 --foe-weight 6 --max-frames 15000"; do
    try=$((try + 1))
    [ "$try" -lt "$first" ] && continue
    # shellcheck disable=SC2086
    line=$("$bin" --stage "$s" --hero "$h" --data "$data" --out "$out" $opts) && { echo "$line; try $try"; return; }
  done
  echo "$line; try $try"
}
export -f one
if [ "$stages" = - ]; then cat; else for s in $stages; do for h in $heroes; do echo "$s $h"; done; done; fi |
  xargs -P "$jobs" -L 1 bash -c 'one "$@"' _
