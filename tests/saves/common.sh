# Shared by the scripts beside it, whose first argument is the driver. They work in a folder of their own.
set -euo pipefail
driver=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
cd "$folder"
ln -s "$here/../play/moves" moves

fail() {
    echo "$*" >&2
    exit 1
}

# query SQL: asks a copy of the folder "data", so that the game is the first to open what a kill has left.
query() {
    rm -rf copy
    cp -r --no-preserve=mode data copy
    sqlite3 copy/saves.db "$1"
}
