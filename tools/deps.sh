#!/usr/bin/env bash
# Installs what building, running and testing KV Free Augurix needs on Debian 12.
# Run as root (or through sudo).
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  # build: the window manager hints Qt cannot express (platform/linux-widgets/QtWindowSystem)
  libxcb1-dev
  # translations: lupdate and lrelease with their CMake package (qt_add_translations), and
  # Qt's own catalogues (qtbase_de.qm, ...) so its standard buttons follow the language
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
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
  # installed decks: deck.toml read by toml++; WebP and SVG card pictures through Qt's
  # image plugins (the package recommends the plugins)
  libtomlplusplus-dev qt6-image-formats-plugins libqt6svg6
  # the journal's export read back by real parsers: Markdown through cmark's syntax tree,
  # the clipboard's targets through xclip
  cmark xclip
)

export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi

# Another apt run (a second build on the same machine, or the system's own updates just
# after boot) may hold apt's locks for a while: wait for it rather than fail. apt-get waits
# for dpkg's lock by itself when asked to, but not for the package lists' lock.
apt_get() {
  local log try
  log=$(mktemp)
  for try in $(seq 60); do
    if apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 | tee "$log"; then
      rm -f "$log"
      return 0
    fi
    if ! grep -q 'Could not get lock' "$log"; then
      rm -f "$log"
      return 1
    fi
    echo "deps.sh: another apt run holds its lock; trying again in 10 s ($try of 60)" >&2
    sleep 10
  done
  rm -f "$log"
  return 1
}

apt_get update -q
apt_get install -y -q --no-install-recommends "${packages[@]}"
