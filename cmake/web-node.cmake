# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build (Emscripten, with Qt for WebAssembly from tools/build-web-qt.sh): how its
# programs catch exceptions, and how its tests and build steps run here, under node, as the
# Windows build's run under Wine.

# The program reports a file it cannot read by an exception (common::FileLoadError), which its
# event guard catches: Emscripten's exception handling is on for every target.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Qt's targets link every program that uses Qt with catching switched off: switched on instead
# (call after find_package(Qt6)).
function(quorvane_catch_exceptions_with_qt)
    get_target_property(options Qt6::Platform INTERFACE_LINK_OPTIONS)
    list(TRANSFORM options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
    set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
endfunction()

# GoogleTest built from source without threads: the tests run in one thread, as the page does.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)

# Node's own fetch (node 18 and later) is switched off: Emscripten 3.1.6 would fetch the .wasm
# file through it by its path, which fetch does not take.
find_program(QUORVANE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_NODE} --no-experimental-fetch)

# Linker flags placed among the libraries of `target`, where they come after the link options
# of Qt's targets, and so win over them (Emscripten keeps the last value of a setting).
function(quorvane_web_link_settings target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# `target` runs under node as a command-line program: started at once (not as a module that
# waits to be created), on the build machine's own files, ending with main's exit code. Its
# code is optimised as the build type says, but its link skips Binaryen's optimiser (-O1), which
# takes long and only makes the download smaller.
function(quorvane_runs_under_node target)
    quorvane_web_link_settings(${target} "-sMODULARIZE=0" "-sENVIRONMENT=node"
        "-sNODERAWFS=1" "-sEXIT_RUNTIME=1" "-sALLOW_MEMORY_GROWTH=1" "-O1")
endfunction()
