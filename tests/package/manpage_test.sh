#!/usr/bin/env bash
# A manual page renders without a warning and lists the options its program's
# --help lists, no more and no fewer:
#   manpage_test.sh PAGE PROGRAM
set -u
page=$1
program=$2
failures=0

warnings=$(groff -ww -z -man -t "$page" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff warns on $page: $warnings"; failures=$((failures + 1)); }

# The long options a text names: words of the form --name.
options() { grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u; }
# Wide lines and no hyphenation, so that no option is split.
in_page=$(groff -man -Tascii -rLL=300n -rHY=0 -P-cbou "$page" 2>/dev/null | options)
in_help=$("$program" --help | options)
if [ "$in_page" != "$in_help" ]; then
    echo "FAIL: the options of $page and of $program --help differ:"
    diff <(echo "$in_page") <(echo "$in_help")
    failures=$((failures + 1))
fi

if [ "$failures" -eq 0 ]; then echo "$(basename "$page"): renders and lists --help's options"; else exit 1; fi
