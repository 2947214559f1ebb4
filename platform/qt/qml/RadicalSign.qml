// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import QtQuick.Shapes

// The radical sign drawn as a path: the hook stands where the text leaves two spaces and
// the bar runs over the radicand. Set `radicand` to the label (or the part of it) under
// the bar, or give radicandWidth. May be bound as a Picture.
Item {
    id: sign
    readonly property string elementKind: "Picture"
    property Item radicand: null
    property real radicandWidth: radicand ? radicand.width : 40
    property real hookWidth: Math.round(height * 0.55)
    property real lineWidth: 2
    property color color: Theme.rule
    property string asset: ""
    property color tint: Theme.surface
    property string description: qsTr("square root")

    implicitWidth: hookWidth + radicandWidth + 2
    implicitHeight: radicand ? radicand.height + 4 : Theme.fontBody * 1.5
    opacity: tint.a

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: sign.color
            strokeWidth: sign.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 0
            startY: sign.height * 0.62
            PathLine { x: sign.hookWidth * 0.28; y: sign.height * 0.52 }
            PathLine { x: sign.hookWidth * 0.58; y: sign.height - sign.lineWidth }
            PathLine { x: sign.hookWidth; y: sign.lineWidth / 2 }
            PathLine { x: sign.width; y: sign.lineWidth / 2 }
        }
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
