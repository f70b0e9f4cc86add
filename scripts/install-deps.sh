#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and the demo need.
# Quick when everything is already there; runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libcurl4-openssl-dev libproxy-dev libxml2-dev libjpeg62-turbo-dev libsodium-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-crosextra-carlito fonts-dejavu-core qt6-translations-l10n
  xvfb xauth openbox trayer xdotool x11-utils imagemagick curl ca-certificates
  dbus-x11 dpkg-dev file python3
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring libsecret-tools dbus-daemon libglib2.0-bin
  libglib2.0-dev gsettings-desktop-schemas dconf-service dconf-gsettings-backend
  python3-dbus python3-gi
  lintian appstream desktop-file-utils man-db
  at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
