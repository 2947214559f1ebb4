// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
import QtQuick
import PasoAPaso
import QtQuick.Controls.Basic as Basic

// A button that calls a component operation ("Class.Operation") or loads a screen.
Basic.Button {
    id: button
    property color accent: Theme.accentHome
    // Outline instead of a filled button, for secondary actions.
    property bool secondary: false
    property string operation: ""
    // Used when no operation is given, for screens the design enters itself.
    property string screen: ""
    property string description: ""
    property int pixelSize: Theme.fontBody
    // Focus by keys or by the code shows; focus that a click gave does not.
    readonly property bool focusShown: activeFocus && focusReason !== Qt.MouseFocusReason

    // The size its text fits at in the width it has, never below the readable minimum.
    readonly property int fitPixelSize: {
        const room = width - leftPadding - rightPadding
        if (natural.advanceWidth <= room + 0.5)
            return pixelSize
        return Math.max(Theme.minimumPixelSize, Math.floor(pixelSize * room / Math.max(1, natural.advanceWidth)))
    }
    // The buttons of one row (siblings on one line) draw their texts at one size: the
    // smallest any of them needs.
    readonly property int rowPixelSize: {
        let size = fitPixelSize
        const siblings = parent ? parent.children : []
        for (let i = 0; i < siblings.length; ++i) {
            const other = siblings[i]
            if (other !== button && other.visible && other.fitPixelSize !== undefined
                    && Math.abs(other.y - y) < 1 && Math.abs(other.height - height) < 1)
                size = Math.min(size, other.fitPixelSize)
        }
        return size
    }

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    // From the text at its own size, so that sharing a smaller one changes no width.
    implicitWidth: Math.max(Theme.touchTarget * 2, Math.ceil(natural.advanceWidth) + leftPadding + rightPadding)
    leftPadding: 16
    rightPadding: 16
    font.family: Theme.fontFamily
    font.pixelSize: pixelSize
    font.bold: true

    background: Rectangle {
        radius: Theme.radius
        color: button.secondary ? (button.down ? Theme.greyedFill : Theme.surface)
                                : (button.down ? Qt.darker(button.accent, 1.25) : button.accent)
        border.width: button.secondary ? 2 : 0
        border.color: button.accent
        opacity: button.enabled ? 1 : 0.45
        // Outside the button, so that it shows against the page whatever the button's colour.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: Theme.radius + 4
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: button.focusShown
        }
    }
    TextMetrics {
        id: natural
        font.family: button.font.family
        font.pixelSize: button.pixelSize
        font.bold: button.font.bold
        text: button.text
    }
    contentItem: Text {
        text: button.text
        font.family: button.font.family
        font.bold: button.font.bold
        font.pixelSize: button.rowPixelSize
        color: button.secondary ? button.accent : Theme.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.minimumPixelSize
    }

    // Whether assistive technology reaches it: not when it is off or lies under an overlay,
    // where no action of it may succeed (the accessible object then offers none).
    function reachable() {
        return enabled && !Engine.screenCovered()
    }

    onClicked: {
        if (operation.length > 0)
            Engine.call(operation)
        else if (screen.length > 0)
            Engine.loadScreen(screen)
    }

    Accessible.role: Accessible.Button
    Accessible.name: description.length > 0 ? description : text
    // Qt 6.4 gives a button's Press action no effect of its own: it clicks here, once, unless
    // an overlay covers the screen (a tap would not reach the button either).
    Accessible.onPressAction: if (!Engine.screenCovered()) clicked()
}
