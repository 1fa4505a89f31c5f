#!/usr/bin/env bash
# Installs what building, running and testing KV Free Augurix needs on Debian 12.
# Run as root (or through sudo).
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  # build: the window manager hints Qt cannot express (platform/linux-widgets/QtWindowSystem)
  libxcb1-dev
  # the formatting check
  clang-format
  # run: fonts, opening web pages, the Qt platform plugins
  fonts-dejavu-core xdg-utils qt6-qpa-plugins
  # end-to-end tests: a virtual X server, a window manager, a tray, input and window tools
  xvfb openbox trayer xdotool wmctrl x11-utils imagemagick faketime strace procps
  # end-to-end: the time zones the clock scenarios run in
  tzdata
  # end-to-end: the window as a screen reader reads it, on a session bus of its own
  dbus-daemon dbus-bin dbus-session-bus-common at-spi2-core python3-pyatspi
  # end-to-end on Wayland: a compositor, Qt's Wayland plugin, a private session bus and a
  # StatusNotifierItem host of our own
  weston qt6-wayland dbus-daemon python3-dbus python3-gi
  # the screenshots under a dark desktop palette (tools/screenshots.sh)
  qt6ct
  # packaging checks: the files, what a distribution's reviewer runs, the binaries' hardening
  desktop-file-utils appstream dpkg-dev file man-db lintian devscripts binutils
  # end-to-end: a stub notification service (Debian's python3) and an immutable folder
  python3 e2fsprogs
)

export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
apt-get update -q
apt-get install -y -q --no-install-recommends "${packages[@]}"
