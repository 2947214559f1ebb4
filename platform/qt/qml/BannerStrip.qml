// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// The local stand-in for a banner: full width at the bottom, its height following the window.
Rectangle {
    id: banner
    objectName: "banner"
    property string unitId: ""
    readonly property bool landscape: parent ? parent.width > parent.height : false

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: Theme.bannerHeight(landscape)
    z: 900
    color: Theme.bannerFill
    border.color: Theme.line

    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        // The unit only when the strip has room for it.
        text: full.width <= width ? full.text : qsTr("Ad \u00B7 local stand-in")
        color: Theme.mutedText
        font.family: Theme.fontFamily
        font.pixelSize: banner.landscape ? 12 : 13
        TextMetrics {
            id: full
            font: caption.font
            text: qsTr("Ad \u00B7 local stand-in \u00B7 %1").arg(banner.unitId)
        }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Advertisement banner")
}
