#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Who may include whom: the chess model and the move rules know nothing of the window, and
# only files under a qt/ folder of src/ include Qt. Besides, pieces, colours, modes and click
# steps are types: their words and letters stand only in the one table that converts them
# (src/chess/model/notation.cpp), and nothing compares with such a literal. Prints every line
# that breaks a rule.
# Usage: layering_test.sh SOURCE_DIR
set -u
src=$1/src
status=0

upward=$(grep -rnE '#include "chess/window/' "$src/chess/model" "$src/chess/rules")
if [ -n "$upward" ]; then
    echo "the model and the rules include the window layer:"
    echo "$upward"
    status=1
fi

qt=$(grep -rnE '#include <(Q[A-Za-z]+|qt[A-Za-z]*)(\.h)?>' "$src" --include='*.h' --include='*.cpp' |
    grep -v '/qt/')
if [ -n "$qt" ]; then
    echo "Qt included outside a qt/ folder:"
    echo "$qt"
    status=1
fi

# A piece, colour, mode or click-step word as a whole string, or a colour letter, in code (not in
# a comment); and any comparison with one, the edge table included.
word='"(king|queen|rook|knight|bishop|pawn|white|black|setup|moves|castling|begin|position|piece|field|done|kingside|queenside)"'
letter="'[wbkqrnp]'"
vocabulary=$(grep -rnE "$word|'[wb]'" "$src" --include='*.h' --include='*.cpp' |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' | grep -v '^[^:]*/src/chess/model/notation\.cpp:')
comparison=$(grep -rnE "(==|!=)[[:space:]]*($word|$letter)|($word|$letter)[[:space:]]*(==|!=)" "$src" \
    --include='*.h' --include='*.cpp')
if [ -n "$vocabulary$comparison" ]; then
    echo "a piece, colour, mode or click-step literal outside the table of notation.cpp:"
    printf '%s\n' "$vocabulary" "$comparison" | grep -v '^$' | sort -u
    status=1
fi

[ $status -eq 0 ] && echo "layering: passed"
exit $status
