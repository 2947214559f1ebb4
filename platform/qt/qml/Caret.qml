// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso

// A number field's caret. It blinks for a few seconds after the pupil last typed, moved it or
// came into the field, then stays lit: blinking for as long as a pupil reads the working would
// redraw the window twice a second, most of what an idle screen costs a phone's battery.
Rectangle {
    id: caret
    // The field that owns it: a text input parents its cursor delegate to itself.
    readonly property TextInput input: parent as TextInput
    readonly property int halfPeriod: Engine.cursorFlashTime() / 2
    readonly property int blinkMs: Theme.caretBlinkMs
    // Changes of lit and dark left before it stays lit; an even number, so it ends lit.
    property int togglesLeft: 0
    readonly property bool blinking: blink.running

    function wake() {
        opacity = 1
        togglesLeft = halfPeriod > 0 ? 2 * Math.ceil(blinkMs / (2 * halfPeriod)) : 0
    }

    width: 1
    color: input ? input.color : Theme.text
    visible: input !== null && input.cursorVisible

    Timer {
        id: blink
        interval: Math.max(1, caret.halfPeriod)
        repeat: true
        running: caret.visible && caret.togglesLeft > 0
        onTriggered: {
            caret.opacity = caret.opacity > 0 ? 0 : 1
            caret.togglesLeft -= 1
        }
    }
    Connections {
        target: caret.input
        function onCursorPositionChanged() { caret.wake() }
        function onTextChanged() { caret.wake() }
        function onActiveFocusChanged() { caret.wake() }
    }
    Component.onCompleted: wake()
}
