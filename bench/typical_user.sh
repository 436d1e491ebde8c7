# Sourced by the benchmark scripts.
# typical_user_copy BUILD FOLDER PAST_CYCLES: a portable copy of the program in FOLDER as a
# user starts it, whose settings file holds a typical cycle on its 21st day and
# PAST_CYCLES past first days of cycles 28 to 32 days long.
typical_user_copy() {
    local build=$1 folder=$2 cycles=$3
    mkdir -p -m 700 "$folder"
    cp "$build/zindara" "$build/Zindara.qch" "$build/zindara.portable" "$folder/"
    {
        printf '[LAST_MENSTRUATION]\nMDate=%s\nMDateLocale=en-US\n' "$(date -d '-20 days' +%-m/%-d/%Y)"
        printf '[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n[GOAL]\npregnant=true\n'
        printf '[PERIOD_HISTORY]\n'
        for cycle in $(seq "$cycles" -1 1); do
            printf 'start=%s\n' "$(date -d "-$((20 + cycle * 28 + cycle % 5)) days" +%F)"
        done
    } >"$folder/Zindara.INI"
}
