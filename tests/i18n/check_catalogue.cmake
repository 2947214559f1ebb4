# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# Extracts the texts of the code afresh into a temporary catalogue and compares the committed
# catalogue CATALOGUE with it (CHECKER lists what is unfinished, obsolete or missing, and
# translations whose placeholders differ from their source's). With EXPECT_REJECTED set, the
# catalogue is a broken one and must fail for that entry alone.
get_filename_component(name "${CATALOGUE}" NAME_WE)
set(fresh "${WORK_DIR}/${name}.fresh.ts")
file(REMOVE "${fresh}")
file(MAKE_DIRECTORY "${WORK_DIR}")
string(REGEX MATCH "_([a-z]+)$" language_suffix "${name}")
execute_process(COMMAND "${LUPDATE}" -silent -locations none ${OPTIONS} -I "${INCLUDE_DIR}" -source-language en
                        -target-language ${CMAKE_MATCH_1} "@${SOURCES_LIST}" -ts "${fresh}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${fresh}")
    message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
execute_process(COMMAND "${CHECKER}" "${CATALOGUE}" "${fresh}" RESULT_VARIABLE status OUTPUT_VARIABLE report)
message("${report}")
if(DEFINED EXPECT_REJECTED)
    string(FIND "${report}" "placeholders differ: ${EXPECT_REJECTED}\n" at)
    if(NOT status EQUAL 1 OR at EQUAL -1 OR NOT report MATCHES "0 unfinished, 0 obsolete, 0 missing, 1 with other placeholders")
        message(FATAL_ERROR "the check did not reject ${CATALOGUE} for its placeholders of ${EXPECT_REJECTED} alone")
    endif()
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${CATALOGUE} does not match the texts of the code")
endif()
