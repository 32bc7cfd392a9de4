# Run by cpack on its staging tree before it packs. The tree's directories
# are made under the umask of whoever builds, and the package keeps their
# modes: give them the usual 0755. Files have theirs from install().
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(entry IN LISTS entries ITEMS ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
    if(IS_DIRECTORY ${entry})
        file(CHMOD ${entry} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
