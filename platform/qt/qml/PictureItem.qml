// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// A picture element showing one of the screen's assets (a Picture).
Image {
    id: picture
    readonly property string elementKind: "Picture"
    // The asset's name in the ScreenDesign's assets; the code sets it with the source.
    property string asset: ""
    // Stored for the code; its alpha fades the picture.
    property color tint: Theme.surface
    property string description: ""

    fillMode: Image.PreserveAspectFit
    sourceSize.width: width > 0 ? width * 2 : 0
    sourceSize.height: height > 0 ? height * 2 : 0
    smooth: true
    opacity: tint.a

    Accessible.role: Accessible.Graphic
    Accessible.name: description.length > 0 ? description : asset
}
