#!/usr/bin/env bash
# Installs, from Debian's packages, what the build and the tests need.
# Packages already present are skipped; a failed install stops with an error.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin
  # Qt's media backend builds its players of these GStreamer elements and
  # decoders (mp3, wav); Debian's Qt Multimedia package does not pull them in.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-declarative-dev
  fonts-liberation2
  libzip-dev libcurl4-openssl-dev libfmt-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  # pdftotext, which the manual's test reads the built PDF with.
  poppler-utils
  # The virtual X server, window manager and frame font that the window
  # test of what a frame shows of a box runs under.
  xvfb openbox fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq; then
  echo "setup: apt-get update failed" >&2
  exit 1
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup: installing ${missing[*]} failed" >&2
  exit 1
fi
