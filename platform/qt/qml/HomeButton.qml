// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso
import QtQuick.Shapes
import QtQuick.Controls.Basic as Basic

// The way home, top-left on every calculator screen (HeaderBar puts it there).
Basic.AbstractButton {
    id: home
    // The screen hands over how it goes home: an operation of one of its components, or
    // the name of the screen to load.
    property string operation: ""
    property string screen: ""
    // Built ahead as soon as it is pressed, and after a solution: home is the likely next.
    readonly property string opens: screen.length > 0 ? screen : "Inicio"
    property color color: Theme.text

    // Not drawn: the house says it.
    text: qsTr("Home")
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    background: Rectangle {
        radius: width / 2
        color: home.down ? Theme.greyedFill : "transparent"
        border.width: home.activeFocus && home.focusReason !== Qt.MouseFocusReason ? 2 : 0
        border.color: Theme.focusRing
    }
    contentItem: Item {
        Shape {
            anchors.centerIn: parent
            width: 24
            height: 22
            ShapePath {
                strokeColor: home.color
                strokeWidth: 2.2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 1; startY: 11
                PathLine { x: 12; y: 1 }
                PathLine { x: 23; y: 11 }
                PathMove { x: 4; y: 9 }
                PathLine { x: 4; y: 21 }
                PathLine { x: 20; y: 21 }
                PathLine { x: 20; y: 9 }
                PathMove { x: 10; y: 21 }
                PathLine { x: 10; y: 14 }
                PathLine { x: 14; y: 14 }
                PathLine { x: 14; y: 21 }
            }
        }
    }

    // Whether assistive technology reaches it: not when it is off or lies under an overlay,
    // where no action of it may succeed (the accessible object then offers none).
    function reachable() {
        return enabled && !Engine.screenCovered()
    }

    onClicked: {
        if (screen.length > 0)
            Engine.loadScreen(screen)
        else if (operation.length > 0)
            Engine.call(operation)
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (!Engine.screenCovered()) clicked()
}
