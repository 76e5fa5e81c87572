#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Who may include whom: the chess model and the move rules know nothing of the window, and
# only files under a qt/ folder of src/ include Qt. Prints every include that breaks a rule.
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

[ $status -eq 0 ] && echo "layering: passed"
exit $status
