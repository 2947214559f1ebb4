# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Fails if any C++ file of the repository differs from what .clang-format makes of it.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is missing: scripts/install-deps.sh installs it")
endif()
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/platform/*.cpp ${ROOT}/platform/*.h
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
set(files "")
foreach(f ${sources})
    list(APPEND files ${ROOT}/${f})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "these files need clang-format -i:\n${report}")
endif()
