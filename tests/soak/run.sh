#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Kill -9 soak: plays levels and buys in the shop headless, kills the game with SIGKILL at random
# moments (mostly while it is buying) and checks after every kill that nothing a player earned
# was lost or invented.
#
#   tests/soak/run.sh [KILLS]   (default 50)
#
# Environment: NF_GAME (the game binary, default build/ninefronts), SOAK_SEED (seed of the
# plans, default 1), SOAK_VERBOSE=1 (a line per run).
# Exits 0 when every check held; otherwise keeps its work folder and prints its path.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/store.sh"
source "$here/plan.sh"

KILLS=${1:-50}
GAME=${NF_GAME:-$root/build/ninefronts}
SEED=${SOAK_SEED:-1}
VERBOSE=${SOAK_VERBOSE:-0}
if ! [[ "$KILLS" =~ ^[0-9]+$ ]] || [ "$KILLS" -lt 1 ]; then
  echo "usage: $0 [KILLS]" >&2
  exit 2
fi
[ -x "$GAME" ] || { echo "soak: no game binary at $GAME (build first)" >&2; exit 2; }
if ! command -v sqlite3 >/dev/null; then
  echo "soak: needs the sqlite3 tool (scripts/deps.sh)" >&2
  exit 2
fi
catalogue_load "$root/content/Resources/Weapons/WeaponCatalogue.json" || exit 2
RANDOM=$SEED

WORK=$(mktemp -d "${TMPDIR:-/tmp}/nf-soak-XXXXXX") || exit 2
DATA=$WORK/data
DB=$DATA/prefs.sqlite3
failures=0
game_pid=""
finish() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  if [ "$failures" = 0 ] && [ "${SOAK_DONE:-0}" = 1 ]; then
    rm -rf "$WORK"
  else
    echo "soak: work folder kept: $WORK" >&2
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM

fail() {
  failures=$((failures + 1))
  echo "soak: FAIL run $run ($phase${what:+ $what}): $*" >&2
  echo "run $run ($phase${what:+ $what}): $*" >>"$WORK/failures.txt"
  # The first few failing runs keep what they left behind.
  if [ "$failures" -le 5 ]; then
    local keep=$WORK/fail-$run
    mkdir -p "$keep"
    cp "$WORK"/run.* "$WORK"/script.txt "$keep"/ 2>/dev/null
    cp -r "$WORK/killed" "$keep"/ 2>/dev/null
  fi
}

now_us() { local t=$EPOCHREALTIME; printf '%s' "${t/./}"; }
# rand_below N: sets R to a random number from 0 to N - 1.
rand_below() { R=$(((RANDOM << 15 | RANDOM) % ($1 > 0 ? $1 : 1))); }
sleep_us() { [ "$1" -gt 0 ] && sleep "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))"; }

# run_game TIMEOUT_US ARGS...: runs the game on the soak's store and kills it with SIGKILL after
# TIMEOUT_US microseconds unless it has ended; sets RC (137 when killed) and ELAPSED_US.
run_game() {
  local after=$1 start
  shift
  # --log appends; each run's checks read that run's lines only.
  : >"$WORK/run.log"
  start=$(now_us)
  "$GAME" --headless --fixed-step 0.0166667 --seed $((SEED + run)) --data-dir "$DATA" \
      --cloud "$WORK/cloud" --log "$WORK/run.log" "$@" >"$WORK/run.out" 2>&1 &
  game_pid=$!
  if [ "$after" -gt 0 ]; then
    sleep_us "$after"
    kill -KILL "$game_pid" 2>/dev/null
  fi
  wait "$game_pid" 2>/dev/null
  RC=$?
  game_pid=""
  ELAPSED_US=$(($(now_us) - start))
}

# check_restart: the game starts on the store as the kill left it, exits 0, logs no error and
# keeps the store where it is; the store then reads as before the restart.
check_restart() {
  run_game 0 --quit-after 0.3
  startup_us=$(((startup_us * 4 + ELAPSED_US) / 5))
  [ "$RC" = 0 ] || fail "restart exited $RC: $(tail -n 3 "$WORK/run.out" | tr '\n' ' ')"
  # The more-games page says at error level that it loaded, on every start: that line is no fault.
  errors=$(grep '\[error\]' "$WORK/run.log" | grep -v '\] WebViewLoadFinish' || true)
  [ -n "$errors" ] && fail "restart logged errors: $(head -n 3 <<<"$errors" | tr '\n' ' ')"
  if compgen -G "$DB.broken-*" >/dev/null; then
    fail "the restart moved the store aside"
    rm -f "$DB".broken-*
  fi
  declare -A again
  if ! store_read "$DB" again; then
    fail "store unreadable after the restart: ${again[integrity]}"
    return
  fi
  [ "${again[value]}" = "${after[value]}" ] ||
    fail "the restart changed coins plus goods from $(show_value "${after[value]}")" \
        "to $(show_value "${again[value]}")"
  check_progress again
}

