// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// The bar across the top of a calculator screen: the way home on the left, the title in
// the screen's accent. Extra items given as children sit on the right.
Rectangle {
    id: header
    property string title: ""
    property color accent: Theme.accentHome
    property bool showHome: true
    // How the home button goes home, given by the screen (see HomeButton).
    property string homeOperation: ""
    property string homeScreen: ""
    property alias homeButton: home
    default property alias actions: actionRow.data

    width: parent ? parent.width : 390
    height: Theme.headerHeight
    color: Theme.surface

    HomeButton {
        id: home
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: header.showHome
        operation: header.homeOperation
        screen: header.homeScreen
    }
    Text {
        anchors.left: header.showHome ? home.right : parent.left
        anchors.leftMargin: header.showHome ? 4 : Theme.margin
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        height: header.height - 6
        text: header.title
        color: header.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        // A long title (or a narrow window) wraps and shrinks rather than clips.
        wrapMode: Text.WordWrap
        // Three short lines in the narrowest window, never cut.
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.minimumPixelSize
        Accessible.role: Accessible.Heading
        Accessible.name: header.title
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
        color: header.accent
    }
}
