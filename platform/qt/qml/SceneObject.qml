// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// A scene node whose scale the code sets per axis (SceneNode.setLocalScale); it scales
// about its centre. A plain Item takes the x factor as its uniform scale instead.
Item {
    id: node
    property vector3d localScale: Qt.vector3d(1, 1, 1)
    transform: Scale {
        origin.x: node.width / 2
        origin.y: node.height / 2
        xScale: node.localScale.x
        yScale: node.localScale.y
    }
}
