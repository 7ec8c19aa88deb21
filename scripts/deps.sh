# Installs the Debian 12 packages VESK needs to build, run and test, when any is
# missing. Sourced by scripts/run and scripts/test.
vesk_install_deps() {
  local packages=(build-essential cmake clang-format qt6-base-dev libqt6sql6-sqlite fonts-dejavu-core libjpeg-dev libsqlite3-dev
    zlib1g-dev libarchive-dev liblzma-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libqrencode-dev
    poppler-utils zbar-tools desktop-file-utils appstream dpkg-dev pkg-config python3 sqlite3 libxcb1-dev
    xvfb lintian qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-vlgothic "$@")
  local missing=()
  for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vesk_build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
