#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues keep up with the English: no .ts file has an unfinished, obsolete or vanished
# entry, and running lupdate over the sources (into a scratch copy) would add none.
# Usage: catalogues_current_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate="$1"
source_dir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$source_dir"/translations/quorvane_*.ts; do
  name="$(basename "$ts")"
  if grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$ts"; then
    echo "FAIL: $name has entries that are unfinished, obsolete or vanished"
    status=1
  fi
  cp "$ts" "$scratch/$name"
  # The English catalogue holds only the plural forms.
  plurals=()
  [ "$name" = quorvane_en.ts ] && plurals=(-pluralonly)
  "$lupdate" -silent -locations none "${plurals[@]}" "$source_dir/src" -ts "$scratch/$name"
  if grep -n -B2 'type="\(unfinished\|obsolete\|vanished\)"' "$scratch/$name"; then
    echo "FAIL: $name lacks texts that the sources mark, or keeps texts they no longer have"
    status=1
  fi
done
exit $status
