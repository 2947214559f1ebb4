// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// Holds a row or a table and scales it down as a whole when it is wider than the width this
// item is given, so that every number keeps its proportions and none is cut off. It never
// shrinks its smallest text below the readable minimum: what is still too wide then scrolls
// sideways, with a fade at the edge that has more to show.
Flickable {
    id: fit
    default property alias content: holder.data
    // The smallest text the content draws at full size.
    property real smallestPixelSize: Theme.fontBody
    readonly property real naturalWidth: holder.childrenRect.width
    readonly property real factor: Math.max(Math.min(1, Theme.minimumPixelSize / Math.max(1, smallestPixelSize)),
                                            Math.min(1, width / Math.max(1, naturalWidth)))

    implicitHeight: holder.childrenRect.height * factor
    height: implicitHeight
    contentWidth: Math.max(width, naturalWidth * factor)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width + 0.5
    clip: interactive

    Item {
        id: holder
        scale: fit.factor
        transformOrigin: Item.TopLeft
        width: childrenRect.width
        height: childrenRect.height
    }

    // The edges that have more to show fade out.
    Rectangle {
        parent: fit
        x: fit.width - width
        width: 18
        height: fit.height
        visible: fit.interactive && fit.contentX + fit.width < fit.contentWidth - 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0) }
            GradientStop { position: 1; color: Theme.background }
        }
    }
    Rectangle {
        parent: fit
        width: 18
        height: fit.height
        visible: fit.interactive && fit.contentX > 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0) }
        }
    }
}
