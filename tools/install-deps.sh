#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of tools/debian-packages.txt that are not yet installed.
# Runs apt-get only when something is missing; uses sudo when not root.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
list="${1:-$here/debian-packages.txt}"

missing=()
while read -r name; do
  name="${name%%#*}"
  name="$(echo "$name" | tr -d '[:space:]')"
  [ -z "$name" ] && continue
  status="$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || true)"
  [ "$status" = "installed" ] || missing+=("$name")
done < "$list"

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
