# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Runs one scenario script through the app and compares its standard output with the expected
# file. A mismatch fails with the whole difference as a unified diff, also left in OUTPUT.diff.
# With PASOAPASO_BLESS=1 in the environment (scripts/bless-scenarios.sh) the output becomes the
# expected file instead, and the diff in OUTPUT.diff says what changed.
cmake_policy(SET CMP0007 NEW)
find_program(DIFF diff REQUIRED)
set(bless "$ENV{PASOAPASO_BLESS}")
if(NOT EXISTS "${EXPECTED}" AND NOT bless)
    message(FATAL_ERROR "missing ${EXPECTED}: write the output the script must print, or bless it")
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

# Nothing outside the build folder, and nothing one scenario stores reaches another: each run
# has folders of its own for settings, data, state and the runtime, removed when it ends. Qt's
# caches, which no scenario reads back, are shared so that runs stay quick.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
get_filename_component(name "${OUTPUT}" NAME_WE)
set(ENV{XDG_CACHE_HOME} "${folder}/home/cache")
file(MAKE_DIRECTORY "$ENV{XDG_CACHE_HOME}")
string(RANDOM LENGTH 10 tag)
set(home "${folder}/home/${name}.${tag}")
foreach(kind CONFIG DATA STATE)
    string(TOLOWER ${kind} kind_folder)
    file(MAKE_DIRECTORY "${home}/${kind_folder}")
    set(ENV{XDG_${kind}_HOME} "${home}/${kind_folder}")
endforeach()
file(MAKE_DIRECTORY "${home}/runtime")
file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${home}/runtime")

execute_process(COMMAND "${APP}" --script "${SCRIPT}" --locale "${locale}" ${language_option}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(REMOVE_RECURSE "${home}")
file(WRITE "${OUTPUT}" "${actual}")

# -N: a missing expected file, being blessed for the first time, reads as empty.
execute_process(COMMAND "${DIFF}" -u -N --label "${EXPECTED}" --label "${OUTPUT}" "${EXPECTED}" "${OUTPUT}"
                OUTPUT_VARIABLE difference RESULT_VARIABLE differs)
if(differs EQUAL 0)
    file(REMOVE "${OUTPUT}.diff")
elseif(differs EQUAL 1)
    file(WRITE "${OUTPUT}.diff" "${difference}")
else()
    message(FATAL_ERROR "diff could not compare ${EXPECTED} with ${OUTPUT}")
endif()

# The report goes out as it is (a fatal error's text would be rewrapped), then the verdict.
# A wrong exit status is never blessed: the output of a run that failed is no reference.
if(NOT status EQUAL expected_status)
    message(NOTICE "${difference}Whole output in ${OUTPUT}\nStandard error:\n${errors}")
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}")
endif()
if(differs EQUAL 0)
    return()
endif()
if(bless)
    file(WRITE "${EXPECTED}" "${actual}")
    message(NOTICE "${difference}")
    message(STATUS "blessed ${EXPECTED}")
    return()
endif()
message(NOTICE "${difference}Whole output in ${OUTPUT}\nStandard error:\n${errors}")
message(FATAL_ERROR "the output differs from ${EXPECTED} (- expected, + actual, above)")
