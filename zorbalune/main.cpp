// SPDX-License-Identifier: MIT
#include "platform/view/run_program.h"
#include "zorbalune/program.h"

int main(int argc, char* argv[]) {
    return platform::RunProgram<zorbalune::Program>(argc, argv, zorbalune::kIdentity);
}
