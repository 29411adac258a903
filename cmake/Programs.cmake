# SPDX-License-Identifier: MIT
# The programs: each a folder named after its command, listed once in KROVOLISK_PROGRAMS (the
# top CMakeLists.txt). That list drives what is built and installed with its desktop files
# (cmake/DesktopProgram.cmake), the command-line test and the lints (tests/), and the render
# tool (tools/), which puts any program into its window. Each folder says how its program is
# made:
#   add_program(NAME [COMMAND command] LIBRARIES library... [WINDOW class HEADER header])
# NAME::Program (NAME/program.h, with NAME::kIdentity) is the program, made in a
# platform::ProgramWindow, or in WINDOW (declared in HEADER), which adds to one; LIBRARIES hold
# them. The executable NAME, named COMMAND where its command is named apart (as kIdentity names
# it), is built from NAME/main.cpp, which runs it the same way (platform/view/run_program.h).
function(add_program program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMAND;WINDOW;HEADER" "LIBRARIES")
    if(NOT arg_WINDOW)
        set(arg_WINDOW platform::ProgramWindow)
    endif()
    set(headers ${program}/program.h ${arg_HEADER})
    qt_add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${arg_LIBRARIES} platform_view)
    if(arg_COMMAND)
        set_target_properties(${program} PROPERTIES OUTPUT_NAME ${arg_COMMAND})
    endif()
    set_target_properties(${program} PROPERTIES
        PROGRAM_WINDOW "${arg_WINDOW}"
        PROGRAM_HEADERS "${headers}"
        PROGRAM_LIBRARIES "${arg_LIBRARIES}")
endfunction()

# The render tool's table of programs, written to `output`: each program of the list with what
# makes it in its window, in the list's order; and the libraries that hold them, in `libraries`.
function(write_program_table output libraries)
    set(includes "")
    set(names "")
    set(entries "")
    set(all "")
    foreach(program IN LISTS KROVOLISK_PROGRAMS)
        get_target_property(window ${program} PROGRAM_WINDOW)
        get_target_property(headers ${program} PROGRAM_HEADERS)
        get_target_property(held ${program} PROGRAM_LIBRARIES)
        foreach(header IN LISTS headers)
            string(APPEND includes "#include \"${header}\"\n")
        endforeach()
        string(APPEND names "\"${program}\", ")
        string(APPEND entries
               "    {\"${program}\", &StartProgram<${program}::Program, ${window}>, ${program}::kIdentity.command},\n")
        list(APPEND all ${held})
    endforeach()
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
// Written by cmake/Programs.cmake from the list of programs (CMakeLists.txt).
#include "tools/running.h"
@includes@
namespace render {

namespace {

constexpr std::string_view kNames[] = {@names@};

struct Entry {
    std::string_view name;
    std::unique_ptr<Running> (*start)(Frame frame);
    const char* command;
};

const Entry kEntries[] = {
@entries@};

}  // namespace

const std::span<const std::string_view> kPrograms = kNames;

std::unique_ptr<Running> Start(std::string_view program, Frame frame) {
    for (const Entry& entry : kEntries)
        if (entry.name == program)
            return entry.start(frame);
    return nullptr;
}

std::string_view Command(std::string_view program) {
    for (const Entry& entry : kEntries)
        if (entry.name == program)
            return entry.command;
    return {};
}

}  // namespace render
]])
    set(${libraries} ${all} PARENT_SCOPE)
endfunction()
