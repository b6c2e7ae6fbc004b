#!/usr/bin/env bash
# The bash completion of zolmark-report, through bash's own completion calls:
#   completion_test.sh COMPLETION-FILE ZOLMARK-REPORT SAMPLE-REPORT
# Each case is the words typed so far and the answers expected among (or, with
# "only", exactly) the completions.
set -u
source "$1"
tool=$2
sample=$3
cd "$(mktemp -d)"
cp "$sample" report.txt
mkdir folder-a folder-b
touch file-a.txt

failures=0
complete_words() { # WORD... : the completions of the last word
    COMP_WORDS=("$tool" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _zolmark_report
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
complete_words_of() { # "WORDS": split at blanks; a blank at the end starts an empty word
    local words
    read -ra words <<<"$1"
    [[ "$1" == *" " ]] && words+=("")
    complete_words "${words[@]}"
}
expect() { # "WORDS" EXPECTED...
    local words=$1; shift
    local got; got=$(complete_words_of "$words")
    for want in "$@"; do
        grep -qx -- "$want" <<<"$got" || { echo "FAIL: '$words' should complete to $want; got: $got"; failures=$((failures + 1)); }
    done
}
expect_only() { # "WORDS" EXPECTED...
    local words=$1; shift
    local got; got=$(complete_words_of "$words")
    local want; want=$(printf '%s\n' "$@" | sort)
    [ "$got" = "$want" ] || { echo "FAIL: '$words' should complete to exactly $*; got: $got"; failures=$((failures + 1)); }
}

expect "--tr" --trace --trends
expect "--com" --compare
expect "--te" --team --text
expect "--pro" --project
expect "--project --s" --set
expect "--js" --json
expect "--cs" --csv --csv-bom
expect "--" --text --json --pdf --trace --help --version
expect_only "--trace a" aicmap
expect_only "--trace n" national networks
expect_only "--air-factory-production " 10 20
expect_only "--pdf folder" folder-a folder-b
expect_only "file" file-a.txt
expect_only "--csv f" folder-a folder-b
expect_only "--team --csv file" file-a.txt
expect "--json f" file-a.txt folder-a folder-b
# --explain completes the figure names of the report on the line.
expect_only "report.txt --explain city.xAlisfield.bu" city.xAlisfield.build
expect "report.txt --explain national.consumption." national.consumption.HVY national.consumption.FOOD
expect_only "report.txt --project --set city.xAlisfield.ad" city.xAlisfield.adl

if [ "$failures" -eq 0 ]; then echo "completion: all cases passed"; else exit 1; fi
