# shellcheck shell=bash
# The program's settings file, written as the program writes it, for the end-to-end
# scripts and the benchmarks.
#
#   write_settings "$file" Hour=7 Minute=0 Second=0 Card=5 "Duration=$(date +%F)"
#
# "Duration" is the update reminder's date, which the program keeps scrambled, key and
# value (see scramble); pass it in the clear.

# Prints `text` with every character code moved up by 3 (ASCII), as the program scrambles.
scramble() {
    local text=$1 out="" code i
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf -v code '%03o' $((code + 3))
        printf -v code '%b' "\\0$code"
        out+=$code
    done
    printf '%s' "$out"
}

# Prints `text` with every character code moved down by 3: the clear text of scramble.
unscramble() {
    local text=$1 out="" code i
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf -v code '%03o' $((code - 3))
        printf -v code '%b' "\\0$code"
        out+=$code
    done
    printf '%s' "$out"
}

# Prints each "Key=value" argument as a line of the file, as given, but "Duration"
# scrambled and its value in quotes where the file format needs them, as the program
# writes it: unquoted, a ';' (a scrambled "8") would start a comment.
settings_lines() {
    local entry key value
    for entry in "$@"; do
        key=${entry%%=*} value=${entry#*=}
        if [[ "$key" == Duration ]]; then
            key=$(scramble "$key") value=$(scramble "$value")
            [[ "$value" == *[\;,=]* ]] && value="\"$value\""
        fi
        printf '%s=%s\n' "$key" "$value"
    done
}

# Writes the settings file `file` from "Key=value" arguments, all in section [Settings].
write_settings() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    { printf '[Settings]\n'; settings_lines "$@"; } >"$file"
}
