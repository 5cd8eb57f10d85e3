#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the program folder, then
#   ./build.sh run   starts the main program on the sample data
#   ./build.sh test  runs every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config qt6-base-dev libgl-dev libsqlcipher-dev libssl-dev libxlsxwriter-dev
          zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core
          libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

case "${1:-run}" in
  run)
    exec "$build/percorsoApp/Orvisel" ;;
  test)
    cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)" ;;
  *)
    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
