# Every test that needs what a package build has not carries the label that
# says so, and debian/rules leaves those labels out; so a new test that
# starts an X server cannot slip into a package build because of its name.
#   cmake -DCTEST=ctest -DBUILD_DIR=build -DSOURCE_DIR=. -P labels.cmake
# What a test runs is read from ctest itself (--show-only=json-v1): its
# command, the scripts named in it, and the scripts those name in turn
# (tests/support/xvfb.sh sourced by a smoke test). Each label below is
# wanted by the text that shows its need:
#   display     a private X server or Wayland compositor is started
#   service     an SSH server is started
#   mounts      a file system is mounted (by root); such a script must also
#               honour LOTOSUITE_TESTS_NO_MOUNTS=1, which debian/rules sets
#               (the test then takes the path of an ordinary user)
#   package     the Debian packages are built
#   slow-build  the suite is configured and built again (another compiler,
#               the sanitizers)
cmake_minimum_required(VERSION 3.25)

set(labels display service mounts package slow-build)
set(need_display "Xvfb|xvfb\\.sh|weston")
set(need_service "sshd")
set(need_mounts "(^|[^A-Za-z_])u?mount[ \t]")
set(need_package "dpkg-buildpackage")
set(need_slow-build "cmake --build")
# Not needed by a package build at all (debian/rules), or taken away by it.
set(packageBuildLeavesOut display service package slow-build)
set(noMounts "LOTOSUITE_TESTS_NO_MOUNTS")

foreach(variable CTEST BUILD_DIR SOURCE_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "usage: cmake -DCTEST=ctest -DBUILD_DIR=DIR -DSOURCE_DIR=DIR -P labels.cmake")
    endif()
endforeach()

# Listed from a folder of its own that includes the build's tests: even a
# listing writes Testing/Temporary/LastTest.log where ctest runs, and the
# suite's log of the run this test is part of must stay whole.
set(listing ${BUILD_DIR}/tests/checks/listing)
file(MAKE_DIRECTORY ${listing})
file(WRITE ${listing}/CTestTestfile.cmake "subdirs(\"${BUILD_DIR}\")\n")
execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${listing}
                OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed in ${BUILD_DIR}")
endif()

# scripts_of(out TEXT DIR): the scripts TEXT names (paths ending in .sh,
# absolute, or relative to DIR or to the source tree), and those they
# source or run in turn.
function(scripts_of out text dir)
    set(found)
    set(queue)
    string(REGEX MATCHALL "[A-Za-z0-9_./-]*[A-Za-z0-9_-]\\.sh" names "${text}")
    foreach(name IN LISTS names)
        list(APPEND queue "${dir}|${name}")
    endforeach()
    while(queue)
        list(POP_FRONT queue entry)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 from)
        list(GET entry 1 name)
        string(REGEX REPLACE "^/+" "" relative "${name}")
        set(script)
        foreach(candidate "${name}" "${from}/${relative}" "${SOURCE_DIR}/${relative}")
            if(IS_ABSOLUTE "${candidate}" AND EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
                file(REAL_PATH "${candidate}" script)
                break()
            endif()
        endforeach()
        if(NOT script OR script IN_LIST found)
            continue()
        endif()
        list(APPEND found "${script}")
        file(READ "${script}" body)
        get_filename_component(scriptDir "${script}" DIRECTORY)
        # Only what the script sources or runs, not every script it names
        # (a hint to run scripts/install-deps.sh starts nothing).
        string(REGEX MATCHALL "(^|\n|[;&|(])[ \t]*(\\.|source|bash|exec)[ \t]+[^\n]*\\.sh" runs "${body}")
        string(REGEX MATCHALL "[A-Za-z0-9_./-]*[A-Za-z0-9_-]\\.sh" names "${runs}")
        foreach(name IN LISTS names)
            list(APPEND queue "${scriptDir}|${name}")
        endforeach()
    endwhile()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(problems)
set(labelled)
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON test GET "${json}" tests ${index}) # parsed once, not once per field
    string(JSON name GET "${test}" name)
    string(JSON command ERROR_VARIABLE noCommand GET "${test}" command)
    if(noCommand)
        continue() # a test whose executable was not built: ctest itself fails it
    endif()
    string(JSON arguments LENGTH "${test}" command)
    math(EXPR lastArgument "${arguments} - 1")
    set(text)
    foreach(argument RANGE ${lastArgument})
        string(JSON word GET "${test}" command ${argument})
        string(APPEND text "${word}\n")
    endforeach()
    set(testLabels)
    string(JSON properties LENGTH "${test}" properties)
    if(properties GREATER 0)
        math(EXPR lastProperty "${properties} - 1")
        foreach(property RANGE ${lastProperty})
            string(JSON propertyName GET "${test}" properties ${property} name)
            if(propertyName STREQUAL "LABELS")
                string(JSON values LENGTH "${test}" properties ${property} value)
                math(EXPR lastValue "${values} - 1")
                foreach(value RANGE ${lastValue})
                    string(JSON label GET "${test}" properties ${property} value ${value})
                    list(APPEND testLabels ${label})
                endforeach()
            endif()
        endforeach()
    endif()
    scripts_of(scripts "${text}" "${BUILD_DIR}")
    foreach(script IN LISTS scripts)
        file(READ "${script}" body)
        string(APPEND text "${body}\n")
    endforeach()
    foreach(label IN LISTS labels)
        if(text MATCHES "${need_${label}}" AND NOT label IN_LIST testLabels)
            list(APPEND problems "${name} lacks the label ${label} (it runs ${CMAKE_MATCH_0}; scripts: ${scripts})")
        endif()
    endforeach()
    if("mounts" IN_LIST testLabels AND NOT text MATCHES "${noMounts}")
        list(APPEND problems "${name} mounts but does not read ${noMounts}")
    endif()
    foreach(label IN LISTS testLabels)
        list(APPEND labelled "${label}:${name}")
    endforeach()
endforeach()

# debian/rules: ctest -LE over the labels a package build leaves out, and
# the variable that keeps the rest from mounting (a tree without debian/,
# as some export it, has no package build to check).
if(EXISTS "${SOURCE_DIR}/debian/rules")
    file(READ "${SOURCE_DIR}/debian/rules" rules)
    string(REPLACE "\\\n" " " rules "${rules}") # continued lines as one
    if(NOT rules MATCHES "\nnot_at_build_time = \\^\\(([a-z|-]+)\\)\\$\\$\n")
        list(APPEND problems "debian/rules: no line not_at_build_time = ^(LABEL|...)$$")
    else()
        string(REPLACE "|" ";" excluded "${CMAKE_MATCH_1}")
        foreach(label IN LISTS packageBuildLeavesOut)
            if(NOT label IN_LIST excluded)
                list(APPEND problems "debian/rules: the package build does not leave out the label ${label}")
            endif()
        endforeach()
    endif()
    if(NOT rules MATCHES "ctest [^\n]*-LE '\\$\\(not_at_build_time\\)'")
        list(APPEND problems "debian/rules: ctest is not run with -LE '$(not_at_build_time)'")
    endif()
    if(NOT rules MATCHES "${noMounts}=1[^\n]*[ \t]ctest[ \t]")
        list(APPEND problems "debian/rules: ctest is not run with ${noMounts}=1")
    endif()
endif()

list(LENGTH labelled labelledCount)
message("${count} tests, ${labelledCount} labels: ${labelled}")
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Labels missing:\n  ${text}")
endif()
message("ok: every test that needs a display, a service, a mount, a package build or a build of its own says so")
