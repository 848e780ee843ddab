# Shared by play.sh and test.sh: installs the Debian packages the game needs and
# builds it. Sourced, not run.

# Packages for building and running the game.
LIEGE_PACKAGES=(g++ cmake ninja-build pkg-config libcli11-dev nlohmann-json3-dev libstb-dev
                libsdl2-dev libsdl2-mixer-dev libimgui-dev libgl-dev libgl1-mesa-dri libegl-mesa0
                fonts-ebgaramond fonts-linuxlibertine fonts-dejavu-core)
# Packages for the tests, the fuzzers and the benchmarks.
LIEGE_TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth time
                     desktop-file-utils man-db)

# Installs whatever of the given packages is missing: with apt-get when run as
# root, otherwise by telling the one line to run.
liege_install() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

# Configures and builds one preset; extra arguments go to the configure step.
liege_build() {
  local preset=$1
  shift
  cmake --preset "$preset" "$@" > /dev/null
  cmake --build --preset "$preset"
}
