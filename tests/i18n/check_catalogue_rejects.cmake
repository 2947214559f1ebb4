# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# The committed catalogue CATALOGUE with one translation's placeholder dropped (TRANSLATION
# becomes DROPPED) must fail the catalogue check for ENTRY alone.
file(READ "${CATALOGUE}" text)
string(REPLACE "<translation>${TRANSLATION}</translation>" "<translation>${DROPPED}</translation>" broken "${text}")
if(broken STREQUAL text)
    message(FATAL_ERROR "${CATALOGUE} has no translation \"${TRANSLATION}\" to break")
endif()
get_filename_component(file_name "${CATALOGUE}" NAME)
set(CATALOGUE "${WORK_DIR}/${file_name}")
file(WRITE "${CATALOGUE}" "${broken}")
set(EXPECT_REJECTED "${ENTRY}")
include("${CMAKE_CURRENT_LIST_DIR}/check_catalogue.cmake")
