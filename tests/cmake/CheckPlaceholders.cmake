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

foreach(file IN LISTS FILES)
    if(NOT EXISTS ${file})
        message(SEND_ERROR "no ${file}")
        continue()
    endif()
    file(READ ${file} text)
    dotquad_require_no_placeholder("${text}" ${file})
endforeach()
