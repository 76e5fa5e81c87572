#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the repository names its licence in its first lines, so that a file
# copied out of the tree still says under which terms it may be used.
# Usage: licence_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=$(git ls-files '*.cpp' '*.h' '*.sh' '*.sh.in' '*.cmake' '*.nsi' '*.rc.in' '*.py' '*.js' \
    '*.html.in' 'CMakeLists.txt' \
    '*/CMakeLists.txt' Makefile .ci/run | while read -r file; do
    head -n 3 "$file" | grep -qF "$tag" || echo "$file"
done)
if [ -n "$missing" ]; then
    echo "files without the line \"$tag\" in their first three lines:"
    echo "$missing"
    exit 1
fi
echo "licence lines: passed"
