# shellcheck shell=bash
# shellcheck disable=SC2034 # the facts are read by the scripts that source this
# Sourced by the release's scripts: what they know of the release, each
# fact from its one source. The changelog's facts come from the checks'
# own reader, tests/cmake/ReleaseFacts.cmake, so that a script and the
# checks of what it made derive them (the upstream version above all) in
# one way; the build's reading, cmake/DotquadRelease.cmake, stays apart
# from both on purpose.

# The architectures the release is built for: amd64 natively, with its
# test suite, the others cross-built.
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
    local facts name value
    facts=$(LC_ALL=C cmake -DCHANGELOG="$1" \
        -P "$(dirname "${BASH_SOURCE[0]}")/../tests/cmake/ReleaseFacts.cmake") || return 1
    release_version="" release_file_version="" release_upstream="" release_epoch=""
    release_suite="" release_binary_only=""
    while IFS='=' read -r name value; do
        case $name in
        VERSION) release_version=$value ;;
        FILE_VERSION) release_file_version=$value ;;
        UPSTREAM) release_upstream=$value ;;
        EPOCH) release_epoch=$value ;;
        SUITE) release_suite=$value ;;
        BINARY_ONLY) release_binary_only=$value ;;
        esac
    done <<<"$facts"
    [ -n "${release_upstream:-}" ] || { echo "no upstream version read from $1" >&2; return 1; }
}
