# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) once the packages' files are laid
# out under CPACK_TEMPORARY_DIRECTORY and before they are archived.
#
# Programs are stripped as dh_strip strips them: symbols, and the .comment
# and .note sections that only say which compiler built them.
#
# With SOURCE_DATE_EPOCH set (packaging/build-package.sh sets it to the last
# commit's time) every file and folder gets that date, so that two builds of
# one commit give the same bytes; otherwise the dates are left as built.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_LOTOSUITE_STRIP}" --remove-section=.comment --remove-section=.note
                            "${program}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot strip ${program}")
    endif()
endforeach()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec
                            touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot date the files under ${CPACK_TEMPORARY_DIRECTORY}")
    endif()
endif()
