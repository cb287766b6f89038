# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# install_missing_packages [LIST]
install_missing_packages() {
    local list=${1:-packages.txt}
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: the equivalents of $list must be installed already." >&2
        return
    fi
    local missing
    missing=$(comm -23 <(sed -E '/^(#|$)/d' "$list" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
