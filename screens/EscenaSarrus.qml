// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import PasoAPaso

// The determinant of a 3 x 3 matrix by Sarrus' rule. The start panel takes the nine entries
// (portrait, banner at the bottom); the step panel (landscape) shows the scheme with its six
// diagonals and the worked products and sums. No Scenes here: its back-key check would quit
// instead of returning to the start panel, so the way home loads "Inicio" itself.
ScreenDesign {
    id: design
    // The two sums' difference and |A| from their typed values, while the elements show them.
    spokenAnswer: totalText.text.length === 0 ? "" : SpokenMaths.answers.determinant(
        differenceValue.written && differenceValue.text === totalABText.text ? differenceValue : { kind: "text", text: totalABText.text },
        totalValue.written && totalValue.text === totalText.text ? totalValue : { kind: "text", text: totalText.text })
    WorkingValue { id: differenceValue; element: "TotalABText" }
    components: ["CalculadoraSarrus", "SymbolDet", "AdManagerSarrus"]
    accent: Theme.accentDeterminant

    // Sarrus' scheme: each column as wide as its widest number needs, so that entries of any
    // length keep apart and the diagonals pass between them.
    readonly property int cellHeight: 44
    readonly property int cellPadding: 28
    readonly property var columnWidths: [
        Math.max(92, cellPadding + Math.max(e00.drawnWidth, e10.drawnWidth, e20.drawnWidth, e30.drawnWidth, e40.drawnWidth)),
        Math.max(92, cellPadding + Math.max(e01.drawnWidth, e11.drawnWidth, e21.drawnWidth, e31.drawnWidth, e41.drawnWidth)),
        Math.max(92, cellPadding + Math.max(e02.drawnWidth, e12.drawnWidth, e22.drawnWidth, e32.drawnWidth, e42.drawnWidth))
    ]
    readonly property real schemeWidth: columnWidths[0] + columnWidths[1] + columnWidths[2]
    readonly property int schemeHeight: 5 * cellHeight
    readonly property var entryGrid: [[e00, e01, e02], [e10, e11, e12], [e20, e21, e22], [e30, e31, e32], [e40, e41, e42]]
    function columnX(column) {
        let x = 0
        for (let c = 0; c < column; ++c)
            x += columnWidths[c]
        return x
    }

    // One typography for the working, drawn from its typed values: the minus sign U+2212, the
    // language's multiplication sign, a negative factor or term in parentheses. The element
    // texts stay as the code writes them (the script driver and the screen reader read them).
    readonly property string timesSign: qsTr("×")
    function minus(text) {
        return text.replace(/-/g, "\u2212")
    }
    function term(text) {
        return text.charAt(0) === "-" ? "(" + minus(text) + ")" : minus(text)
    }
    // The line for `element` from the value the working last wrote there; where the element
    // shows something else (the design's own text, a message), that. Factors are joined by
    // the multiplication sign, each negative one in parentheses; a sum adds a negative term as
    // its subtraction (96 − 84); a difference takes a negative subtrahend in parentheses.
    function drawnLine(value, element, mode, lead) {
        if (!value.written || value.text !== element.text || value.kind !== "number")
            return value.kind === "text" ? element.text : minus(element.text)
        let line = ""
        for (const part of value.parts) {
            if (part.name === "relation" || part.name === "result")
                continue
            const t = part.text
            if (line.length === 0)
                line = mode === "product" ? term(t) : minus(t)
            else if (mode === "product")
                line += " " + timesSign + " " + term(t)
            else if (mode === "sum")
                line += t.charAt(0) === "-" ? " \u2212 " + t.slice(1) : " + " + t
            else
                line += " \u2212 " + term(t)
        }
        const relation = value.partText("relation")
        if (relation.length === 0)
            return line.length > 0 ? line : minus(value.text)
        return (line.length > 0 ? line : lead) + " " + relation + " " + minus(value.partText("result"))
    }

    // A line of the working as drawn: the element keeps the code's text, transparent, and the
    // same line in the page's typography is drawn over it at its size.
    component DrawnText: MathText {
        id: line
        // "product", "sum" or "difference": how the line's terms are joined.
        property string mode: "product"
        property string lead: ""
        property color ink: Theme.text
        readonly property string drawn: design.drawnLine(typedValue, line, mode, lead)
        readonly property real drawnWidth: face.implicitWidth
        // As drawn now, shrunk to the width where the line fits it.
        readonly property real drawnContentWidth: face.contentWidth
        color: "transparent"
        // Heard as maths from the code's text: "(2)X(-3)X(2)= -12" is "2 times minus 3 times 2
        // equals minus 12", not letters and hyphens.
        spokenAsMaths: true
        WorkingValue { id: typedValue; element: line.objectName }
        Text {
            id: face
            // The script driver's texts read the element, whose line this is.
            readonly property bool drawsElement: true
            objectName: line.objectName.length > 0 ? line.objectName + "Drawn" : ""
            anchors.fill: parent
            leftPadding: line.leftPadding
            rightPadding: line.rightPadding
            text: line.drawn
            color: line.ink
            font.family: line.font.family
            font.pixelSize: line.font.pixelSize
            font.bold: line.font.bold
            font.italic: false
            fontSizeMode: line.fontSizeMode
            minimumPixelSize: line.minimumPixelSize
            horizontalAlignment: line.horizontalAlignment
            verticalAlignment: line.verticalAlignment
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }

    // A number of the scheme, centred in its cell.
    component Entry: DrawnText {
        property int row: 0
        property int column: 0
        width: drawnWidth
        x: design.columnX(column) + (design.columnWidths[column] - width) / 2
        y: row * design.cellHeight + (design.cellHeight - height) / 2
        fontSizeMode: Text.FixedSize
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody + 1
    }

    // One diagonal of the scheme over three lines, down to the right (added) or up to the
    // right (subtracted): a line from number to number that stops short of each, with an
    // arrowhead at the end. A Picture the code shows and hides.
    component Diagonal: Item {
        id: diagonal
        readonly property string elementKind: "Picture"
        property int firstRow: 0
        property bool down: true
        property string asset: down ? "Down" : "Up"
        property color tint: "white"
        property string description: ""
        property color color: down ? Theme.diagonalAdded : Theme.diagonalSubtracted
        readonly property var cells: down ? [[firstRow, 0], [firstRow + 1, 1], [firstRow + 2, 2]]
                                          : [[firstRow + 2, 0], [firstRow + 1, 1], [firstRow, 2]]
        // The centre of a cell and the half sizes of the box its number keeps clear.
        function centre(i) {
            const c = cells[i]
            return Qt.point(design.columnX(c[1]) + design.columnWidths[c[1]] / 2, (c[0] + 0.5) * design.cellHeight)
        }
        function clearance(i, dx, dy) {
            const e = design.entryGrid[cells[i][0]][cells[i][1]]
            const hx = Math.max(8, e.drawnWidth / 2 + 6)
            const hy = 15
            return Math.min(dx === 0 ? 1e9 : hx / Math.abs(dx), dy === 0 ? 1e9 : hy / Math.abs(dy))
        }
        // From the edge of number i's box to the edge of number i + 1's.
        function segment(i) {
            const p = centre(i)
            const q = centre(i + 1)
            const len = Math.hypot(q.x - p.x, q.y - p.y)
            const dx = (q.x - p.x) / len
            const dy = (q.y - p.y) / len
            const a = clearance(i, dx, dy)
            const b = clearance(i + 1, dx, dy)
            return { x1: p.x + dx * a, y1: p.y + dy * a, x2: q.x - dx * b, y2: q.y - dy * b, dx: dx, dy: dy }
        }
        readonly property var first: segment(0)
        readonly property var second: segment(1)
        width: design.schemeWidth
        height: design.schemeHeight
        opacity: tint.a
        visible: false

        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeColor: Qt.rgba(diagonal.color.r, diagonal.color.g, diagonal.color.b, 0.6)
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: diagonal.first.x1; startY: diagonal.first.y1
                PathLine { x: diagonal.first.x2; y: diagonal.first.y2 }
                PathMove { x: diagonal.second.x1; y: diagonal.second.y1 }
                PathLine { x: diagonal.second.x2 - 6 * diagonal.second.dx; y: diagonal.second.y2 - 6 * diagonal.second.dy }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: Qt.rgba(diagonal.color.r, diagonal.color.g, diagonal.color.b, 0.8)
                startX: diagonal.second.x2; startY: diagonal.second.y2
                PathLine { x: diagonal.second.x2 - 12 * diagonal.second.dx - 6 * diagonal.second.dy; y: diagonal.second.y2 - 12 * diagonal.second.dy + 6 * diagonal.second.dx }
                PathLine { x: diagonal.second.x2 - 12 * diagonal.second.dx + 6 * diagonal.second.dy; y: diagonal.second.y2 - 12 * diagonal.second.dy - 6 * diagonal.second.dx }
                PathLine { x: diagonal.second.x2; y: diagonal.second.y2 }
            }
        }

        Accessible.role: Accessible.Graphic
        Accessible.name: description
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
    component ProductLine: DrawnText {
        width: parent ? parent.width : 0
        height: 26
        leftPadding: 12
        // Shrinks to the width it is given, never below the readable minimum.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.minimumPixelSize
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
            id: matrixButton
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
        // The panel that comes into view takes the focus from the one that goes.
        onVisibleChanged: if (visible && !design.settling) aText.forceActiveFocus(Qt.TabFocusReason)
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: design.bannerHeight

        // Scrolls when the window is too small for the matrix and its button.
        Flickable {
            id: startPage
            anchors.fill: parent
            contentWidth: Math.max(width, startColumn.width + 2 * Theme.spacing)
            contentHeight: Math.max(height, startColumn.height + 2 * Theme.margin)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: startColumn
                x: (startPage.contentWidth - width) / 2
                y: (startPage.contentHeight - height) / 2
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
                    // Side by side only when the window is wide enough for both.
                    columns: design.landscape && design.width >= 660 ? 2 : 1
                    spacing: design.landscape ? 32 : 24
                    verticalItemAlignment: Grid.AlignVCenter
                    horizontalItemAlignment: Grid.AlignHCenter

                    Grid {
                        columns: design.landscape && design.width >= 480 ? 2 : 1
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
                            width: entries.width + (entries.narrow ? 16 : 24)
                            height: entries.height + 12

                            Rectangle { x: 2; width: 3; height: parent.height; radius: 1.5; color: Theme.rule }
                            Rectangle { x: parent.width - 5; width: 3; height: parent.height; radius: 1.5; color: Theme.rule }

                            Grid {
                                id: entries
                                anchors.centerIn: parent
                                columns: 3
                                spacing: narrow ? 6 : 8
                                // A window too narrow for three full fields: slimmer gaps and fields, a
                                // smaller digit, so that no sideways scroll is needed.
                                readonly property bool narrow: design.width < 3 * 100 + 2 * 8 + 24 + 2 * Theme.margin
                                readonly property int fieldWidth: narrow
                                    ? Math.floor((Math.max(design.width, Theme.minimumWidth) - 2 * Theme.spacing - 16 - 2 * spacing) / 3)
                                    : design.landscape ? 104 : 100
                                readonly property int fieldPixelSize: narrow ? Theme.fontBody - 3 : Theme.fontBody

                                NumberField { id: aText; objectName: "aText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "a"; description: qsTr("Entry a, line 1, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: bText }
                                NumberField { id: bText; objectName: "bText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "b"; description: qsTr("Entry b, line 1, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: cText }
                                NumberField { id: cText; objectName: "cText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "c"; description: qsTr("Entry c, line 1, column 3"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: dText }
                                NumberField { id: dText; objectName: "dText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "d"; description: qsTr("Entry d, line 2, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: eText }
                                NumberField { id: eText; objectName: "eText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "e"; description: qsTr("Entry e, line 2, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: fText }
                                NumberField { id: fText; objectName: "fText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "f"; description: qsTr("Entry f, line 2, column 3"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: gText }
                                NumberField { id: gText; objectName: "gText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "g"; description: qsTr("Entry g, line 3, column 1"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: hText }
                                NumberField { id: hText; objectName: "hText"; width: entries.fieldWidth; font.pixelSize: entries.fieldPixelSize; placeholderString: "h"; description: qsTr("Entry h, line 3, column 2"); accent: design.accent; editOperation: "CalculadoraSarrus.ActualizarNumeros"; nextField: iText }
                                NumberField {
                                    id: iText
                                    objectName: "iText"
                                    width: entries.fieldWidth
                                    font.pixelSize: entries.fieldPixelSize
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
    }

    // ---- Step panel: the worked solution ----
    Item {
        id: stepCanvas
        objectName: "StepCanvas"
        visible: false
        onVisibleChanged: if (visible && !design.settling) matrixButton.forceActiveFocus(Qt.TabFocusReason)
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // Landscape, when both fit side by side: the scheme on the left, the products and sums
        // on the right. Otherwise the scheme above, the products and sums below, each line
        // shrunk to the width down to the readable minimum; only a scheme wider than the window
        // scrolls sideways.
        readonly property real totalsNatural: Math.max(totalABText.drawnWidth, totalText.drawnWidth + 2 * answerFrame.inset)
        readonly property real workNatural: Math.max((productLine1.drawnWidth + productLine1.leftPadding), (productLine2.drawnWidth + productLine2.leftPadding),
                                                     (productLine3.drawnWidth + productLine3.leftPadding), (productLine4.drawnWidth + productLine4.leftPadding),
                                                     (productLine5.drawnWidth + productLine5.leftPadding), (productLine6.drawnWidth + productLine6.leftPadding),
                                                     totalANum.drawnWidth + 26, totalBNum.drawnWidth + 26,
                                                     finalDifference.natural + finalArrow.implicitWidth + totalAB.drawnWidth + 26,
                                                     headingAdded.implicitWidth, headingSubtracted.implicitWidth, 260)
        readonly property real leftWidth: Math.max(design.schemeWidth + 16, totalsNatural) + 2 * Theme.margin
        readonly property bool sideBySide: design.landscape && width >= leftWidth + workNatural + 2 * Theme.margin
        // Stacked, the totals shrink to the width like the working; only the scheme widens the page.
        readonly property real contentWidth: sideBySide ? Math.max(width, leftWidth + workNatural + 2 * Theme.margin)
                                                        : Math.max(width, design.schemeWidth + 16 + 2 * Theme.margin)
        readonly property real workX: sideBySide ? leftWidth + Theme.margin : Theme.margin
        readonly property real workY: sideBySide ? 10 : schemeBox.y + schemeBox.height + 72
        readonly property real workWidth: contentWidth - workX - Theme.margin

        Flickable {
            id: stepPage
            anchors.fill: parent
            contentWidth: stepCanvas.contentWidth
            contentHeight: Math.max(scrollTotal.y + scrollTotal.height, schemeBox.y + schemeBox.height + 72) + Theme.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Item {
                id: steps
                objectName: "Steps"
                width: stepPage.contentWidth
                height: stepPage.contentHeight

                // The matrix, its first two lines written again, and the six diagonals.
                Item {
                    id: schemeBox
                    // Centred in the view, or at the left when the page is wider than the window.
                x: stepCanvas.sideBySide ? Theme.margin + 8 : Math.max(Theme.margin + 8, (stepPage.width - width) / 2)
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
                            model: Math.ceil(design.schemeWidth / 12)
                            Rectangle { width: 6; height: 1; color: Theme.line }
                        }
                    }

                    Diagonal { objectName: "Bar"; firstRow: 0; down: true; description: qsTr("Diagonal a, e, i (added)") }
                    Diagonal { objectName: "Bar2"; firstRow: 1; down: true; description: qsTr("Diagonal d, h, c (added)") }
                    Diagonal { objectName: "Bar3"; firstRow: 2; down: true; description: qsTr("Diagonal g, b, f (added)") }
                    Diagonal { objectName: "Bar4"; firstRow: 0; down: false; description: qsTr("Diagonal c, e, g (subtracted)") }
                    Diagonal { objectName: "Bar5"; firstRow: 1; down: false; description: qsTr("Diagonal f, h, a (subtracted)") }
                    Diagonal { objectName: "Bar6"; firstRow: 2; down: false; description: qsTr("Diagonal i, b, d (subtracted)") }

                    Entry { id: e00; row: 0; column: 0; text: design.typed(aText); description: "a" }
                    Entry { id: e01; row: 0; column: 1; text: design.typed(bText); description: "b" }
                    Entry { id: e02; row: 0; column: 2; text: design.typed(cText); description: "c" }
                    Entry { id: e10; row: 1; column: 0; text: design.typed(dText); description: "d" }
                    Entry { id: e11; row: 1; column: 1; text: design.typed(eText); description: "e" }
                    Entry { id: e12; row: 1; column: 2; text: design.typed(fText); description: "f" }
                    Entry { id: e20; row: 2; column: 0; text: design.typed(gText); description: "g" }
                    Entry { id: e21; row: 2; column: 1; text: design.typed(hText); description: "h" }
                    Entry { id: e22; row: 2; column: 2; text: design.typed(iText); description: "i" }
                    Entry { id: e30; row: 3; column: 0; objectName: "a2Number"; description: qsTr("a again"); ink: Theme.mutedText; visible: false }
                    Entry { id: e31; row: 3; column: 1; objectName: "b2Number"; description: qsTr("b again"); ink: Theme.mutedText; visible: false }
                    Entry { id: e32; row: 3; column: 2; objectName: "c2Number"; description: qsTr("c again"); ink: Theme.mutedText; visible: false }
                    Entry { id: e40; row: 4; column: 0; objectName: "d2Number"; description: qsTr("d again"); ink: Theme.mutedText; visible: false }
                    Entry { id: e41; row: 4; column: 1; objectName: "e2Number"; description: qsTr("e again"); ink: Theme.mutedText; visible: false }
                    Entry { id: e42; row: 4; column: 2; objectName: "f2Number"; description: qsTr("f again"); ink: Theme.mutedText; visible: false }
                }

                // The six products: down the diagonals (added), up the diagonals (subtracted).
                Column {
                    id: products
                    x: stepCanvas.workX
                    y: stepCanvas.workY
                    width: stepCanvas.workWidth
                    spacing: 1

                    Heading { id: headingAdded; text: qsTr("\u2198  Down the diagonals: added"); color: Theme.diagonalAdded }
                    ProductLine { id: productLine1; objectName: "aeiNum"; description: qsTr("a times e times i") }
                    ProductLine { id: productLine2; objectName: "dhc2Num"; description: qsTr("d times h times c") }
                    ProductLine { id: productLine3; objectName: "gb2f2Num"; description: qsTr("g times b times f") }
                    Heading { id: headingSubtracted; text: qsTr("\u2197  Up the diagonals: subtracted"); color: Theme.diagonalSubtracted }
                    ProductLine { id: productLine4; objectName: "cegNum"; description: qsTr("c times e times g") }
                    ProductLine { id: productLine5; objectName: "fha2Num"; description: qsTr("f times h times a") }
                    ProductLine { id: productLine6; objectName: "ib2d2Num"; description: qsTr("i times b times d") }
                }
            }

            // The determinant as soon as it is known, under the scheme.
            Column {
                x: stepCanvas.sideBySide ? schemeBox.x - 8 : Theme.margin
                y: schemeBox.y + schemeBox.height + 6
                width: stepCanvas.sideBySide ? stepCanvas.leftWidth - Theme.margin
                                        : stepCanvas.contentWidth - 2 * Theme.margin
                spacing: 0

                DrawnText {
                    id: totalABText
                    mode: "difference"
                    objectName: "TotalABText"
                    description: qsTr("Sum added minus sum subtracted")
                    width: parent.width
                    height: 28
                    horizontalAlignment: stepCanvas.sideBySide ? Text.AlignLeft : Text.AlignHCenter
                    visible: false
                }
                // The answer: the most prominent thing on the page, framed in the accent colour
                // once the working has written the determinant (not a message in its place).
                DrawnText {
                    id: totalText
                    lead: "|A|"
                    ink: design.accent
                    objectName: "TOTALText"
                    description: qsTr("Determinant")
                    spokenAsMaths: true
                    width: parent.width
                    height: 44
                    horizontalAlignment: stepCanvas.sideBySide ? Text.AlignLeft : Text.AlignHCenter
                    font.pixelSize: Theme.fontResult
                    font.bold: true
                    visible: false

                    WorkingValue { id: totalValue; element: "TOTALText" }
                    Rectangle {
                        id: answerFrame
                        objectName: "answerFrame"
                        readonly property real inset: 10
                        z: -1
                        visible: totalValue.kind === "number" && totalValue.text === totalText.text
                        x: (totalText.horizontalAlignment === Text.AlignHCenter
                            ? (totalText.width - totalText.drawnContentWidth) / 2 : 0) - inset
                        y: (totalText.height - height) / 2
                        width: totalText.drawnContentWidth + 2 * inset
                        height: totalText.contentHeight + 6
                        radius: 8
                        // A tint, not a panel: nothing under it is hidden.
                        color: Qt.rgba(design.accent.r, design.accent.g, design.accent.b, 0.08)
                        border.color: design.accent
                        border.width: 3
                    }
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
                    DrawnText { id: totalANum; objectName: "TotalANum"; description: qsTr("Sum of the products added"); mode: "sum"; width: parent.width - 26; height: 28; ink: Theme.diagonalAdded; font.pixelSize: Theme.fontBody - 2; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.minimumPixelSize }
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
                    DrawnText { id: totalBNum; objectName: "TotalBNum"; description: qsTr("Sum of the products subtracted"); mode: "sum"; width: parent.width - 26; height: 28; ink: Theme.diagonalSubtracted; font.pixelSize: Theme.fontBody - 2; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.minimumPixelSize }
                }
                // Wraps before the determinant when the line does not fit the width.
                Flow {
                    id: finalRow
                    opacity: totalAB.text.length > 0 ? 1 : 0
                    width: parent.width
                    leftPadding: 26
                    spacing: 0
                    Row {
                        id: finalDifference
                        height: 36
                        // Both sums shrink alike when the row is wider than the column.
                        readonly property real natural: sumAdded2.drawnWidth + finalMinus.implicitWidth + sumSubtracted2.drawnWidth
                        readonly property real scale: Math.min(1, (finalRow.width - finalRow.leftPadding - finalMinus.implicitWidth)
                                                                  / Math.max(1, sumAdded2.drawnWidth + sumSubtracted2.drawnWidth))
                        DrawnText { id: sumAdded2; objectName: "TotalANum2"; description: qsTr("Sum added"); width: drawnWidth * finalDifference.scale; height: 36; ink: Theme.diagonalAdded; font.pixelSize: Theme.fontBody }
                        Text {
                            id: finalMinus
                            height: 36
                            verticalAlignment: Text.AlignVCenter
                            text: "\u2212"
                            leftPadding: Theme.signSpacing
                            rightPadding: Theme.signSpacing
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.ignored: true
                        }
                        DrawnText { id: sumSubtracted2; objectName: "TotalBNum2"; description: qsTr("Sum subtracted"); width: drawnWidth * finalDifference.scale; height: 36; ink: Theme.diagonalSubtracted; font.pixelSize: Theme.fontBody }
                    }
                    Row {
                        id: finalDeterminant
                        height: 36
                        Text {
                            id: finalArrow
                            height: 36
                            verticalAlignment: Text.AlignVCenter
                            text: "\u21D2"
                            leftPadding: 2 * Theme.signSpacing
                            rightPadding: 2 * Theme.signSpacing
                            color: Theme.mutedText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.ignored: true
                        }
                        DrawnText { id: totalAB; objectName: "TotalAB"; description: qsTr("Determinant"); lead: "|A|"; width: Math.min(drawnWidth, finalRow.width - finalRow.leftPadding - finalArrow.width); height: 36; ink: design.accent; font.pixelSize: Theme.fontLarge; font.bold: true }
                    }
                }
            }
        }
    }
}
