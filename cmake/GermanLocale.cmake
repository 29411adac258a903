# SPDX-License-Identifier: MIT
# Runs a test program once more under a German locale, where the C library writes "0,5" and
# reads "0.5" as 0: number conversions must not care. The program's main must take its locale
# from the environment and fail when it did not take effect (platform_locale_test_main does).
#   add_german_locale_test(NAME PROGRAM)
# Without localedef no German locale can be built, and the test is not added.
find_program(LOCALEDEF localedef)

function(add_german_locale_test name program)
    if(NOT LOCALEDEF)
        return()
    endif()
    set(dir ${CMAKE_BINARY_DIR}/loc)
    get_property(defined GLOBAL PROPERTY german_locale_setup_defined)
    if(NOT defined)
        set_property(GLOBAL PROPERTY german_locale_setup_defined TRUE)
        # localedef exits non-zero for mere warnings; the compiled locale is what counts.
        add_test(NAME german_locale_setup COMMAND sh -c
            "mkdir -p '${dir}/de_DE.UTF-8' && ('${LOCALEDEF}' -i de_DE -f UTF-8 '${dir}/de_DE.UTF-8' || true) && test -f '${dir}/de_DE.UTF-8/LC_NUMERIC'")
        set_tests_properties(german_locale_setup PROPERTIES FIXTURES_SETUP german_locale
                             TIMEOUT ${TIMEOUT_SETUP})
    endif()
    add_test(NAME ${name} COMMAND ${program})
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED german_locale
        ENVIRONMENT "LOCPATH=${dir};LC_ALL=de_DE.UTF-8;EXPECT_DECIMAL_COMMA=1"
        TIMEOUT ${TIMEOUT_QUICK})
endfunction()
