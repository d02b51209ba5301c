#!/usr/bin/env bash
# Puts in place what building and testing need: Debian packages (installed when
# run as root, otherwise named in one sentence) and the npm dev tools from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(nodejs npm cmake make g++ googletest libgtest-dev chromium poppler-utils g++-mingw-w64-x86-64 wine wine64)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node may come from elsewhere than Debian; what matters is that it runs.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
  read -ra missing <<<"${missing[*]}"
fi

if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q "${missing[@]}" >/dev/null
  else
    echo "setup: please install these Debian packages first (sudo apt-get install ${missing[*]})." >&2
    exit 1
  fi
fi

# npm ci when the tools are missing or older than the lock file.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "setup: npm ci"
  npm ci --no-audit --no-fund --loglevel=error
fi
