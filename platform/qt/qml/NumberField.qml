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
    // Marked as the field that needs a value before the button can act.
    property bool flagged: false
    // The code reads this field in the device's format (Ruffini) rather than the invariant one.
    property bool readsDeviceFormat: false
    // The decimal mark the field shows, and the one the code reads it with.
    readonly property string shownDecimal: Engine.decimalSeparator()
    readonly property string readDecimal: readsDeviceFormat ? shownDecimal : "."
    // What the code reads: the shown text with the decimal mark the code reads with.
    property string codeText: ""
    property bool settingWhole: false

    // The most characters a pupil can mean: any double written with its sign and exponent fits
    // with room to spare. Keys, paste, the code and assistive technology all keep the first ones,
    // so no entry costs the screens more than this.
    readonly property int mostCharacters: 64
    maximumLength: mostCharacters
    readOnly: !editable
    // A field that takes no typing is passed by, so Tab never leads the pupil's keys into it.
    activeFocusOnTab: editable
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

    cursorDelegate: Caret {}

    background: Rectangle {
        radius: 6
        color: field.editable ? field.backgroundTint
                              : Qt.rgba(Theme.greyedFill.r, Theme.greyedFill.g, Theme.greyedFill.b,
                                        field.backgroundTint.a)
        border.width: field.activeFocus || field.flagged ? 2 : 1
        border.color: field.flagged ? Theme.error : field.activeFocus ? Qt.rgba(field.accent.r, field.accent.g, field.accent.b, field.backgroundTint.a)
                                        : Qt.rgba(Theme.controlLine.r, Theme.controlLine.g, Theme.controlLine.b, field.backgroundTint.a)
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

    function swapped(value, from, to) {
        return from === to ? value : value.split(from).join(to)
    }

    // A text the code sets, or one set as a whole: the code reads it as it stands.
    function setCodeText(newText) {
        const kept = String(newText).substring(0, mostCharacters)
        settingWhole = true
        text = swapped(kept, readDecimal, shownDecimal)
        codeText = kept
        settingWhole = false
    }

    // Types as a user would: refused when off or not editable.
    function userType(newText) {
        if (!enabled || readOnly)
            return false
        setCodeText(newText)
        settingWhole = true
        textEdited()
        settingWhole = false
        return true
    }

    // Whether assistive technology reaches the field: not when it is off or lies under an
    // overlay, where no action of it may succeed.
    function reachable() {
        return enabled && !Engine.screenCovered()
    }

    // Text that assistive technology sets, typed as the keys type it: either mark is the
    // decimal mark, and a field that takes no typing (or lies under an overlay) takes none.
    function userEdit(newText) {
        if (readOnly || !reachable())
            return false
        text = String(newText).substring(0, mostCharacters).replace(/[.,]/g, shownDecimal)
        textEdited()
        return true
    }

    // textEdited may come before textChanged: the code's text is brought up to date in both.
    onTextChanged: if (!settingWhole) codeText = swapped(text, shownDecimal, readDecimal)
    onTextEdited: {
        if (!settingWhole)
            codeText = swapped(text, shownDecimal, readDecimal)
        if (editOperation.length > 0)
            Engine.call(editOperation)
    }
    onAccepted: {
        if (acceptOperation.length > 0)
            Engine.call(acceptOperation)
        // The operation may have moved the focus on itself: then this field selects nothing.
        if (nextField)
            nextField.forceActiveFocus(Qt.TabFocusReason)
        else if (activeFocus)
            selectAll()
    }
    // Entering the field by Tab or Enter selects its text, so typing replaces it; leaving it
    // drops the selection, so that only the field with the focus shows one.
    onActiveFocusChanged: {
        if (activeFocus && focusReason !== Qt.MouseFocusReason)
            selectAll()
        else if (!activeFocus)
            deselect()
    }

    // No pupil types a group separator: both keys type the decimal mark.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Comma && event.key !== Qt.Key_Period)
            return
        event.accepted = true
        if (readOnly)
            return
        if (selectedText.length > 0)
            remove(selectionStart, selectionEnd)
        insert(cursorPosition, shownDecimal)
        textEdited()
    }

    Accessible.name: description.length > 0 ? description
                   : (placeholderString.length > 0 ? placeholderString : objectName)
}
