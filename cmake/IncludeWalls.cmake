# The walls between the layers of a library or the rooms of a program, as
# tests: a one-line source including a header, compiled with a layer's
# include roots as its target hands them on (its own and those of the
# layers below it, with their libraries'). A header of a layer above or of a
# sibling must not be found; a header of the layer itself must compile, so
# that the first kind cannot pass for a wrong reason (roots missing, flags
# the compiler refuses).
#
#   include_wall_tests(PREFIX wheels_layer TARGET_PREFIX wheels_ [FLAGS ...]
#                      ROWS "LAYER HEADER sees|blind" ...)
#
# LAYER names the target (TARGET_PREFIX, then LAYER with "_" for "/");
# HEADER is included as "HEADER" when it ends in .h, else as <HEADER> (a
# library's, such as Qt's <QWidget>). A test is named PREFIX_LAYER_sees_NAME
# or PREFIX_LAYER_blind_to_NAME, NAME the header without its first folder.
function(include_wall_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX;TARGET_PREFIX" "FLAGS;ROWS")
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    foreach(row IN LISTS arg_ROWS)
        string(REGEX MATCHALL "[^ ]+" fields "${row}")
        list(GET fields 0 layer)
        list(GET fields 1 header)
        list(GET fields 2 expected)
        string(REPLACE "/" "_" layer "${layer}")
        string(REGEX REPLACE "^[^/]+/(.*)\\.h$" "\\1" shortName "${header}")
        string(REPLACE "/" "_" shortName "${shortName}")
        set(name ${arg_PREFIX}_${layer}_${expected}_${shortName})
        string(REPLACE "_blind_" "_blind_to_" name "${name}")
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${arg_PREFIX}/${name}.cpp)
        if(header MATCHES "\\.h$")
            file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        else()
            file(CONFIGURE OUTPUT ${source} CONTENT "#include <${header}>\n")
        endif()
        add_test(NAME ${name}
                 COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} ${arg_FLAGS} -fsyntax-only
                         "-I$<JOIN:$<TARGET_PROPERTY:${arg_TARGET_PREFIX}${layer},INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                         ${source}
                 COMMAND_EXPAND_LISTS)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "LC_ALL=C" TIMEOUT 60)
        if(expected STREQUAL "blind")
            # Failing for another reason (a syntax error, a missing standard
            # header) does not count: the header itself must be what is missing.
            string(REPLACE "." "\\." pattern "${header}")
            set_tests_properties(${name} PROPERTIES
                PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file or directory|file not found)")
        endif()
    endforeach()
endfunction()
