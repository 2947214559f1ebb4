// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// The bar between numerator and denominator, as wide as the wider of the two. May be
// bound as a Picture (shown and hidden by the code).
Rectangle {
    id: bar
    readonly property string elementKind: "Picture"
    property Item numerator: null
    property Item denominator: null
    property real overhang: 6
    property string asset: ""
    property color tint: Theme.surface
    property string description: qsTr("fraction bar")

    readonly property real spanWidth: Math.max(numerator ? numerator.width : 0,
                                               denominator ? denominator.width : 0)
    implicitWidth: Math.max(24, spanWidth + 2 * overhang)
    implicitHeight: 2.5
    radius: 1
    color: Theme.rule
    opacity: tint.a

    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
