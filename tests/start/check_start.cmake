# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Runs EXE with ARGS (separated by |) and no display of any kind; checks CODE and REGEX.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${EXE} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
set(printed "${out}${err}")
if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "exit code ${code}, expected ${CODE}; it printed:\n${printed}")
endif()
if(NOT printed MATCHES "${REGEX}")
    message(FATAL_ERROR "the output does not match ${REGEX}:\n${printed}")
endif()
