# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# What makes the built page an installable app that works offline (docs/web.md): the manifest,
# the icons drawn from the app's own picture, and the service worker listing every file of
# the build. pasoapaso_web_app builds the whole folder.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# Packs the icons losslessly: a phone's first visit carries them.
find_program(OPTIPNG optipng REQUIRED)
set(offline_outputs ${page}/manifest.webmanifest)
add_custom_command(OUTPUT ${page}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/manifest.webmanifest ${page}/manifest.webmanifest
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/manifest.webmanifest VERBATIM)
foreach(size 192 512)
    add_custom_command(OUTPUT ${page}/icons/pasoapaso-${size}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${page}/icons
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${page}/icons/pasoapaso-${size}.png
                ${PROJECT_SOURCE_DIR}/assets/pasoapaso.svg
        COMMAND ${OPTIPNG} -quiet -o7 -strip all ${page}/icons/pasoapaso-${size}.png
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/pasoapaso.svg VERBATIM)
    list(APPEND offline_outputs ${page}/icons/pasoapaso-${size}.png)
endforeach()
add_custom_command(OUTPUT ${page}/sw.js
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make_service_worker.py
            ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js.in ${page} ${page}/sw.js
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make_service_worker.py ${CMAKE_CURRENT_SOURCE_DIR}/offline/sw.js.in
            ${page_outputs} ${page}/catalogue.js ${offline_outputs} pasoapaso_web $<TARGET_FILE:pasoapaso_web>
    VERBATIM)
add_custom_target(pasoapaso_web_app ALL DEPENDS ${page}/sw.js)
