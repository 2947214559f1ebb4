// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick

// A text element the code writes (a Label). Never wraps; shrinks rather than clips when
// the design gives it a fixed width.
Text {
    id: label
    readonly property string elementKind: "Label"
    // What a screen reader says before the value, e.g. "First root".
    property string description: ""
    // A line of maths a reader should hear in words ("x sub 1 equals …") rather than as signs.
    property bool spokenAsMaths: false
    // The words a reader hears for the text, where the design has them from the working's
    // typed values; unset, a line of maths is read as maths from its text.
    property var spokenWords: undefined

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.minimumPixelSize
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const said = spokenWords !== undefined ? spokenWords : spokenAsMaths ? SpokenMaths.spoken(text) : text
        return description.length > 0 ? description + " " + said : said
    }
}
