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

# install_web_tools: the browser build's packages, and the browser-automation library of its tests from the npm
# registry, at the version that tests/web/package-lock.json names. Chromium is Debian's: nothing downloads a browser.
install_web_tools() {
    install_missing_packages packages-web.txt
    command -v npm >/dev/null || install_missing_packages <(echo npm)
    if [ ! -f tests/web/node_modules/.package-lock.json ] ||
        [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
