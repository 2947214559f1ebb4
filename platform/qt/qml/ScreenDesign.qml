// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// The root of every screen file: which components the screen carries and which pictures
// the code may assign. The platform sizes it to the window.
Rectangle {
    id: design
    // Component class names, in creation order.
    property var components: []
    // Picture assets by name: { "Bien": "qrc:/assets/quadratic/tick.svg" }.
    property var assets: ({})
    property color accent: Theme.accentHome
    readonly property bool landscape: width > height
    // Space to keep clear at the bottom on screens that carry a banner.
    readonly property real bannerHeight: Theme.bannerHeight(landscape)

    width: 390
    height: 780
    color: Theme.background
}
