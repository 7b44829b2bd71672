# shellcheck shell=bash disable=SC2004,SC2154  # namerefs to associative arrays
# Sourced by run.sh. Reads the weapon catalogue and the game's preferences store with the
# sqlite3 tool, and values what a player owns in coins.

# Keys the soak reads, with the game's defaults for a key that is absent.
SOAK_MAPS=(ChooseMapBtn1 ChooseMapBtn2 ChooseMapBtn3 ChooseMapBtn4 ChooseMapBtn5 ChooseMapBtn6
           ChooseMapBtn7 ChooseMapBtn8 ChooseMapBtn9)
declare -A SOAK_DEFAULT=([PlayerMoney]=0 [TolmekGrenadeNum]=1 [TolmekHealthNum]=1 [KillNum]=0
                         [HeadshotNum]=0 [weapon]="")
for _m in "${SOAK_MAPS[@]}"; do SOAK_DEFAULT[$_m]=1; done
unset _m

sql_quote() { printf "'%s'" "${1//\'/\'\'}"; }

# catalogue_load FILE: CAT_COUNT, CAT_PRICE[i], CAT_KIND[i] (gun, grenade, health or other),
# CAT_PACK[i], GRENADE_ITEM, HEALTH_ITEM and VALUE_SCALE (goods are valued at pack price per
# pack size; values are kept multiplied by VALUE_SCALE so they stay whole numbers).
catalogue_load() {
  local i price gun grenade health pack
  CAT_COUNT=0 CAT_PRICE=() CAT_KIND=() CAT_PACK=() GRENADE_ITEM="" HEALTH_ITEM=""
  # Absent fields take the catalogue's defaults: price 100, a gun, pack size 10.
  while IFS='|' read -r i price gun grenade health pack; do
    CAT_PRICE[i]=$price CAT_PACK[i]=$pack
    if [ "$grenade" = 1 ]; then
      CAT_KIND[i]=grenade GRENADE_ITEM=$i
    elif [ "$health" = 1 ]; then
      CAT_KIND[i]=health HEALTH_ITEM=$i
    elif [ "$gun" = 1 ]; then
      CAT_KIND[i]=gun
    else
      CAT_KIND[i]=other
    fi
    CAT_COUNT=$((i + 1))
  done < <(sqlite3 :memory: "SELECT key, coalesce(json_extract(value, '\$.price'), 100),
      coalesce(json_extract(value, '\$.isGun'), 1),
      coalesce(json_extract(value, '\$.isGrenade'), 0),
      coalesce(json_extract(value, '\$.isHealth'), 0),
      coalesce(json_extract(value, '\$.grenadeBeSoldNum_Money'), 10)
      FROM json_each(readfile($(sql_quote "$1")), '\$.weapons') ORDER BY key")
  if [ -z "$GRENADE_ITEM" ] || [ -z "$HEALTH_ITEM" ] || [ "$CAT_COUNT" -lt 3 ]; then
    echo "soak: cannot read the catalogue $1" >&2
    return 1
  fi
  local pg=${CAT_PACK[GRENADE_ITEM]} ph=${CAT_PACK[HEALTH_ITEM]}
  if [ "$pg" -le 0 ] || [ "$ph" -le 0 ]; then
    echo "soak: the catalogue's packs must hold something" >&2
    return 1
  fi
  VALUE_SCALE=$((pg * ph))
}

# owned_guns WEAPON: one character per catalogue item, 1 for an owned gun and 0 otherwise, as
# the game reads "weapon" (any character but 0 is owned; the two starting guns always are).
owned_guns() {
  local record=$1 out="" i c
  for ((i = 0; i < CAT_COUNT; i++)); do
    c=${record:i:1}
    if [ "${CAT_KIND[i]}" = gun ] && { [ "$i" -lt 2 ] || { [ -n "$c" ] && [ "$c" != 0 ]; }; }; then
      out+=1
    else
      out+=0
    fi
  done
  printf '%s' "$out"
}

# goods_value GUNS GRENADES KITS: the goods' value times VALUE_SCALE.
goods_value() {
  local guns=$1 v i
  v=$(($2 * CAT_PRICE[GRENADE_ITEM] * VALUE_SCALE / CAT_PACK[GRENADE_ITEM]))
  v=$((v + $3 * CAT_PRICE[HEALTH_ITEM] * VALUE_SCALE / CAT_PACK[HEALTH_ITEM]))
  for ((i = 0; i < CAT_COUNT; i++)); do
    [ "${guns:i:1}" = 1 ] && v=$((v + CAT_PRICE[i] * VALUE_SCALE))
  done
  printf '%s' "$v"
}

# show_value V: a scaled value in coins.
show_value() {
  local v=$1 sign=""
  [ "$v" -lt 0 ] && sign=- v=$((-v))
  if ((v % VALUE_SCALE)); then
    printf '%s%d+%d/%d' "$sign" $((v / VALUE_SCALE)) $((v % VALUE_SCALE)) "$VALUE_SCALE"
  else
    printf '%s%d' "$sign" $((v / VALUE_SCALE))
  fi
}

# store_read DB NAME: fills the associative array NAME with the soak's keys (defaults for absent
# ones or ones of another type, as the game reads them), plus guns (owned_guns), value (coins
# plus goods, scaled) and integrity (the verdict of PRAGMA integrity_check). Returns 1 when the
# store cannot be read at all.
store_read() {
  local db=$1 key type value line keys="" k
  local -n out=$2
  out=()
  for k in "${!SOAK_DEFAULT[@]}"; do
    out[$k]=${SOAK_DEFAULT[$k]}
    keys+="${keys:+,}'$k'"
  done
  local text
  text=$(sqlite3 -batch "$db" "PRAGMA integrity_check; SELECT '--';
      SELECT key, type, value FROM prefs WHERE key IN ($keys);" 2>&1) || {
    out[integrity]="cannot read: ${text//$'\n'/ }"
    return 1
  }
  out[integrity]=""
  local rows=0
  while IFS= read -r line; do
    if [ "$rows" = 0 ]; then
      if [ "$line" = "--" ]; then rows=1; else out[integrity]+="${out[integrity]:+ }$line"; fi
      continue
    fi
    IFS='|' read -r key type value <<<"$line"
    if [ "$key" = weapon ]; then
      [ "$type" = string ] && out[weapon]=$value
    elif [ "$type" = int ] && [[ "$value" =~ ^-?[0-9]+$ ]]; then
      out[$key]=$value
    fi
  done <<<"$text"
  out[guns]=$(owned_guns "${out[weapon]}")
  out[value]=$((out[PlayerMoney] * VALUE_SCALE +
                $(goods_value "${out[guns]}" "${out[TolmekGrenadeNum]}" "${out[TolmekHealthNum]}")))
}

# store_set_int DB KEY VALUE / store_set_string DB KEY VALUE: the soak's own edits between runs
# (top-ups, guns handed back), made while no game runs.
store_set_int() {
  sqlite3 -batch "$1" "INSERT INTO prefs(key, type, value)
      VALUES ($(sql_quote "$2"), 'int', $(($3)))
      ON CONFLICT(key) DO UPDATE SET type = 'int', value = excluded.value;" >/dev/null
}
store_set_string() {
  sqlite3 -batch "$1" "INSERT INTO prefs(key, type, value) VALUES ($(sql_quote "$2"), 'string',
      $(sql_quote "$3")) ON CONFLICT(key) DO UPDATE SET type = 'string', value = excluded.value;" \
      >/dev/null
}
