#!/usr/bin/env bash
# Installs what building, playing and testing Tumblor need on Debian 12, if anything is missing.
set -euo pipefail

packages=(
  cmake g++ pkg-config make
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev
  libinih-dev
  libebur128-dev libfftw3-dev libsndfile1-dev
  libgtest-dev
  xvfb xauth xdotool imagemagick x11-apps libsm-dev
  dbus at-spi2-core python3-pyatspi
  weston libweston-10-dev qt6-wayland xkb-data
  desktop-file-utils appstream
  python3 dpkg-dev file strace
  clang libclang-rt-14-dev clang-format clang-tidy
  emscripten chromium flac
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Node.js for emscripten and the web tests (a Node.js of the system's own is used where there is
# one), and the web tests' driver of headless Chromium: npm's puppeteer-core, which brings no
# browser of its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
fi
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix tests/web --no-audit --no-fund --silent
fi
