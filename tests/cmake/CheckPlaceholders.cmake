# No configured file that ships holds a placeholder left unexpanded: a
# whole one (@NAME@, a variable configure_file did not know) or one cut
# short (@NAME, which configure_file leaves as it is). The build's own
# variables are upper case, so an e-mail address passes.
#   -DFILES=a;b;...   or include() it for dotquad_require_no_placeholder
function(dotquad_require_no_placeholder text where)
    string(REGEX MATCHALL "@[A-Z_][A-Z0-9_]*@?|@[A-Za-z_][A-Za-z0-9_]*@" found "${text}")
    if(found)
        list(REMOVE_DUPLICATES found)
        message(SEND_ERROR "${where} holds unexpanded placeholders: ${found}")
    endif()
endfunction()

# Included, it checks nothing by itself; run, it checks the files it is
# given, and given none it has nothing to pass on.
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()
if(NOT FILES)
    message(FATAL_ERROR "no files to check")
endif()
list(LENGTH FILES count)
message(STATUS "${count} configured files: ${FILES}")
foreach(file IN LISTS FILES)
    if(NOT EXISTS ${file})
        message(SEND_ERROR "no ${file}")
        continue()
    endif()
    file(READ ${file} text)
    dotquad_require_no_placeholder("${text}" ${file})
endforeach()
