# Sourced by the package checks: the machine's Debian mirror, the root
# tarball of a suite (the one sbuild starts from, shared with it), and the
# release's files.

# The first Debian mirror in the machine's apt sources, or nothing.
debian_mirror() {
    grep -rhE '^[[:space:]]*(URIs:|deb )' /etc/apt/sources.list /etc/apt/sources.list.d/ \
        2>/dev/null | grep -oE 'https?://[^ ]*/debian/?( |$)' | head -n 1 | tr -d ' ' || true
}

# root_tarball SUITE: prints ~/.cache/sbuild/SUITE-amd64.tar, after making
# it from the mirror if it is missing (one maker at a time; never deleted).
root_tarball() {
    local suite=$1 tarball=$HOME/.cache/sbuild/$1-amd64.tar mirror
    if [ ! -e "$tarball" ]; then
        mirror=$(debian_mirror)
        [ -n "$mirror" ] || { echo "no Debian mirror in the apt sources" >&2; return 1; }
        mkdir -p "${tarball%/*}"
        flock /tmp/sbuild-tar.lock sh -c 'test -e "$1" ||
            { mmdebstrap --quiet --variant=buildd --format=tar "$2" "$1.tmp" "$3" &&
              mv "$1.tmp" "$1"; }' sh "$tarball" "$suite" "$mirror" >&2 || return 1
    fi
    echo "$tarball"
}

# release_files OUT: sets dsc and deb to OUT's source package and amd64
# package, or fails saying what is missing.
release_files() {
    local out=$1
    shopt -s nullglob
    local dscs=("$out"/dotquad_*.dsc) debs=("$out"/dotquad_*_amd64.deb)
    shopt -u nullglob
    [ ${#dscs[@]} -eq 1 ] || { echo "want one dotquad_*.dsc in $out, found ${#dscs[@]}" >&2; return 1; }
    [ ${#debs[@]} -eq 1 ] || { echo "want one dotquad_*_amd64.deb in $out, found ${#debs[@]}" >&2; return 1; }
    dsc=${dscs[0]} deb=${debs[0]}
}
