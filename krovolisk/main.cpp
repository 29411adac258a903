// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"
#include "platform/view/run_program.h"

int main(int argc, char* argv[]) {
    return platform::RunProgram<krovolisk::Program>(argc, argv, krovolisk::kIdentity);
}
