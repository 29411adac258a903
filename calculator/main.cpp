// SPDX-License-Identifier: MIT
#include "calculator/program.h"
#include "calculator/window.h"
#include "platform/view/run_program.h"

int main(int argc, char* argv[]) {
    return platform::RunProgram<calculator::Program, calculator::Window>(argc, argv,
                                                                         calculator::kIdentity);
}
