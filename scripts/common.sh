# Shared by ./run and ./test, which source it from the project's root.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

readonly build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev fonts-noto-cjk fonts-symbola
    libicu-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libpugixml-dev libzip-dev
    libsecret-1-dev libcli11-dev libbackward-cpp-dev libasio-dev
    libcairo2-dev libpango1.0-dev libjpeg-dev fonts-noto-color-emoji libmp3lame-dev libcpp-httplib-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Installs those of the named Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian; install the equivalents of: $*"
    local package missing=() elevate=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq &&
        "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# Builds a preset into build/PRESET; further arguments go to `cmake --build`.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null || fail "the $1 build could not be configured"
    cmake --build --preset "$@" || fail "the $1 build failed"
}
