# Run by cpack on the .deb it made. The generator gives each member of the
# package's ar archive the mode its temporary file had under the builder's
# umask: write the usual 0644 into every member's header instead.
# ar's layout: "!<arch>\n", then per member a 60-byte header (mode as octal
# text at offset 40, 8 bytes; size at 48, 10 bytes) and the data, padded to
# an even length.
find_program(DD dd REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE ${deb} length)
    set(offset 8)
    while(offset LESS length)
        math(EXPR size_at "${offset} + 48")
        file(READ ${deb} size OFFSET ${size_at} LIMIT 10)
        string(STRIP "${size}" size)
        math(EXPR mode_at "${offset} + 40")
        execute_process(COMMAND printf "%-8s" 100644
                        COMMAND ${DD} of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
