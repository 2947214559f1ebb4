# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Every layer's include root is the repository root, so include paths alone cannot keep
# "platform/memory/..." out of app/. This check runs before the layer compiles: an include
# the layer may not use fails the build, naming the file and line.
#
# pasoapaso_check_layer(TARGET NAME name [STANDARD_ONLY] FILES f... ALLOW regex...)
#   ALLOW: the quoted includes the layer may use; STANDARD_ONLY: angle includes must be
#   standard library headers (no Qt, no system or third-party headers).
function(pasoapaso_check_layer target)
    cmake_parse_arguments(ARG "STANDARD_ONLY" "NAME" "FILES;ALLOW" ${ARGN})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${target}.checked)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/layers/${target}.files)
    set(files "")
    foreach(f ${ARG_FILES})
        cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND files ${f})
    endforeach()
    string(REPLACE ";" "\n" lines "${files}")
    file(WRITE ${list_file} "${lines}\n")
    string(REPLACE ";" "|" allow "${ARG_ALLOW}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DLAYER=${ARG_NAME}" -DFILES=${list_file} "-DALLOW=${allow}"
                -DSTANDARD_ONLY=${ARG_STANDARD_ONLY} -DSTAMP=${stamp} -DROOT=${PROJECT_SOURCE_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
        DEPENDS ${files} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
        COMMENT "Checking the includes of the ${ARG_NAME} layer"
        VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
endfunction()
