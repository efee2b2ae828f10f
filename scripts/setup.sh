# Shared by ./play and ./test, which source it from the project's root.

listed_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -d build ]; then
            echo "This is not Debian. Install this system's equivalents of these packages, if you have not yet:" >&2
            listed_packages | sed 's/^/    /' >&2
        fi
        return
    fi

    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(listed_packages | grep --invert-match --line-regexp --fixed-strings "$installed")
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the preset the first time, then builds the targets, or all of them.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
