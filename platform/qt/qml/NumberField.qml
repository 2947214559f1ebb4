// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso
import QtQuick.Controls.Basic as Basic

// An entry field for one number (an EntryField).
Basic.TextField {
    id: field
    readonly property string elementKind: "EntryField"
    // Not editable: greyed, takes no typing.
    property bool editable: true
    // Off: takes no input at all.
    property bool inputOn: true
    property color backgroundTint: Theme.surface
    property color accent: Theme.accentHome
    // The placeholder label the code may set, show and hide; it is drawn only while the
    // field is empty.
    property alias placeholder: placeholderBox
    property alias placeholderString: placeholderBox.text
    // Operation called on every edit, e.g. "CalculadoraSegundoGrado.Actualizar".
    property string editOperation: ""
    // Enter: call this operation (if any), then move to nextField (if any).
    property string acceptOperation: ""
    property Item nextField: null
    property string description: ""

    readOnly: !editable
    enabled: inputOn
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    selectByMouse: true
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: editable ? Theme.text : Theme.mutedText
    implicitWidth: Theme.fieldWidth
    implicitHeight: Theme.touchTarget
    leftPadding: 6
    rightPadding: 6
    placeholderText: ""

    background: Rectangle {
        radius: 6
        color: field.editable ? field.backgroundTint
                              : Qt.rgba(Theme.greyedFill.r, Theme.greyedFill.g, Theme.greyedFill.b,
                                        field.backgroundTint.a)
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Qt.rgba(field.accent.r, field.accent.g, field.accent.b, field.backgroundTint.a)
                                        : Qt.rgba(Theme.line.r, Theme.line.g, Theme.line.b, field.backgroundTint.a)
    }

    Item {
        id: placeholderBox
        readonly property string elementKind: "Label"
        property alias text: placeholderText.text
        property alias color: placeholderText.color
        anchors.fill: parent
        MathText {
            id: placeholderText
            anchors.fill: parent
            anchors.leftMargin: field.leftPadding
            anchors.rightMargin: field.rightPadding
            horizontalAlignment: Text.AlignHCenter
            visible: field.length === 0 && field.preeditText.length === 0
            color: Theme.mutedText
            font.pixelSize: Theme.fontSmall + 2
            font.italic: true
            Accessible.ignored: true
        }
    }

    // Types as a user would: refused when off or not editable.
    function userType(newText) {
        if (!enabled || readOnly)
            return false
        text = newText
        textEdited()
        return true
    }

    onTextEdited: if (editOperation.length > 0) Engine.call(editOperation)
    onAccepted: {
        if (acceptOperation.length > 0)
            Engine.call(acceptOperation)
        if (nextField)
            nextField.forceActiveFocus()
    }

    Accessible.name: description.length > 0 ? description
                   : (placeholderString.length > 0 ? placeholderString : objectName)
}
