// SPDX-License-Identifier: MIT
// main() of the test programs that convert numbers: as a Qt program does, they take the locale
// from the environment. Under EXPECT_DECIMAL_COMMA the locale must really be one that writes a
// decimal comma, or the run proves nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    if (std::getenv("EXPECT_DECIMAL_COMMA") != nullptr &&
        *std::localeconv()->decimal_point != ',') {
        std::fputs("the German locale did not take effect\n", stderr);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
