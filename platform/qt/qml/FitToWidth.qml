// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// Holds a row or a table and scales it down as a whole when it is wider than the width this
// item is given, so that every number keeps its proportions and none is cut off.
Item {
    id: fit
    default property alias content: holder.data
    readonly property real factor: Math.min(1, width / Math.max(1, holder.childrenRect.width))
    implicitHeight: holder.childrenRect.height * factor
    Item {
        id: holder
        scale: fit.factor
        transformOrigin: Item.TopLeft
        width: childrenRect.width
        height: childrenRect.height
    }
}
