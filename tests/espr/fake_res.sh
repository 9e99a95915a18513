#!/usr/bin/env bash
# A stand-in for ESP-r's results tool: started as "res -file RESULTS -mode
# text" in a model's cfg folder with its menu choices on standard input, it
# answers the one path scripts/espr-check.sh takes (at the results file
# prompt an empty line, then "d" enquire about, "a" summary statistics, "b"
# temperatures, "a" dry bulb) with the table the real tool prints there: a
# row a zone of the configuration file, in its order.  Every zone's coldest
# hour is 21.0 C but those FAKE_RES_MIN names ("basement=15.5 main=20.0").
# Other choices get the menus' prompts only, as the real tool gives for a
# path that is not the table's.
if [ $# -ne 4 ] || [ "$1" != "-file" ] || [ "$3" != "-mode" ] || [ "$4" != "text" ] || [ ! -f "$2" ]; then
    echo "res: bad arguments or no results file" >&2
    exit 2
fi
picks=()
while IFS= read -r line; do picks+=("$line"); done
echo "Welcome to the Results analysis of ESP-r (stand-in)."
if [ "${#picks[@]}" -lt 5 ] || [ -n "${picks[0]}" ] || [ "${picks[1]}" != d ] || [ "${picks[2]}" != a ] ||
   [ "${picks[3]}" != b ] || [ "${picks[4]}" != a ]; then
    echo " Module options:?> "
    exit 0
fi
cat <<'HEAD'
Scanning Zone db temperature (C)...done.

Results library: stand-in; (Results)
Output period: 00:30 on 01/01/00 to 23:30 on 31/12/00  (STS=60m, OTS=60m)
Zone db temperature (C)

Description            Maximum                   Minimum                  Mean      Standard
                       value   occurrence        value   occurrence       value     deviation
HEAD
cfg="$(ls ./*.cfg 2>/dev/null | head -1)"
awk -v mins="${FAKE_RES_MIN:-}" '
    BEGIN { n = split(mins, m, " "); for (i = 1; i <= n; ++i) { split(m[i], kv, "="); low[kv[1]] = kv[2] } }
    $1 == "*zon" && $5 == "for" {
        t = ($6 in low) ? low[$6] : 21.0
        printf "%-22s %6.1f  18-Jul@15h30     %6.1f  01-Jan@00h30       24.11     3.846\n", $6, 30.0, t
    }' "$cfg"
echo " "
echo "All                      37.6     --              -19.4     --              18.64     --"
