# Shared by the scripts beside it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs sudo, which may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # Configured anew when the presets have changed since the folder was.
    if [[ ! -f $root/build/$preset/build.ninja || $root/CMakePresets.json -nt $root/build/$preset/CMakeCache.txt ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING
        # CMake leaves an unchanged cache as it was.
        touch "$root/build/$preset/CMakeCache.txt"
    fi
    cmake --build "$root/build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
