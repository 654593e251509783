# embed_icons(TARGET FILE...) compiles the given files into TARGET as
#   std::vector<std::span<const unsigned char>> embeddedIcons();
# so a program carries its icon without any file to find at run time.
function(embed_icons target)
    set(arrays "")
    set(spans "")
    set(index 0)
    foreach(file IN LISTS ARGN)
        file(READ ${file} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(APPEND arrays "const unsigned char icon${index}[] = {${bytes}};\n")
        string(APPEND spans "        std::span<const unsigned char>(icon${index}),\n")
        math(EXPR index "${index} + 1")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_icons.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Made by embed_icons from the program's PNG icons.
#include <span>
#include <vector>

namespace {
@arrays@} // namespace

std::vector<std::span<const unsigned char>> embeddedIcons() {
    return {
@spans@    };
}
" @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
