# SPDX-License-Identifier: MIT
# The windows must look right with the fonts a desktop happens to have, not only with those of
# the machine that runs the tests: the tests that draw a window run once more with Liberation 2
# among the system's fonts, and once more with the Liberation fonts alone (no DejaVu, no symbol
# fonts). Each set is a private font configuration made by scripts/font-sets.sh, which fetches
# fonts-liberation2 from the package archive where the system lacks it; the system's fonts stay
# untouched. The PROGRAM's tests are window tests (TIMEOUT_WINDOW).
#   add_font_set_tests(PROGRAM [PREFIX])
option(KROVOLISK_FONT_SETS
       "Run the window tests again under other font sets (may download fonts-liberation2)" ON)
set(font_sets_dir ${CMAKE_BINARY_DIR}/font-sets)

if(KROVOLISK_FONT_SETS)
    add_test(NAME font_sets_setup
             COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/font-sets.sh ${font_sets_dir})
    set_tests_properties(font_sets_setup PROPERTIES
        FIXTURES_SETUP font_sets TIMEOUT ${TIMEOUT_SETUP})
endif()

function(add_font_set_tests program)
    if(NOT KROVOLISK_FONT_SETS)
        return()
    endif()
    foreach(set liberation2 liberation-only)
        # The font test checks that the faces the program depends on are installed, which the
        # Liberation fonts alone are not, on purpose.
        set(filter "*")
        if(set STREQUAL "liberation-only")
            set(filter "*-Fonts.*")
        endif()
        discover_tests_with_environment(${program} "${set}.${ARGV1}"
            ENVIRONMENT QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=${font_sets_dir}/${set}/fonts.conf
            FIXTURES_REQUIRED font_sets TEST_FILTER "${filter}" TIMEOUT ${TIMEOUT_WINDOW})
    endforeach()
endfunction()