# check_progress STATE: map levels and kill totals never go down.
check_progress() {
  local -n s=$1
  local k
  for k in "${SOAK_MAPS[@]}" KillNum HeadshotNum; do
    if [ "${s[$k]}" -lt "${best[$k]}" ]; then
      fail "$k went down from ${best[$k]} to ${s[$k]}"
      regressions=$((regressions + 1))
    fi
    [ "${s[$k]}" -gt "${best[$k]}" ] && best[$k]=${s[$k]}
  done
}

# check_shop: a shop run only moves value between coins and goods, so coins plus goods stay the
# same whatever moment the kill hit; the state is one of the purchases' boundaries.
check_shop() {
  local where
  where=$(shop_boundary after)
  # How long a purchase takes, from where the kills land: a kill between purchases tells, one
  # after the last purchase says the guess was long.
  if [ "$run_rc" = 137 ] && [[ "$where" =~ ^[0-9]+$ ]] && ((where > 0 && where < BUY_COUNT)); then
    ((run_us > startup_us)) && buy_us=$(((3 * buy_us + (run_us - startup_us) / where) / 4))
  elif [ "$where" = "$BUY_COUNT" ]; then
    buy_us=$((buy_us * 4 / 5))
  fi
  ((buy_us < 200)) && buy_us=200
  if [ "$run_rc" = 137 ]; then
    if [[ "$where" == torn:* ]]; then
      torn=$((torn + 1))
      mid=$((mid + 1))
      torn_kinds[${where#torn:}]=$((${torn_kinds[${where#torn:}]:-0} + 1))
    elif [ "$where" != 0 ] && [ "$where" != "$BUY_COUNT" ]; then
      mid=$((mid + 1))
    fi
  elif [ "$where" != "$BUY_COUNT" ]; then
    fail "the shop run ended but its $BUY_COUNT purchases left the store at '$where'"
  fi
  if [ "${after[value]}" != "${before[value]}" ]; then
    breaks=$((breaks + 1))
    fail "coins plus goods went from $(show_value "${before[value]}")" \
        "to $(show_value "${after[value]}") ($where of $BUY_COUNT purchases)"
  fi
}

# check_play: in a level nothing is bought: goods only get used up, and coins rise by no more
# than the rewards the run logged before paying them (left in paid).
check_play() {
  local gained k
  paid=$(grep -o 'mission: paying [0-9]* coins' "$WORK/run.log" |
      awk '{ s += $3 } END { print s + 0 }')
  gained=$((after[PlayerMoney] - before[PlayerMoney]))
  [ "$paid" -gt 0 ] && rewarded=$((rewarded + 1))
  # A level that ran to its end paid exactly what it logged.
  if ((gained < 0 || gained > paid)) || { [ "$run_rc" = 0 ] && ((gained != paid)); }; then
    breaks=$((breaks + 1))
    fail "coins went from ${before[PlayerMoney]} to ${after[PlayerMoney]}" \
        "with $paid coins of rewards logged"
  fi
  for k in TolmekGrenadeNum TolmekHealthNum; do
    if [ "${after[$k]}" -gt "${before[$k]}" ]; then
      breaks=$((breaks + 1))
      fail "$k rose from ${before[$k]} to ${after[$k]} in a level"
    fi
  done
  if [ "${after[guns]}" != "${before[guns]}" ]; then
    breaks=$((breaks + 1))
    fail "owned guns changed in a level: ${before[guns]} -> ${after[guns]}"
  fi
}

# prepare: the soak's own edits before a run, made while no game runs: coins topped up, and the
# guns handed back for their price once all are owned, so that purchases go on.
prepare() {
  declare -A now
  store_read "$DB" now || return
  local coins=${now[PlayerMoney]} guns=${now[guns]} record=${now[weapon]} i
  if [ "$guns" = "$(owned_guns "$(printf '1%.0s' $(seq "$CAT_COUNT"))")" ]; then
    for ((i = 2; i < CAT_COUNT; i++)); do
      if [ "${CAT_KIND[i]}" = gun ]; then
        coins=$((coins + CAT_PRICE[i]))
        record="${record:0:i}0${record:i+1}"
      fi
    done
    store_set_string "$DB" weapon "$record"
  fi
  ((coins < 1000000)) && coins=$((coins + 2000000))
  [ "$coins" != "${now[PlayerMoney]}" ] && store_set_int "$DB" PlayerMoney "$coins"
}

declare -A before after best torn_kinds=()
kills=0 level_kills=0 run=0 mid=0 torn=0 breaks=0 corrupt=0 regressions=0 uncut=0 plays=0 rewarded=0
startup_us=150000 buy_us=5000
declare -A play_us=()
kPlayLimitUs=30000000
play_last=1500000
phase=setup what=""
started=$(now_us)

# A first start makes the store; the soak's checks apply from there on.
run_game 0 --quit-after 0.3
[ "$RC" = 0 ] || { fail "the first start exited $RC"; exit 1; }
store_read "$DB" before || { fail "no store after the first start"; exit 1; }
for k in "${SOAK_MAPS[@]}" KillNum HeadshotNum; do best[$k]=${before[$k]}; done

while [ "$kills" -lt "$KILLS" ]; do
  run=$((run + 1))
  what=""
  prepare
  if ! store_read "$DB" before; then
    fail "store unreadable before the run: ${before[integrity]}"
    break
  fi
  if ((RANDOM % 5 == 0)); then
    phase=play plays=$((plays + 1))
    play_plan before "$WORK/script.txt"
    what=$PLAY_WHAT
    # A level takes one to several seconds, as the bot fares and the map's level rises. Half
    # the kills aim at its end, where the results pay; a run that ends first tells how long
    # the level takes now, and a kill at the end that came before the pay says it is longer.
    est=${play_us[$PLAY_MAP]:-$play_last} at_end=$((RANDOM % 2))
    if ((at_end)); then
      rand_below $((est / 4))
      delay=$((est * 4 / 5 + R))
    else
      rand_below "$est"
      delay=$R
    fi
    # A bot that never ends its level is killed all the same.
    run_game $((delay > 0 && delay < kPlayLimitUs ? delay : kPlayLimitUs)) "${PLAY_ARGS[@]}" \
        --script "$WORK/script.txt"
    [ "$RC" = 0 ] && play_us[$PLAY_MAP]=$ELAPSED_US play_last=$ELAPSED_US
  else
    phase=shop
    shop_plan before $((20 + RANDOM % 41)) "$WORK/script.txt"
    what="$BUY_COUNT purchases"
    span=$((buy_us * BUY_COUNT))
    # Most kills aim at the purchases; the rest anywhere, start-up and shutdown included.
    if ((RANDOM % 5)); then
      rand_below "$span"
      delay=$((startup_us + R))
    else
      rand_below $((2 * startup_us + span))
      delay=$R
    fi
    run_game "$delay" --script "$WORK/script.txt"
  fi
  run_rc=$RC run_us=$ELAPSED_US
  case $RC in
    137) kills=$((kills + 1)) && [ "$phase" = play ] && level_kills=$((level_kills + 1)) ;;
    0) uncut=$((uncut + 1)) ;;
    *) fail "the run exited $RC: $(tail -n 3 "$WORK/run.out" | tr '\n' ' ')" ;;
  esac

  # Look at the store as the kill left it on a copy, so the game's own restart below still
  # finds the write-ahead log as it was.
  rm -rf "$WORK/killed" && mkdir "$WORK/killed" && cp "$DB"* "$WORK/killed/" 2>/dev/null
  if ! store_read "$WORK/killed/prefs.sqlite3" after || [ "${after[integrity]}" != ok ]; then
    corrupt=$((corrupt + 1))
    fail "corrupt store: ${after[integrity]}"
    break
  fi
  if [ "$phase" = shop ]; then
    check_shop
  else
    check_play
    ((at_end && run_rc == 137 && paid == 0)) && play_us[$PLAY_MAP]=$((est * 5 / 4))
  fi
  check_progress after
  check_restart
  [ "$VERBOSE" = 1 ] && echo "soak: run $run $phase $what: rc $run_rc after" \
      "$((run_us / 1000)) ms (aimed at $((delay / 1000)) ms), coins ${after[PlayerMoney]}," \
      "value $(show_value "${after[value]}")"
done

SOAK_DONE=1
seconds=$((($(now_us) - started) / 1000000))
kinds=""
for k in "${!torn_kinds[@]}"; do kinds+="${kinds:+, }$k ${torn_kinds[$k]}"; done
echo "soak: $kills kills ($level_kills in levels) in $run runs ($uncut ran to their end," \
    "$plays levels, $rewarded paid a reward); $mid kills mid-purchase, $torn of them left a" \
    "purchase half done${kinds:+ ($kinds)}; corrupt stores $corrupt, invariant breaks $breaks," \
    "progress regressions $regressions, failures $failures; ${seconds} s"
[ "$failures" = 0 ]
