# Read by cpack before it packs: every time in a package is
# SOURCE_DATE_EPOCH when it is set, and the release date otherwise, so that
# two builds of one release give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DOTQUAD_RELEASE_EPOCH})
endif()
