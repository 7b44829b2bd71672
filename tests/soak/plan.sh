# shellcheck shell=bash disable=SC2034  # globals here are read by run.sh
# Sourced by run.sh. Writes the automation script of one run and, for a shop run, the store's
# state after each purchase (the only states a kill may leave behind).

# Script lines from the game's start to the shop window, which opens on catalogue position 0.
SHOP_OPEN='wait-scene Start 20
wait 0.5
click Button_Shop
wait-object ShopPlane 5
wait 0.1'


# shop_plan STATE COUNT SCRIPT: up to COUNT purchases that STATE's coins pay for, mostly grenade
# and medical-kit packs and now and then a gun not owned yet, walking the shop with its next
# button. Fills BUY_COUNT, BUY_KIND[k] and the state after purchase k (k = 0 is before the
# first): BND_COINS[k], BND_GREN[k], BND_KITS[k], BND_GUNS[k].
shop_plan() {
  local -n st=$1
  local count=$2 script=$3 pos=0 k item i guns coins gren kits
  coins=${st[PlayerMoney]} gren=${st[TolmekGrenadeNum]} kits=${st[TolmekHealthNum]} guns=${st[guns]}
  BUY_COUNT=0 BUY_KIND=()
  BND_COINS=("$coins") BND_GREN=("$gren") BND_KITS=("$kits") BND_GUNS=("$guns")
  {
    printf '%s\n' "$SHOP_OPEN"
    for ((k = 1; k <= count; k++)); do
      item=$GRENADE_ITEM
      ((RANDOM % 2)) && item=$HEALTH_ITEM
      if ((RANDOM % 5 == 0)); then
        local open=()
        for ((i = 2; i < CAT_COUNT; i++)); do
          [ "${CAT_KIND[i]}" = gun ] && [ "${guns:i:1}" = 0 ] && open+=("$i")
        done
        [ ${#open[@]} -gt 0 ] && item=${open[RANDOM % ${#open[@]}]}
      fi
      [ "${CAT_PRICE[item]}" -gt "$coins" ] && break
      # The next button's walk; position 1 is never shown.
      while ((pos != item)); do
        echo "click Button_Next"
        pos=$((pos + 1 == 1 ? 2 : pos + 1))
        ((pos >= CAT_COUNT)) && pos=0
      done
      echo "click Button_Buy"
      # Mostly back to back in one frame, sometimes a frame apart.
      ((RANDOM % 8 == 0)) && echo "wait 0.02"
      coins=$((coins - CAT_PRICE[item]))
      case ${CAT_KIND[item]} in
        grenade) gren=$((gren + CAT_PACK[item])) ;;
        health) kits=$((kits + CAT_PACK[item])) ;;
        *) guns="${guns:0:item}1${guns:item+1}" ;;
      esac
      BUY_KIND[k]=${CAT_KIND[item]} BND_COINS[k]=$coins BND_GREN[k]=$gren BND_KITS[k]=$kits
      BND_GUNS[k]=$guns BUY_COUNT=$k
    done
    echo "wait 0.1"
    echo "click ShopPlane/Frame/Button_Back"
    echo "wait 0.2"
    echo "quit"
  } >"$script"
}

# shop_boundary STATE: the number of purchases STATE shows done (0..BUY_COUNT), or, for a state
# that is between two of them, "torn:WHAT" naming what the interrupted purchase left undone.
shop_boundary() {
  local -n s=$1
  local k goods="${s[TolmekGrenadeNum]} ${s[TolmekHealthNum]} ${s[guns]}"
  for ((k = 0; k <= BUY_COUNT; k++)); do
    [ "${BND_COINS[k]}" = "${s[PlayerMoney]}" ] || continue
    if [ "${BND_GREN[k]} ${BND_KITS[k]} ${BND_GUNS[k]}" = "$goods" ]; then
      printf '%s' "$k"
    elif ((k < BUY_COUNT)) &&
         [ "${BND_GREN[k + 1]} ${BND_KITS[k + 1]} ${BND_GUNS[k + 1]}" = "$goods" ]; then
      printf 'torn:%s-given-before-paid' "${BUY_KIND[k + 1]}"
    else
      printf 'torn:%s-paid-not-given' "${BUY_KIND[k]:-unknown}"
    fi
    return
  done
  printf 'torn:unexplained'
}

# play_plan STATE SCRIPT: the arguments (in PLAY_ARGS) and script of a level on a random map at
# the highest level reached there, played by the bot through to the menu.
play_plan() {
  local -n st=$1
  local map=${SOAK_MAPS[RANDOM % ${#SOAK_MAPS[@]}]} level
  level=${st[$map]}
  ((level < 1)) && level=1
  ((level > 40)) && level=40
  PLAY_ARGS=(--autoplay --play "$map:$level")
  PLAY_WHAT="$map:$level" PLAY_MAP=$map
  printf '%s\n' "wait-object UIFinish 600" "wait 1" "dispatch 6" "wait-scene Start 30" "wait 0.2" \
      "quit" >"$2"
}
