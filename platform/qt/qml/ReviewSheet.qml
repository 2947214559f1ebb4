// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic

// The local stand-in for the store's rating prompt. What the user picks is not reported.
Rectangle {
    id: sheet
    objectName: "reviewSheet"
    property int stars: 0
    signal closeRequested()
    // While it is up it holds the keys, "Not now" first.
    readonly property bool holdsKeys: true
    function takeFocus() { notNow.forceActiveFocus(Qt.PopupFocusReason) }

    anchors.fill: parent
    color: Theme.sheetScrim
    z: 1100

    // A tap on the dimmed backdrop is "Not now".
    MouseArea {
        anchors.fill: parent
        onClicked: sheet.closeRequested()
    }

    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        height: content.implicitHeight + 2 * Theme.margin
        objectName: "reviewCard"
        radius: 14
        color: Theme.surface

        // A tap on the card itself, off its buttons, is not one on the backdrop.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Enjoying pasoapaso?")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Tap a star to rate it (local stand-in).")
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: 5
                    Basic.AbstractButton {
                        id: star
                        required property int index
                        objectName: "reviewStar" + (index + 1)
                        width: Theme.touchTarget
                        height: Theme.touchTarget
                        background: Rectangle {
                            radius: width / 2
                            color: "transparent"
                            border.width: star.activeFocus && star.focusReason !== Qt.MouseFocusReason ? 2 : 0
                            border.color: Theme.focusRing
                        }
                        contentItem: Text {
                            text: star.index < sheet.stars ? "\u2605" : "\u2606"
                            color: Theme.star
                            font.pixelSize: 32
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: {
                            sheet.stars = index + 1
                            sheet.closeRequested()
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("%1 stars").arg(index + 1)
                        Accessible.onPressAction: clicked()
                    }
                }
            }
            Basic.Button {
                id: notNow
                objectName: "reviewNotNow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Not now")
                flat: true
                implicitHeight: Theme.touchTarget
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                onClicked: sheet.closeRequested()
                Keys.onReturnPressed: sheet.closeRequested()
                Keys.onEnterPressed: sheet.closeRequested()
                Accessible.name: qsTr("Not now")
                Accessible.onPressAction: clicked()
            }
        }
    }
}
