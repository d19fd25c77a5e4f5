# Sourced by the set-up scripts: who the work is done for, and how to do
# it as them. Run as root through sudo, everything but the installation of
# Debian packages is done as the user who called sudo, so the build folder
# and everything else the scripts make belong to that user.
#   invoker            that user's login, or empty: the one running the script
#   as_invoker CMD...  runs CMD as that user, with their own home and their
#                      session's runtime folder
#   as_root CMD...     runs CMD (a package installation) as root: directly,
#                      or through sudo when the script runs as an ordinary user

invoker=""
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    invoker=$SUDO_USER
fi

as_invoker() {
    if [ -z "$invoker" ]; then
        "$@"
        return
    fi
    # runuser sets HOME, USER and LOGNAME for the user; sudo has already
    # dropped the caller's XDG_* settings but keeps DISPLAY and XAUTHORITY.
    runtime=/run/user/$(id -u "$invoker")
    if [ -d "$runtime" ]; then
        runuser -u "$invoker" -- env XDG_RUNTIME_DIR="$runtime" "$@"
    else
        runuser -u "$invoker" -- "$@"
    fi
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        echo "$(basename "$0"): installing Debian packages needs root; asking sudo" >&2
        sudo "$@"
    else
        echo "setup: this needs root, and sudo is not installed: $*" >&2
        return 1
    fi
}
