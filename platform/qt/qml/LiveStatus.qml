// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// What a screen reader is told when a solution has appeared. Qt 6.4 has no announcement
// event; a notification that comes into view is what readers on the desktop's accessibility
// bus speak, so each announcement shows this element afresh with the words as its name,
// even when they are the words of the last one. It draws nothing and takes no focus.
Item {
    id: status
    property string message: ""
    width: 1
    height: 1
    visible: false

    function announce(words) {
        if (words.length === 0)
            return
        visible = false
        message = words
        visible = true
    }

    Accessible.role: Accessible.Notification
    Accessible.name: message
}
