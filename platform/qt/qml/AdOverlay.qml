// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import QtQuick.Controls.Basic as Basic

// The local stand-in for a full-screen ad: covers the screen, says plainly what it is.
Rectangle {
    id: overlay
    objectName: "fullScreenAd"
    property string unitId: ""
    signal closeRequested()
    // While it is up it holds the keys, its close control first.
    readonly property bool holdsKeys: true
    function takeFocus() { closeButton.forceActiveFocus(Qt.PopupFocusReason) }

    anchors.fill: parent
    color: Theme.adScrim
    z: 1000

    // Swallows touches meant for the screen underneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Advertisement")
            color: Theme.adText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Local stand-in ad, no network\nunit %1").arg(overlay.unitId)
            color: Theme.adMutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WrapAnywhere
        }
    }

    Basic.AbstractButton {
        id: closeButton
        objectName: "adCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spacing
        width: Theme.touchTarget
        height: Theme.touchTarget
        background: Rectangle {
            radius: width / 2
            color: closeButton.down ? Theme.adButtonDown : Theme.adButton
            border.color: Theme.adText
            border.width: closeButton.activeFocus ? 4 : 2
        }
        contentItem: Text {
            text: "\u2715"
            color: Theme.adText
            font.family: Theme.fontFamily
            font.pixelSize: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: overlay.closeRequested()
        Keys.onReturnPressed: overlay.closeRequested()
        Keys.onEnterPressed: overlay.closeRequested()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close ad")
        Accessible.onPressAction: clicked()
    }
}
