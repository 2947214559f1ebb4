// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso
import QtQuick.Controls.Basic as Basic

// A drop-down list (a ChoiceList): model is a list of strings.
Basic.ComboBox {
    id: box
    readonly property string elementKind: "ChoiceList"
    property color backgroundTint: Theme.surface
    // Operation called when the user picks an entry.
    property string changeOperation: ""
    property string description: ""
    // Whichever of dark or white text contrasts more with the tint (relative luminance), so a
    // light accent such as the addition green keeps dark text.
    function luminance(c) {
        function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    readonly property real tintLuminance: luminance(backgroundTint)
    readonly property bool darkTint: backgroundTint.a > 0.5
                                     && 1.05 / (tintLuminance + 0.05) >= (tintLuminance + 0.05) / (luminance(Theme.text) + 0.05)
    readonly property color textColor: darkTint ? Theme.onAccent : Theme.text

    implicitHeight: Theme.touchTarget
    implicitWidth: 200
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    background: Rectangle {
        radius: Theme.radius
        color: box.backgroundTint
        readonly property bool focusShown: box.activeFocus && box.focusReason !== Qt.MouseFocusReason
        border.width: focusShown ? 2 : (box.darkTint ? 0 : 1)
        border.color: focusShown ? Theme.focusRing : Theme.controlLine
    }
    contentItem: Text {
        leftPadding: 12
        rightPadding: box.indicator.width + 4
        text: box.displayText
        font: box.font
        color: box.textColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Text {
        x: box.width - width - 12
        y: (box.height - height) / 2
        text: "\u25BE"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: box.textColor
    }
    delegate: Basic.ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        width: box.width
        height: Theme.touchTarget
        highlighted: box.highlightedIndex === index
        // Hidden with the list, not only through it: when the screen goes, Qt 6.4 unparents
        // the entries of a list once opened, one merely hidden by its parent turns visible
        // there, and with accessibility on the app crashes on that change.
        visible: box.popup.visible
        text: entry.modelData
        Accessible.onPressAction: entry.clicked()
        contentItem: Text {
            text: entry.text
            font: box.font
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Picks an entry as a user would.
    function userChoose(index) {
        if (index < 0 || index >= count)
            return false
        currentIndex = index
        activated(index)
        return true
    }

    // Whether assistive technology reaches it: not when it is off or lies under an overlay,
    // where no action of it may succeed (the accessible object then offers none).
    function reachable() {
        return enabled && !Engine.screenCovered()
    }

    onActivated: if (changeOperation.length > 0) Engine.call(changeOperation)

    Accessible.name: (description.length > 0 ? description + " " : "") + displayText
    // As a tap does: the list opens, and a Press on an entry picks it.
    Accessible.onPressAction: {
        if (popup.visible)
            popup.close()
        else if (!Engine.screenCovered())
            popup.open()
    }
}
