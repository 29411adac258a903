# SPDX-License-Identifier: MIT
# Every test has a time limit fitted to its kind, so that a test that hangs or runs away fails
# within a few minutes at most instead of after CTest's default of 25. A limit is several times
# what the slowest test of its kind takes on a two-core machine busy with other work; a build
# with the sanitizers, which runs every test several times slower, multiplies it. The limits,
# in seconds, for the TIMEOUT property:
#   TIMEOUT_QUICK   a test of the model, the logic or a service (each well under a second)
#   TIMEOUT_WINDOW  a test that builds real windows (a second or two at most)
#   TIMEOUT_SOAK    a soak or the differential test (seconds, by the number of its steps)
#   TIMEOUT_TOOL    a program of the system run on the tree or a build result: a lint, a
#                   validator, the programs started as a terminal or a desktop starts them
#   TIMEOUT_SETUP   a fixture that builds a locale or gathers font sets (may download a package)
# A test registered without a limit of its own gets TIMEOUT_TOOL (DART_TESTING_TIMEOUT, read by
# include(CTest)), and the suite checks that none is left without one
# (tests/time_limits_test.cpp).
if(KROVOLISK_SANITIZE)
    set(scale 6)
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(scale 2)
else()
    set(scale 1)
endif()
math(EXPR TIMEOUT_QUICK "15 * ${scale}")
math(EXPR TIMEOUT_WINDOW "30 * ${scale}")
math(EXPR TIMEOUT_SOAK "120 * ${scale}")
math(EXPR TIMEOUT_TOOL "60 * ${scale}")
math(EXPR TIMEOUT_SETUP "300 * ${scale}")
set(DART_TESTING_TIMEOUT ${TIMEOUT_TOOL})
unset(scale)
