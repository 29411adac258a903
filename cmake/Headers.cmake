# SPDX-License-Identifier: MIT
# Every header is included by its path from the top of the tree ("platform/model/form.h",
# "krovolisk/game.h"), and only where the library it belongs to is linked. Each library gets
# an include root of its own in the build tree, holding links to its own headers alone, at
# those paths; a header of a library a target does not link does not compile there, so the
# links between the libraries are the real graph of who uses what. PRIVATE headers are for the
# library's own sources.
#   target_headers(TARGET [PUBLIC|INTERFACE HEADER...] [PRIVATE HEADER...])
function(target_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;INTERFACE;PRIVATE")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "target_headers(${target}): say PUBLIC, INTERFACE or PRIVATE before "
                            "${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(scope PUBLIC INTERFACE PRIVATE)
        if(NOT arg_${scope})
            continue()
        endif()
        set(root ${PROJECT_BINARY_DIR}/include/${target})
        if(scope STREQUAL "PRIVATE")
            set(root ${PROJECT_BINARY_DIR}/include/${target}-private)
        endif()
        # Made afresh at each configure, so that a header taken off the list is gone from it.
        file(REMOVE_RECURSE ${root})
        foreach(header IN LISTS arg_${scope})
            cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       OUTPUT_VARIABLE source)
            if(NOT EXISTS ${source})
                message(FATAL_ERROR "target_headers(${target}): no header ${source}")
            endif()
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
                       OUTPUT_VARIABLE path)
            cmake_path(GET path PARENT_PATH folder)
            file(MAKE_DIRECTORY ${root}/${folder})
            file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
        endforeach()
        target_include_directories(${target} ${scope} ${root})
    endforeach()
endfunction()
