// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso

// Home: the five calculators. Holding the back key here quits (Scenes).
ScreenDesign {
    id: home
    components: ["Scenes"]
    accent: Theme.accentHome

    // A button drawn from Qt Quick alone: the home screen is the first thing a pupil waits for,
    // and loading the controls' templates for five tiles costs more of its start than anything
    // else it draws. It acts as those buttons do: a tap, Space while focused, or Press.
    component Tile: Item {
        id: tile
        property string text: ""
        property color accent: Theme.accentHome
        property string badge: ""
        property string subtitle: ""
        property string operation: ""
        property string screen: ""
        // The screen it leads to, built ahead as soon as it is pressed.
        property string opens: screen
        readonly property int badgeSize: home.landscape ? 44 : 56
        readonly property int badgeX: 10
        readonly property bool down: press.pressed || spaceDown
        property bool spaceDown: false
        // A tap moves the focus here but shows no ring, as on the other buttons.
        property bool focusByTap: false
        readonly property bool focusShown: activeFocus && !focusByTap
        signal clicked()

        activeFocusOnTab: true
        onActiveFocusChanged: if (!activeFocus) { focusByTap = false; spaceDown = false }
        // Grows when a narrow window wraps the title or the subtitle.
        implicitHeight: Math.max(home.landscape ? 60 : 92, words.implicitHeight + 20)

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: tile.down ? Qt.lighter(tile.accent, 1.9) : Theme.surface
            border.color: tile.focusShown ? tile.accent : Theme.line
            border.width: tile.focusShown ? 2 : 1
            Rectangle {
                width: 6
                height: parent.height - 24
                anchors.verticalCenter: parent.verticalCenter
                x: 0
                radius: 3
                color: tile.accent
            }
        }
        Rectangle {
            width: tile.badgeSize
            height: width
            radius: width / 2
            x: tile.badgeX
            anchors.verticalCenter: parent.verticalCenter
            color: tile.accent
            Text {
                anchors.centerIn: parent
                text: tile.badge
                color: Theme.onAccent
                font.family: Theme.fontFamily
                font.pixelSize: home.landscape ? 15 : 18
                font.bold: true
            }
        }
        Column {
            id: words
            x: tile.badgeX + tile.badgeSize + 14
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: tile.text
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: home.landscape ? 18 : 21
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                visible: tile.subtitle.length > 0
                text: tile.subtitle
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: home.landscape ? 13 : 15
                wrapMode: Text.WordWrap
            }
        }
        MouseArea {
            id: press
            anchors.fill: parent
            onPressed: {
                tile.focusByTap = true
                tile.forceActiveFocus(Qt.MouseFocusReason)
            }
            onClicked: tile.clicked()
        }
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
                tile.spaceDown = true
                event.accepted = true
            }
        }
        Keys.onReleased: event => {
            if (event.key === Qt.Key_Space && !event.isAutoRepeat && tile.spaceDown) {
                tile.spaceDown = false
                event.accepted = true
                tile.clicked()
            }
        }
        // Whether assistive technology reaches it: not when it is off or lies under an overlay,
        // where no action of it may succeed (the accessible object then offers none).
        function reachable() {
            return enabled && !Engine.screenCovered()
        }

        onClicked: {
            if (operation.length > 0)
                Engine.call(operation)
            else
                Engine.loadScreen(screen)
        }
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: subtitle
        Accessible.focusable: true
        Accessible.onPressAction: if (!Engine.screenCovered()) clicked()
    }

    // Scrolls when the five tiles do not fit: a short window or a large scale factor.
    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: Math.max(width, Theme.minimumWidth)
        contentHeight: tiles.y + tiles.height + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: heading
            x: Theme.margin
            y: home.landscape ? 12 : 36
            width: page.contentWidth - 2 * Theme.margin
            spacing: 4
            Text {
                text: "pasoapaso"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: home.landscape ? 28 : 34
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                text: qsTr("School mathematics, worked step by step")
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: home.landscape ? 14 : 17
                wrapMode: Text.WordWrap
            }
        }

        Grid {
            id: tiles
            anchors.top: heading.bottom
            anchors.topMargin: home.landscape ? 12 : 28
            x: Theme.margin
            // As many columns as tiles of a readable width fit.
            columns: Math.max(1, Math.min(3, Math.floor((room + columnSpacing) / (300 + columnSpacing))))
            columnSpacing: 12
            rowSpacing: home.landscape ? 10 : 16
            readonly property real room: page.contentWidth - 2 * Theme.margin
            readonly property real tileWidth: (room - (columns - 1) * columnSpacing) / columns

            Tile {
                objectName: "buttonFractions"
                width: tiles.tileWidth
                text: qsTr("Fractions")
                subtitle: qsTr("Multiply, add, subtract, divide")
                badge: "a/b"
                accent: Theme.accentFractions
                operation: "Scenes.SceneFractions"
                opens: "ResolverFracciones"
            }
            Tile {
                objectName: "buttonRuffini"
                width: tiles.tileWidth
                text: qsTr("Ruffini's rule")
                subtitle: qsTr("Roots of polynomials, degree 3 to 6")
                badge: "x\u00B3"
                accent: Theme.accentRuffini
                operation: "Scenes.SceneRuffini"
                opens: "EscenaRufinni"
            }
            Tile {
                objectName: "buttonQuadratic"
                width: tiles.tileWidth
                text: qsTr("Quadratic equation")
                subtitle: "ax\u00B2 + bx + c = 0"
                badge: "x\u00B2"
                accent: Theme.accentQuadratic
                operation: "Scenes.SceneSecondGrade"
                opens: "EscenaSegundoGrado"
            }
            Tile {
                objectName: "buttonDeterminant"
                width: tiles.tileWidth
                text: qsTr("Determinant 3\u00D73")
                subtitle: qsTr("Sarrus' rule")
                badge: "|A|"
                accent: Theme.accentDeterminant
                screen: "EscenaSarrus"
            }
            Tile {
                objectName: "buttonArea"
                width: tiles.tileWidth
                text: qsTr("Area and perimeter")
                subtitle: qsTr("Nine plane shapes")
                badge: "cm\u00B2"
                accent: Theme.accentArea
                screen: "EscenaArea"
            }
        }
    }
}
