// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso
import QtQuick.Controls.Basic as Basic

// An on/off control (a Switch).
Basic.Switch {
    id: toggle
    readonly property string elementKind: "Switch"
    property color accent: Theme.accentHome
    // Operation called when the user flips it.
    property string toggleOperation: ""
    property string description: ""

    implicitHeight: Theme.touchTarget
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    spacing: 10

    indicator: Rectangle {
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        implicitWidth: 52
        implicitHeight: 30
        radius: 15
        color: toggle.checked ? toggle.accent : Theme.greyedFill
        border.color: toggle.checked ? toggle.accent : Theme.controlLine
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: toggle.activeFocus && toggle.focusReason !== Qt.MouseFocusReason
        }
        Rectangle {
            x: toggle.checked ? parent.width - width - 3 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.surface
            border.color: Theme.controlLine
        }
    }
    contentItem: Text {
        leftPadding: toggle.indicator.width + toggle.spacing
        text: toggle.text
        font: toggle.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }

    // Sets it as a user would; nothing happens if it is already in that state.
    function userSet(on) {
        if (checked === on)
            return
        checked = on
        toggled()
    }

    // Whether assistive technology reaches it: not when it is off or lies under an overlay,
    // where no action of it may succeed (the accessible object then offers none).
    function reachable() {
        return enabled && !Engine.screenCovered()
    }

    onToggled: if (toggleOperation.length > 0) Engine.call(toggleOperation)

    Accessible.name: description.length > 0 ? description : text
    // Qt 6.4 gives a switch's Toggle and Press actions no effect of their own: each flips it
    // once, as a tap does, and as a tap nothing while an overlay covers the screen.
    Accessible.onToggleAction: if (!Engine.screenCovered()) userSet(!checked)
    Accessible.onPressAction: if (!Engine.screenCovered()) userSet(!checked)
}
