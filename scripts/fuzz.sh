#!/usr/bin/env bash
# Fuzzes the readers of outside data (tests/fuzz) with libFuzzer, built in build-fuzz/.
#   scripts/fuzz.sh TARGET MINUTES   one target for long
#   scripts/fuzz.sh all MINUTES      every target at once, one core each, niced
#   scripts/fuzz.sh check [SECONDS]  every target over its corpus for a few seconds (test.sh)
# Targets: prefs bindings script content weapons cloudsave. A run works on a copy of the target's corpus
# (tests/fuzz/corpus/<target>), so the repo's corpus never grows by itself; the copy, the log and
# any crashing input stay in build-fuzz/runs/<target>-<time>/, which the run prints. Once a
# crash is fixed, add its input to the corpus by hand.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(prefs bindings script content weapons cloudsave)
RUNNER=(env)  # long runs: niced
BUILD=build-fuzz
RUNS=$BUILD/runs
JOBS=${JOBS:-4}

usage() {
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

build() {
  ./scripts/deps.sh
  local compilers=()
  [ -f "$BUILD/CMakeCache.txt" ] || compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  # Small and quick to build: only the layers the targets link, at -O1, no debug info.
  cmake -S . -B "$BUILD" "${compilers[@]}" -DNF_FUZZ=ON -DNF_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE=-O1 -DCMAKE_CXX_FLAGS_RELEASE=-O1 >/dev/null
  # Lets the compiler cache keep files built with the precompiled headers.
  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
    cmake --build "$BUILD" -j"$JOBS" --target nf_fuzz
}

dict_of() {
  case $1 in
    prefs) echo tests/fuzz/prefs.dict ;;
    script) echo tests/fuzz/script.dict ;;
    *) echo tests/fuzz/json.dict ;;
  esac
}

# Files a target reads and writes go to a scratch folder (memory-backed when there is one), not
# to /tmp; it is removed when the script ends, crash or not.
SCRATCH=""
cleanup() { [ -n "$SCRATCH" ] && rm -rf "$SCRATCH"; }
trap cleanup EXIT
make_scratch() {
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    SCRATCH=$(mktemp -d /dev/shm/nf-fuzz-XXXXXX)
  else
    mkdir -p "$RUNS"
    SCRATCH=$(mktemp -d "$PWD/$RUNS/scratch-XXXXXX")
  fi
}

# run_target TARGET SECONDS FOLDER [libFuzzer flags...]: 0 when nothing was found.
run_target() {
  local target=$1 seconds=$2 run=$3
  shift 3
  mkdir -p "$run/corpus" "$run/artifacts" "$SCRATCH/$target"
  cp tests/fuzz/corpus/"$target"/* "$run/corpus/"
  TMPDIR="$SCRATCH/$target" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${RUNNER[@]}" "$BUILD/tests/fuzz/nf_fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -dict="$(dict_of "$target")" -artifact_prefix="$run/artifacts/" -print_final_stats=1 "$@" \
    "$run/corpus" >"$run/fuzz.log" 2>&1
}

# One line per run: time, executions, findings and corpus growth, then `where`.
summary() {
  local target=$1 run=$2 where=$3
  local execs secs found
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/fuzz.log" | tail -1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$run/fuzz.log" | tail -1)
  found=$(find "$run/artifacts" -type f | wc -l)
  echo "fuzz: $target: ${secs:-?} s, ${execs:-?} executions, $found finding(s), corpus" \
    "$(find "$tests_corpus/$target" -type f | wc -l) -> $(find "$run/corpus" -type f | wc -l)" \
    "inputs$where"
}
tests_corpus=tests/fuzz/corpus

stamp() { date +%Y%m%d-%H%M%S; }

[ $# -ge 1 ] || usage
mode=$1
case $mode in
  check)
    seconds=${2:-5}
    build
    make_scratch
    failed=0
    for t in "${TARGETS[@]}"; do
      run="$RUNS/check-$t"
      rm -rf "$run"
      if run_target "$t" "$seconds" "$run" -seed=1; then
        summary "$t" "$run" ""
        rm -rf "$run"
      else
        failed=1
        tail -n 40 "$run/fuzz.log" >&2
        echo "fuzz: $t FAILED; its log and input are in $run" >&2
      fi
    done
    exit "$failed"
    ;;
  all | prefs | bindings | script | content | weapons | cloudsave)
    [ $# -eq 2 ] && [[ $2 =~ ^[0-9]+$ ]] || usage
    seconds=$(($2 * 60))
    build
    make_scratch
    if [ "$mode" = all ]; then targets=("${TARGETS[@]}"); else targets=("$mode"); fi
    when=$(stamp)
    RUNNER=(nice -n 10)
    pids=()
    for t in "${targets[@]}"; do
      run="$RUNS/$t-$when"
      echo "fuzz: $t for $2 min in $run"
      run_target "$t" "$seconds" "$run" &
      pids+=($!)
    done
    failed=0
    for i in "${!targets[@]}"; do
      wait "${pids[$i]}" || failed=1
      summary "${targets[$i]}" "$RUNS/${targets[$i]}-$when" "; kept in $RUNS/${targets[$i]}-$when"
    done
    exit "$failed"
    ;;
  *) usage ;;
esac
