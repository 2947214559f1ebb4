# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Runs one scenario script through the app and compares its standard output, line by line.
cmake_policy(SET CMP0007 NEW)
if(NOT EXISTS "${EXPECTED}")
    message(FATAL_ERROR "missing ${EXPECTED}: write the output the script must print")
endif()
file(READ "${SCRIPT}" script_text)
set(expected_status 0)
if(script_text MATCHES "(^|\n)# exit: ([0-9]+)")
    set(expected_status ${CMAKE_MATCH_2})
endif()

# Number texts follow the current format: pin it, so that a machine's language cannot change
# the expected lines. "# locale: NAME" in a script picks another.
set(locale en_US)
if(script_text MATCHES "(^|\n)# locale: ([A-Za-z_@=]+)")
    set(locale ${CMAKE_MATCH_2})
endif()

# So are the texts: English unless "# language: es" names another; "# language: system"
# leaves it to the environment (LANGUAGE, LANG).
set(language_option --language en)
if(script_text MATCHES "(^|\n)# language: ([a-z]+)")
    set(language_option --language ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_2 STREQUAL "system")
        set(language_option)
    endif()
endif()

# Qt's caches and runtime folder stay in the build folder, never in the home folder.
get_filename_component(home "${OUTPUT}" DIRECTORY)
set(home "${home}/home")
foreach(kind CACHE CONFIG DATA STATE)
    string(TOLOWER ${kind} name)
    file(MAKE_DIRECTORY "${home}/${name}")
    set(ENV{XDG_${kind}_HOME} "${home}/${name}")
endforeach()
file(MAKE_DIRECTORY "${home}/runtime")
file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${home}/runtime")

execute_process(COMMAND "${APP}" --script "${SCRIPT}" --locale "${locale}" ${language_option}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE "${OUTPUT}" "${actual}")
file(READ "${EXPECTED}" expected)

if(NOT actual STREQUAL expected)
    # Semicolons (Ruffini's "{ 1 ;") would split CMake lists: hide them while comparing lines.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" actual_lines "${actual}")
    string(REPLACE ";" "${semicolon}" expected_lines "${expected}")
    string(REPLACE "\n" ";" actual_lines "${actual_lines}")
    string(REPLACE "\n" ";" expected_lines "${expected_lines}")
    list(LENGTH actual_lines actual_count)
    list(LENGTH expected_lines expected_count)
    set(line 0)
    while(line LESS actual_count OR line LESS expected_count)
        set(a "<end of output>")
        set(e "<end of expected>")
        if(line LESS actual_count)
            list(GET actual_lines ${line} a)
        endif()
        if(line LESS expected_count)
            list(GET expected_lines ${line} e)
        endif()
        if(NOT a STREQUAL e)
            string(REPLACE "${semicolon}" ";" a "${a}")
            string(REPLACE "${semicolon}" ";" e "${e}")
            math(EXPR shown "${line} + 1")
            message(FATAL_ERROR "Mismatch at line ${shown}\n  expected: ${e}\n  actual:   ${a}\n"
                                "Whole output in ${OUTPUT}\nStandard error:\n${errors}")
        endif()
        math(EXPR line "${line} + 1")
    endwhile()
    message(FATAL_ERROR "Output differs from ${EXPECTED} (line ends?)\nStandard error:\n${errors}")
endif()
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\nStandard error:\n${errors}")
endif()
