# shellcheck shell=bash
# Sourced by the release and its checks: the machine's Debian mirror, the
# root tarballs that sbuild, autopkgtest and piuparts start from, and the
# release's files.

# apt_source_uri ARCHIVE: the first URI of ARCHIVE (debian,
# debian-security) in the machine's apt sources, or nothing.
apt_source_uri() {
    grep -rhE '^[[:space:]]*(URIs:|deb )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
        grep -oE "https?://[^ ]*/$1/?( |\$)" | head -n 1 | tr -d ' ' || true
}

debian_mirror() { apt_source_uri debian; }

# apt_valid_until_option: mmdebstrap's --aptopt for this machine's
# Acquire::Check-Valid-Until, when its apt sets one, or nothing. The
# mirror is a fixed copy whose Release files expire: a root whose apt does
# not say what the machine's says stops at its first apt-get update.
# mmdebstrap writes the option into the root too, so every copy of it
# (sbuild's, autopkgtest's, piuparts', a fresh root's) keeps it.
apt_valid_until_option() {
    local value
    value=$(apt-config dump | sed -n 's/^Acquire::Check-Valid-Until "\(.*\)";$/\1/p')
    [ -z "$value" ] || echo "--aptopt=Acquire::Check-Valid-Until \"$value\""
}

# make_root_tarball SUITE FILE [VARIANT]: SUITE's buildd root (or
# mmdebstrap's VARIANT) from the mirror, as a tarball; FILE appears only
# once it is whole. Every root the project uses is made here.
#
# Each copy of the root is thrown away after one build or test, so dpkg
# there does not sync every file it unpacks (force-unsafe-io, kept in the
# root's dpkg.cfg.d, as piuparts and autopkgtest's own testbed setup run
# it), and man-db, which the build and its tests depend on, does not
# rebuild its index after each install (sbuild sets this in its sessions;
# autopkgtest and CI's fresh root do not): nothing here searches the man
# pages by keyword. Either only makes the root quicker to install into.
make_root_tarball() {
    local mirror valid_until
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || { echo "no Debian mirror in the apt sources" >&2; return 1; }
    valid_until=$(apt_valid_until_option)
    # Not --quiet, which hides mmdebstrap's errors too (an expired Release
    # file among them).
    # Descriptors 3 to 9 are closed for it: Debian 13's mmdebstrap hands apt
    # a hook "cat >&FD", FD its first free descriptor, which dash refuses
    # above 9 ("Bad fd number"), as when a CI runner's shell left them open.
    # shellcheck disable=SC2016 # the hook's $1 is the root, mmdebstrap's to fill
    mmdebstrap --variant="${3:-buildd}" --format=tar --dpkgopt=force-unsafe-io \
        ${valid_until:+"$valid_until"} \
        --customize-hook='echo "man-db man-db/auto-update boolean false" | chroot "$1" debconf-set-selections' \
        "$1" "$2.tmp" "$mirror" 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- && mv "$2.tmp" "$2"
}

# unpack_root TARBALL DIR: a fresh copy of a root, for a tool that takes a
# folder (piuparts' --existing-chroot; its --basetgz takes only gzip) and
# for CI's fresh roots.
unpack_root() {
    tar -C "$2" -xf "$1"
}

# root_tarball SUITE: prints ~/.cache/sbuild/SUITE-amd64.tar, after making
# it if it is missing (one maker at a time; never deleted). The lock is not
# beside it: sbuild takes any file there whose name starts so.
root_tarball() {
    local tarball=$HOME/.cache/sbuild/$1-amd64.tar
    if [ ! -e "$tarball" ]; then
        mkdir -p "${tarball%/*}"
        (
            flock 9
            [ -e "$tarball" ] || make_root_tarball "$1" "$tarball"
        ) 9>/tmp/sbuild-tar.lock >&2 || return 1
    fi
    echo "$tarball"
}

# release_sbuild TARBALL BUILD_DIR: sets the array sbuild to sbuild's
# command line as every build of the release runs it: unshare mode, a fresh
# copy of TARBALL's root, the architecture's package only (no
# Architecture: all one is built), none of sbuild's own checks after the
# build (each has a stage of its own), and the package, the .changes and
# the log (dotquad_VERSION_ARCH.build) written into BUILD_DIR. The caller
# adds what its build asks besides (--dist, --host, --profiles, the .dsc).
# The one place sbuild's options are written.
release_sbuild() {
    # shellcheck disable=SC2034 # the caller's to run
    sbuild=(sbuild --chroot-mode=unshare "--chroot=$1" --arch-any --no-arch-all --no-run-lintian
        --no-run-piuparts --no-run-autopkgtest "--build-dir=$2")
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
    # shellcheck disable=SC2034 # the caller's, as said above
    dsc=${dscs[0]} deb=${debs[0]}
}

# chroot_option SYNOPSIS "$@": a script's arguments, [--chroot TARBALL]
# then the words of SYNOPSIS (OUT, or OUT SUITE), into tarball (made
# absolute; empty without --chroot) and args (the rest); exits with the
# script's usage otherwise. The one parser of --chroot, by getopt. A
# SYNOPSIS may start with options of its own, "[--NAME VALUE]...", whose
# values, in order, go to the array option_NAME, and may end with
# "[ARG...]", any words more.
chroot_option() {
    local synopsis=$1 longopts=chroot: required=0 more=false word parsed
    local -a words
    shift
    read -r -a words <<<"$synopsis"
    for word in "${words[@]}"; do
        case $word in
        '[--'*)
            longopts+=,${word#'[--'}:
            eval "option_${word#'[--'}=()"
            ;;
        '['*) more=true ;;
        *']'*) ;; # an option's value
        *) required=$((required + 1)) ;;
        esac
    done
    # "+": the options end at the first word, so a command's own options
    # are words too.
    parsed=$(getopt --name "$0" --options + --longoptions "$longopts" -- "$@") ||
        { echo "usage: $0 [--chroot TARBALL] $synopsis" >&2; exit 2; }
    eval set -- "$parsed"
    tarball=""
    while [ "$1" != -- ]; do
        if [ "$1" = --chroot ]; then
            tarball=$(realpath -e -- "$2") || { echo "$0: no root tarball $2" >&2; exit 2; }
        else
            eval "option_${1#--}+=(\"\$2\")"
        fi
        shift 2
    done
    shift
    [ $# -eq $required ] || { $more && [ $# -gt $required ]; } ||
        { echo "usage: $0 [--chroot TARBALL] $synopsis" >&2; exit 2; }
    args=("$@")
}

# release_root_args "$@": a check's arguments, [--chroot TARBALL] OUT
# SUITE, into tarball, out (made absolute) and suite, with OUT's dsc and
# deb; the tarball is SUITE's own when none is named.
release_root_args() {
    chroot_option 'OUT SUITE' "$@"
    out=$(cd "${args[0]}" && pwd) suite=${args[1]}
    release_files "$out"
    [ -n "$tarball" ] || tarball=$(root_tarball "$suite")
}
