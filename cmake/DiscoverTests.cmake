# SPDX-License-Identifier: MIT
# gtest_discover_tests hands its PROPERTIES on as one flat list, so an ENVIRONMENT of two
# variables or more keeps only the first. This registers a test program's tests under a prefix
# and gives them their whole environment (and fixtures) once CTest has read them.
#   discover_tests_with_environment(PROGRAM PREFIX ENVIRONMENT VAR=VALUE... TIMEOUT SECONDS
#                                   [FIXTURES_REQUIRED F] [TEST_FILTER GTEST_FILTER])
function(discover_tests_with_environment program prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "FIXTURES_REQUIRED;TEST_FILTER;TIMEOUT" "ENVIRONMENT")
    if(NOT arg_TIMEOUT)
        message(FATAL_ERROR "discover_tests_with_environment: ${program} needs a TIMEOUT")
    endif()
    string(MAKE_C_IDENTIFIER "${program}_${prefix}tests" list)
    set(filter)
    if(arg_TEST_FILTER)
        set(filter TEST_FILTER "${arg_TEST_FILTER}")
    endif()
    gtest_discover_tests(${program} TEST_PREFIX "${prefix}" TEST_LIST ${list} ${filter})
    set(properties "ENVIRONMENT [==[${arg_ENVIRONMENT}]==] TIMEOUT ${arg_TIMEOUT}")
    if(arg_FIXTURES_REQUIRED)
        string(APPEND properties " FIXTURES_REQUIRED ${arg_FIXTURES_REQUIRED}")
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${list}_properties.cmake)
    file(WRITE ${script} "if(${list})\n  set_tests_properties(\${${list}} PROPERTIES ${properties})\nendif()\n")
    # Read after the file that gtest_discover_tests added, which defines the list.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
