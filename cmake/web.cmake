# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# The core compiled to WebAssembly (the "wasm" preset, Debian's emscripten): run under Node.
# The core throws and catches; emscripten turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions
    # main's return value becomes the process's exit code, so a failing test fails.
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1)
# What the standard library of emscripten's libc++ lacks (platform/web/compat/), first on the
# include path, ahead of the standard headers it completes.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/compat)
# The compiler warns that the coroutine traits it finds live in std::experimental.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Emscripten's output runs under Node; fetch() would make it load its .wasm as a URL.
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
set(PASOAPASO_NODE ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE_EXECUTABLE} --no-experimental-fetch)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PASOAPASO_NODE})
