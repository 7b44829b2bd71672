#!/usr/bin/env bash
# Builds everything and runs every test: once normally, once under
# AddressSanitizer + UndefinedBehaviorSanitizer. Starts Xvfb when there is no
# display so the screenshot tests run too.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

JOBS=$(nproc)
echo "== format (clang-format-14, the house style in .clang-format)"
git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror
# The compiler cache stays outside the clone (~/.cache/ccache unless CCACHE_DIR says otherwise),
# and paths inside the clone are hashed relative to it, so a second clone anywhere on this
# machine builds from the cache.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
if ccache -p 2>/dev/null | grep -q '^(default) max_size'; then
  export CCACHE_MAXSIZE=8G  # both builds of a few versions of the tree
fi
XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
      break
    fi
  done
fi
export LIBGL_ALWAYS_SOFTWARE=1
export ALSOFT_DRIVERS=null

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
  (cd "$dir" && ctest --output-on-failure -j"$JOBS" --timeout 600)
}

echo "== normal build and tests"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== kill -9 soak (50 kills)"
NF_GAME="$PWD/build/ninefronts" tests/soak/run.sh 50
echo "== sanitizer build and tests (address, undefined)"
# The game binary that the e2e and screenshot tests start is checked too.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNF_SANITIZE=ON
echo "== fuzz targets over their corpus (a few seconds each)"
JOBS=$JOBS ./scripts/fuzz.sh check 5
echo "== all tests passed"
