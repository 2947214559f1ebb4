// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso

// The determinant of a 3 x 3 matrix by Sarrus' rule. The start panel takes the nine entries
// (portrait, banner at the bottom); the step panel (landscape) shows the scheme with its six
// diagonals and the worked products and sums. No Scenes here: its back-key check would quit
// instead of returning to the start panel, so the way home loads "Inicio" itself.
ScreenDesign {
    id: design
    components: ["CalculadoraSarrus", "SymbolDet", "AdManagerSarrus"]
    assets: ({
        "Down": "qrc:/assets/determinant/diagonal_down.svg",
        "Up": "qrc:/assets/determinant/diagonal_up.svg"
    })
    accent: Theme.accentDeterminant

    // One cell of Sarrus' scheme; the diagonal pictures are drawn for this size.
    readonly property int cellWidth: 92
    readonly property int cellHeight: 44
    readonly property int schemeWidth: 3 * cellWidth
    readonly property int schemeHeight: 5 * cellHeight

    // A number of the scheme, on a patch of the page so the diagonals pass behind it.
    component Cell: Item {
        id: cell
        property int row: 0
        property int column: 0
        property alias content: holder.data
        x: column * design.cellWidth
        y: row * design.cellHeight
        width: design.cellWidth
        height: design.cellHeight
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 4, (holder.children.length > 0 ? holder.children[0].contentWidth : 0) + 12)
            height: 30
            radius: 8
            color: Theme.background
            opacity: 0.88
            visible: holder.children.length > 0 && holder.children[0].visible
                     && holder.children[0].text.length > 0
        }
        Item {
            id: holder
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
        }
    }
    component Entry: MathText {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody + 1
    }

    component Heading: Text {
        height: 22
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component ProductLine: MathText {
        width: parent ? parent.width : 0
        height: 26
        leftPadding: 12
        font.pixelSize: Theme.fontBody - 2
    }

    function solve() {
        Engine.call("SymbolDet.CanvasActivador")
        Engine.call("CalculadoraSarrus.Resolver")
    }

    // What the pupil typed, as the scheme's first three lines show it; an empty entry counts as 0.
    function typed(field) {
        const t = field.text.trim()
        return t.length > 0 ? t : "0"
    }

    HeaderBar {
        id: header
        title: stepCanvas.visible ? qsTr("Sarrus' rule") : qsTr("Determinant 3 \u00D7 3")
        accent: design.accent
        homeScreen: "Inicio"

        AppButton {
            visible: stepCanvas.visible
            secondary: true
            accent: design.accent
            text: qsTr("Matrix")
            description: qsTr("Back to the matrix")
            pixelSize: Theme.fontSmall + 2
            operation: "SymbolDet.CanvasActivador"
        }
    }

    // ---- Start panel: the nine entries ----
    Item {
        id: canvasInicio
        objectName: "CanvasInicio"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: design.bannerHeight

        Column {
            anchors.centerIn: parent
            spacing: design.landscape ? 12 : 24

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(canvasInicio.width - 2 * Theme.margin, 420)
                text: qsTr("Type the nine entries of A, line by line.")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
            }

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: design.landscape ? 2 : 1
                spacing: design.landscape ? 32 : 24
                verticalItemAlignment: Grid.AlignVCenter
                horizontalItemAlignment: Grid.AlignHCenter

                Grid {
                    columns: design.landscape ? 2 : 1
                    spacing: 8
                    verticalItemAlignment: Grid.AlignVCenter
                    horizontalItemAlignment: Grid.AlignHCenter

                    Text {
                        text: "|A| ="
                        color: design.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                        Accessible.ignored: true
                    }

                    // The matrix between the determinant's vertical bars.
                    Item {
                        width: entries.width + 24
                        height: entries.height + 12

                        Rectangle { x: 2; width: 3; height: parent.height; radius: 1.5; color: Theme.rule }
                        Rectangle { x: parent.width - 5; width: 3; height: parent.height; radius: 1.5; color: Theme.rule }

                        Grid {
                            id: entries
                            anchors.centerIn: parent
                            columns: 3
                            spacing: 8
                            readonly property int fieldWidth: design.landscape ? 104 : 100

                            NumberField { id: aText; objectName: "aText"; width: entries.fieldWidth; placeholderString: "a"; description: qsTr("Entry a, line 1, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: bText }
                            NumberField { id: bText; objectName: "bText"; width: entries.fieldWidth; placeholderString: "b"; description: qsTr("Entry b, line 1, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: cText }
                            NumberField { id: cText; objectName: "cText"; width: entries.fieldWidth; placeholderString: "c"; description: qsTr("Entry c, line 1, column 3"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: dText }
                            NumberField { id: dText; objectName: "dText"; width: entries.fieldWidth; placeholderString: "d"; description: qsTr("Entry d, line 2, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: eText }
                            NumberField { id: eText; objectName: "eText"; width: entries.fieldWidth; placeholderString: "e"; description: qsTr("Entry e, line 2, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: fText }
                            NumberField { id: fText; objectName: "fText"; width: entries.fieldWidth; placeholderString: "f"; description: qsTr("Entry f, line 2, column 3"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: gText }
                            NumberField { id: gText; objectName: "gText"; width: entries.fieldWidth; placeholderString: "g"; description: qsTr("Entry g, line 3, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: hText }
                            NumberField { id: hText; objectName: "hText"; width: entries.fieldWidth; placeholderString: "h"; description: qsTr("Entry h, line 3, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: iText }
                            NumberField {
                                id: iText
                                objectName: "iText"
                                width: entries.fieldWidth
                                placeholderString: "i"
                                description: qsTr("Entry i, line 3, column 3")
                                accent: design.accent
                                editOperation: "CalculadoraSarrus.ActualizarNumeros"
                                // Enter on the last entry solves, as the button does.
                                onAccepted: design.solve()
                            }
                        }
                    }
                }

                AppButton {
                    text: qsTr("Solve")
                    description: qsTr("Solve by Sarrus' rule")
                    accent: design.accent
                    width: design.landscape ? 160 : 240
                    height: 56
                    pixelSize: Theme.fontLarge
                    onClicked: design.solve()
                }
            }
        }
    }

    // ---- Step panel: the worked solution ----
    Item {
        id: stepCanvas
        objectName: "StepCanvas"
        visible: false
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // Landscape: the scheme on the left, the products and sums on the right.
        // Portrait: the scheme above, the products and sums below.
        readonly property int leftWidth: design.schemeWidth + 2 * Theme.margin + 8
        readonly property int workX: design.landscape ? leftWidth + Theme.margin : Theme.margin
        readonly property int workY: design.landscape ? 10 : schemeBox.y + schemeBox.height + 72
        readonly property int workWidth: width - workX - Theme.margin

        Item {
            id: steps
            objectName: "Steps"
            anchors.fill: parent

            // The matrix, its first two lines written again, and the six diagonals.
            Item {
                id: schemeBox
                x: design.landscape ? Theme.margin + 8 : (stepCanvas.width - width) / 2
                y: 10
                width: design.schemeWidth
                height: design.schemeHeight

                // Determinant bars around the matrix itself.
                Rectangle { x: -6; y: 2; width: 3; height: 3 * design.cellHeight - 4; radius: 1.5; color: Theme.rule }
                Rectangle { x: design.schemeWidth + 3; y: 2; width: 3; height: 3 * design.cellHeight - 4; radius: 1.5; color: Theme.rule }
                // Where the repeated lines begin.
                Row {
                    y: 3 * design.cellHeight
                    spacing: 6
                    Repeater {
                        model: 24
                        Rectangle { width: 6; height: 1; color: Theme.line }
                    }
                }

                PictureItem { objectName: "Bar"; asset: "Down"; source: "qrc:/assets/determinant/diagonal_down.svg"; description: qsTr("Diagonal a, e, i (added)"); y: 0; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }
                PictureItem { objectName: "Bar2"; asset: "Down"; source: "qrc:/assets/determinant/diagonal_down.svg"; description: qsTr("Diagonal d, h, c (added)"); y: design.cellHeight; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }
                PictureItem { objectName: "Bar3"; asset: "Down"; source: "qrc:/assets/determinant/diagonal_down.svg"; description: qsTr("Diagonal g, b, f (added)"); y: 2 * design.cellHeight; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }
                PictureItem { objectName: "Bar4"; asset: "Up"; source: "qrc:/assets/determinant/diagonal_up.svg"; description: qsTr("Diagonal c, e, g (subtracted)"); y: 0; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }
                PictureItem { objectName: "Bar5"; asset: "Up"; source: "qrc:/assets/determinant/diagonal_up.svg"; description: qsTr("Diagonal f, h, a (subtracted)"); y: design.cellHeight; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }
                PictureItem { objectName: "Bar6"; asset: "Up"; source: "qrc:/assets/determinant/diagonal_up.svg"; description: qsTr("Diagonal i, b, d (subtracted)"); y: 2 * design.cellHeight; width: design.schemeWidth; height: 3 * design.cellHeight; visible: false }

                Cell { row: 0; column: 0; content: Entry { text: design.typed(aText); description: "a" } }
                Cell { row: 0; column: 1; content: Entry { text: design.typed(bText); description: "b" } }
                Cell { row: 0; column: 2; content: Entry { text: design.typed(cText); description: "c" } }
                Cell { row: 1; column: 0; content: Entry { text: design.typed(dText); description: "d" } }
                Cell { row: 1; column: 1; content: Entry { text: design.typed(eText); description: "e" } }
                Cell { row: 1; column: 2; content: Entry { text: design.typed(fText); description: "f" } }
                Cell { row: 2; column: 0; content: Entry { text: design.typed(gText); description: "g" } }
                Cell { row: 2; column: 1; content: Entry { text: design.typed(hText); description: "h" } }
                Cell { row: 2; column: 2; content: Entry { text: design.typed(iText); description: "i" } }
                Cell { row: 3; column: 0; content: Entry { objectName: "a2Number"; description: qsTr("a again"); color: Theme.mutedText; visible: false } }
                Cell { row: 3; column: 1; content: Entry { objectName: "b2Number"; description: qsTr("b again"); color: Theme.mutedText; visible: false } }
                Cell { row: 3; column: 2; content: Entry { objectName: "c2Number"; description: qsTr("c again"); color: Theme.mutedText; visible: false } }
                Cell { row: 4; column: 0; content: Entry { objectName: "d2Number"; description: qsTr("d again"); color: Theme.mutedText; visible: false } }
                Cell { row: 4; column: 1; content: Entry { objectName: "e2Number"; description: qsTr("e again"); color: Theme.mutedText; visible: false } }
                Cell { row: 4; column: 2; content: Entry { objectName: "f2Number"; description: qsTr("f again"); color: Theme.mutedText; visible: false } }
            }

            // The six products: down the diagonals (added), up the diagonals (subtracted).
            Column {
                id: products
                x: stepCanvas.workX
                y: stepCanvas.workY
                width: stepCanvas.workWidth
                spacing: 1

                Heading { text: qsTr("\u2198  Down the diagonals: added"); color: Theme.diagonalAdded }
                ProductLine { objectName: "aeiNum"; description: qsTr("a times e times i") }
                ProductLine { objectName: "dhc2Num"; description: qsTr("d times h times c") }
                ProductLine { objectName: "gb2f2Num"; description: qsTr("g times b times f") }
                Heading { text: qsTr("\u2197  Up the diagonals: subtracted"); color: Theme.diagonalSubtracted }
                ProductLine { objectName: "cegNum"; description: qsTr("c times e times g") }
                ProductLine { objectName: "fha2Num"; description: qsTr("f times h times a") }
                ProductLine { objectName: "ib2d2Num"; description: qsTr("i times b times d") }
            }
        }

        // The determinant as soon as it is known, under the scheme.
        Column {
            x: schemeBox.x - 8
            y: schemeBox.y + schemeBox.height + 6
            width: design.landscape ? stepCanvas.leftWidth - Theme.margin : stepCanvas.width - 2 * Theme.margin
            spacing: 0

            MathText {
                objectName: "TotalABText"
                description: qsTr("Sum added minus sum subtracted")
                width: parent.width
                height: 28
                horizontalAlignment: design.landscape ? Text.AlignLeft : Text.AlignHCenter
                visible: false
            }
            MathText {
                objectName: "TOTALText"
                description: qsTr("Determinant")
                width: parent.width
                height: 38
                horizontalAlignment: design.landscape ? Text.AlignLeft : Text.AlignHCenter
                color: design.accent
                font.pixelSize: Theme.fontResult
                font.bold: true
                visible: false
            }
        }

        // The two sums and the determinant line again.
        Column {
            id: scrollTotal
            objectName: "ScrollTotal"
            x: stepCanvas.workX
            y: products.y + products.height + 4
            width: stepCanvas.workWidth
            spacing: 1

            Rectangle { width: parent.width; height: 1; color: Theme.line }
            Row {
                height: 28
                width: parent.width
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    opacity: totalANum.text.length > 0 ? 1 : 0
                    text: "\u03A3"
                    color: Theme.diagonalAdded
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    Accessible.ignored: true
                }
                MathText { id: totalANum; objectName: "TotalANum"; description: qsTr("Sum of the products added"); width: parent.width - 26; height: 28; color: Theme.diagonalAdded; font.pixelSize: Theme.fontBody - 2 }
            }
            Row {
                height: 28
                width: parent.width
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    opacity: totalBNum.text.length > 0 ? 1 : 0
                    text: "\u03A3"
                    color: Theme.diagonalSubtracted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    Accessible.ignored: true
                }
                MathText { id: totalBNum; objectName: "TotalBNum"; description: qsTr("Sum of the products subtracted"); width: parent.width - 26; height: 28; color: Theme.diagonalSubtracted; font.pixelSize: Theme.fontBody - 2 }
            }
            Row {
                id: finalRow
                opacity: totalAB.text.length > 0 ? 1 : 0
                height: 36
                spacing: 0
                leftPadding: 26
                // Long numbers shrink the whole line rather than run off the panel.
                transformOrigin: Item.Left
                scale: Math.min(1, scrollTotal.width / Math.max(1, implicitWidth))
                MathText { objectName: "TotalANum2"; description: qsTr("Sum added"); height: 36; color: Theme.diagonalAdded; font.pixelSize: Theme.fontBody; fontSizeMode: Text.FixedSize }
                Text {
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    text: " - "
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                MathText { objectName: "TotalBNum2"; description: qsTr("Sum subtracted"); height: 36; color: Theme.diagonalSubtracted; font.pixelSize: Theme.fontBody; fontSizeMode: Text.FixedSize }
                Text {
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    text: "   \u21D2   "
                    color: Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                MathText { id: totalAB; objectName: "TotalAB"; description: qsTr("Determinant"); height: 36; color: design.accent; font.pixelSize: Theme.fontLarge; font.bold: true; fontSizeMode: Text.FixedSize }
            }
        }
    }
}
