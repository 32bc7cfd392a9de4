# shellcheck shell=bash
# shellcheck disable=SC2034 # the facts are read by the scripts that source this
# Sourced by the release's scripts: what they know of the release, each
# fact from its one source. The changelog's facts are read here, by
# dpkg-parsechangelog, the release's own reader; the checks read them
# apart from it (tests/cmake/ReleaseFacts.cmake), and the build apart from
# both (cmake/DotquadRelease.cmake), so that one derivation's fault shows
# against the others (scripts.version_forms holds this one to the forms of
# Debian version).

# The architectures the release is built for: amd64 natively, with its
# test suite, the others cross-built. `bash scripts/release-facts.sh
# --arches` prints them, a line each, for the checks that register a test
# for each.
release_arches=(amd64 arm64 armhf i386 s390x)
# The suite of the clean root the release's packages are built in, the
# oldest the project supports, so that they install on every one
# (README.md says so, held by docs.tables_match_their_sources).
release_root_suite=bookworm

# release_facts CHANGELOG: one reading of CHANGELOG's newest entry, into
# release_version (the whole Debian version), release_file_version
# (without its epoch, as file names carry it), release_upstream,
# release_epoch (the entry's time, in seconds), release_suite (its
# distribution) and release_binary_only ("yes" for a binNMU, or empty).
release_facts() {
    local entry line
    # One run of the parser (each costs a Perl start): the entry's fields,
    # one a line, and only Changes goes on to lines that start with a space.
    entry=$(LC_ALL=C dpkg-parsechangelog -l "$1") || { echo "dpkg-parsechangelog cannot read $1" >&2; return 1; }
    release_version="" release_epoch="" release_suite="" release_binary_only=""
    while IFS= read -r line; do
        case $line in
        'Version: '*) release_version=${line#*: } ;;
        'Timestamp: '*) release_epoch=${line#*: } ;;
        'Distribution: '*) release_suite=${line#*: } ;;
        'Binary-Only: '*) release_binary_only=${line#*: } ;;
        esac
    done <<<"$entry"
    if [ -z "$release_version" ] || [ -z "$release_epoch" ] || [ -z "$release_suite" ]; then
        echo "dpkg-parsechangelog gives no Version, Timestamp or Distribution for $1" >&2
        return 1
    fi
    # deb-version(7): [epoch:]upstream[-revision]. A native version has no
    # revision, and carries the NMU, stable, backport and binNMU suffixes
    # that would otherwise be in it.
    release_file_version=${release_version#*:}
    if [[ $release_file_version == *-* ]]; then
        release_upstream=${release_file_version%-*}
    else
        release_upstream=$(sed -E 's/(\+b[0-9]+|\+nmu[0-9]+|\+deb[0-9]+u[0-9]+|~bpo[0-9]+\+[0-9]+)+$//' \
            <<<"$release_file_version")
    fi
    [ -n "${release_upstream:-}" ] || { echo "no upstream version read from $1" >&2; return 1; }
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    if [ "${1:-}" != --arches ] || [ $# -ne 1 ]; then
        echo "usage: $0 --arches" >&2
        exit 2
    fi
    printf '%s\n' "${release_arches[@]}"
fi
