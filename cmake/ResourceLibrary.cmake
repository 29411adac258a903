# SPDX-License-Identifier: MIT
# A library that is nothing but Qt resources (pictures, icons), compiled in and found under ":/".
#   add_resource_library(NAME RESOURCE_NAME PREFIX ... BASE ... FILES ...)
# The arguments after NAME are qt_add_resources'. A static library needs a source of its own,
# and one that held only the resources would lose them at link time, since nothing calls them by
# name; so an object library compiles them, and every program that links NAME, directly or
# through another library, links those objects.
function(add_resource_library name)
    add_library(${name}_objects OBJECT)
    target_link_libraries(${name}_objects PRIVATE Qt6::Core)
    qt_add_resources(${name}_objects ${ARGN})
    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE Qt6::Core)
endfunction()
