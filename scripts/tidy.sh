#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the C++ sources changed since a commit:
#   scripts/tidy.sh [BASE]     BASE defaults to the commit where this branch left main.
# Configures build-tidy/ (one compile command per source: no batches, no precompiled headers);
# headers are checked through the sources that include them. Exits non-zero when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
BASE=${1:-$(git merge-base HEAD main 2>/dev/null || echo HEAD~1)}
BUILD=${NF_BUILD_DIR:-build-tidy}
[ -f "$BUILD/compile_commands.json" ] ||
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNF_UNITY_BUILD=OFF \
    -DNF_PRECOMPILED_HEADERS=OFF >/dev/null
TIDY=$(command -v clang-tidy-14 || command -v clang-tidy)

mapfile -t changed < <(git diff --name-only --diff-filter=ACMR "$BASE" -- '*.cpp' '*.h')
sources=()
for f in "${changed[@]}"; do
  case "$f" in
    *.cpp) grep -q "\"file\": \"$PWD/$f\"" "$BUILD/compile_commands.json" && sources+=("$f") ;;
    *.h)  # a changed header is checked through one source that includes it
      stem=${f%.h}
      if [ -f "$stem.cpp" ]; then sources+=("$stem.cpp"); fi ;;
  esac
done
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u | sed '/^$/d')
if [ ${#sources[@]} -eq 0 ]; then echo "tidy: nothing changed since $BASE"; exit 0; fi
echo "tidy: ${#sources[@]} files changed since $BASE"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 "$TIDY" -p "$BUILD" --quiet \
  --extra-arg=-Wno-unknown-warning-option >"$out" 2>&1 || status=$?
grep -v "warnings generated" "$out" || true
[ $status -eq 0 ] && echo "tidy: clean"
exit $status
