# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
# How Qt's lupdate reads the words the core writes: PASO_COMPONENT(Class) gives every tr() in the
# class its context (the class name), as Q_DECLARE_TR_FUNCTIONS does; PASO_TEXT(context, source)
# marks a source text written in a table, as QT_TRANSLATE_NOOP does.
set(PASOAPASO_CORE_LUPDATE_OPTIONS
    -tr-function-alias Q_DECLARE_TR_FUNCTIONS+=PASO_COMPONENT,QT_TRANSLATE_NOOP+=PASO_TEXT)
