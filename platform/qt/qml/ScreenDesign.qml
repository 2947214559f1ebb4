// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso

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

    // What a screen reader says when a solution has finished appearing, in words
    // (SpokenMaths.spoken); nothing when empty.
    property string spokenAnswer: ""

    // The screen's working and answer as typed data: a row per step, the answer's values.
    readonly property WorkingModel working: Engine.working

    // True while the loader shows each hidden panel for a moment to read what it holds:
    // a handler that moves the focus when a panel shows leaves that alone.
    property bool settling: false

    LiveStatus { id: liveStatus }
    Connections {
        target: Engine
        function onSolutionShown() { liveStatus.announce(design.spokenAnswer) }
    }

    width: 390
    height: 780
    color: Theme.background
}
