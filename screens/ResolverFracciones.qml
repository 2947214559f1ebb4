// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso

// Two fractions a/b and c/d, one operation, and the worked solution read as a pupil writes
// it: = (e op g)/(f x h) = i/j = k/l = m. The solution is a Flow of "= value" pieces, so it
// runs on one or two lines beside the inputs in landscape and below them in portrait, and
// a long number moves a whole piece to the next line instead of being clipped.
ScreenDesign {
    id: design
    // The two fractions as typed, the working from its typed values and the answer line, as
    // they read aloud.
    spokenAnswer: iValue.text.length === 0 ? "" : SpokenMaths.answers.fractions({
        first: aField.text + "/" + bField.text,
        operation: ["×", "+", "−", "÷"][Math.max(0, operation.currentIndex)],
        second: cField.text + "/" + dField.text,
        combinedSign: equals2.text, combined: combined,
        simplifiedSign: equals3.text, simplified: simplified,
        decimalSign: equals4.text, decimal: decimal,
        line: answer.text
    })
    // i/j and k/l are fractions, written with their terms into their denominators' elements.
    WorkingValue { id: combined; element: "jNumber" }
    WorkingValue { id: simplified; element: "lNumber" }
    WorkingValue { id: decimal; element: "mNumber" }
    components: ["Scenes", "CalculadoraFracciones", "SymbolController", "AdManagerFractions", "appreview"]
    assets: ({ "Piezas": "qrc:/assets/fractions/pieces.svg" })
    accent: Theme.accentFractions

    QtObject {
        id: lay
        // Side by side only when the solution keeps a useful width beside the inputs.
        readonly property bool wide: design.landscape && design.width >= inputWidth + 4 * Theme.margin + 200
        // In the page, which scrolls under the header when the window is too small.
        readonly property real top: wide ? 10 : 16
        // A window narrower than the inputs at full size: slimmer margins, sign and fields,
        // so that nothing needs a sideways scroll.
        readonly property bool narrow: design.width < 2 * Theme.fieldWidth + 64 + 2 * Theme.spacing + 2 * Theme.margin
        readonly property real margin: narrow ? Theme.spacing : Theme.margin
        readonly property real signWidth: narrow ? 48 : 64
        readonly property real fieldWidth: Math.min(Theme.fieldWidth,
            Math.floor((Math.max(design.width, Theme.minimumWidth) - 2 * margin - signWidth - 2 * Theme.spacing) / 2))
        readonly property real inputWidth: 2 * fieldWidth + signWidth + 2 * Theme.spacing
        readonly property real pageWidth: Math.max(design.width, inputWidth + 2 * margin)
        readonly property real inputX: wide ? margin : (pageWidth - inputWidth) / 2
        readonly property real solutionX: wide ? inputX + inputWidth + 2 * margin : margin
        readonly property real solutionY: wide ? top : controls.y + controls.height + 20
        readonly property real solutionWidth: pageWidth - solutionX - margin
    }

    component TermField: NumberField {
        width: lay.fieldWidth
        accent: Theme.accentFractions
        // Slimmer fields take a smaller digit, so that "-1234.56" still shows whole.
        font.pixelSize: lay.narrow ? Theme.fontBody + 2 : Theme.fontLarge
        editOperation: "CalculadoraFracciones.ActualizarNumeros"
    }

    // One typography for the page: the minus sign U+2212 and the multiplication sign of the
    // language for the hyphen and the "x" the code writes.
    function drawnSign(text) {
        return text === "x" ? qsTr("×") : text === "-" ? "\u2212" : text
    }
    function drawnNumber(text) { return text.replace(/-/g, "\u2212") }

    // A label of the worked solution: the code writes its text, byte for byte, and the design
    // draws the value behind it: a sign as the sign of the language, upright whatever angle the
    // code gave it, a number with the minus sign, in parentheses where it is a negative operand
    // after a sign.
    component Drawn: MathText {
        id: drawn
        // The element keeps the code's text, transparent; its face draws the value over it.
        color: "transparent"
        property color ink: Theme.text
        property bool operand: false
        // In a line of words, the one term drawn as a number (the answer's result).
        property string term: ""
        property int pixelSize: Theme.fontBody
        property bool bold: false
        readonly property real drawnWidth: glyphs.implicitWidth
        readonly property real drawnHeight: glyphs.implicitHeight
        fontSizeMode: Text.FixedSize
        font.pixelSize: pixelSize
        font.bold: bold
        // Heard as drawn, in words: "(−4)" is "minus 4", "·" is "times".
        spokenAsMaths: true

        WorkingValue { id: typed; element: drawn.objectName }
        // The typed value while the element shows its text: a new solve empties the labels
        // before its steps write them again.
        readonly property bool fromValue: typed.written && typed.text === text
        readonly property var drawnNumberValue: !fromValue ? undefined
            : typed.kind === "fraction" ? (typed.part("denominator") || {}).number : typed.number
        readonly property string drawnText: {
            if (text === "")
                return ""
            if (term !== "" || (fromValue && typed.kind === "text"))
                return term !== "" && text.indexOf(term) >= 0 ? text.replace(term, design.drawnNumber(term)) : text
            if (fromValue ? typed.kind === "sign" : (text === "x" || text === "-"))
                return design.drawnSign(text)
            const negative = drawnNumberValue !== undefined && drawnNumberValue !== null ? drawnNumberValue < 0
                                                                                           : text.startsWith("-")
            const shown = design.drawnNumber(text)
            return operand && negative ? "(" + shown + ")" : shown
        }

        Text {
            id: glyphs
            // The script driver's texts read the element, whose value this is.
            readonly property bool drawsElement: true
            width: drawn.width
            height: drawn.height
            rotation: -drawn.rotation
            text: drawn.drawnText
            color: drawn.ink
            font.family: Theme.fontFamily
            font.pixelSize: drawn.pixelSize
            font.bold: drawn.bold
            horizontalAlignment: drawn.horizontalAlignment
            wrapMode: drawn.wrapMode
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        Accessible.name: {
            const said = spokenAsMaths ? SpokenMaths.spoken(glyphs.text) : glyphs.text
            return description.length > 0 ? description + " " + said : said
        }
    }

    // A value of the worked solution: as wide as its text, never narrower than a digit pair,
    // so the pieces do not jump while the steps fill them in.
    component Value: Drawn {
        width: Math.max(drawnWidth + 6, 34)
        height: 38
        horizontalAlignment: Text.AlignHCenter
        pixelSize: Theme.fontLarge
    }

    // A sign inside the combined fraction: "+", "-", "x", or the common denominator, with the
    // same space on each side of it (the terms beside it close up to it).
    component Sign: Drawn {
        width: drawnWidth + 16
        height: 38
        horizontalAlignment: Text.AlignHCenter
        pixelSize: Theme.fontLarge
        visible: false
    }

    component Equals: MathText {
        width: 30
        height: 86
        text: "="
        fontSizeMode: Text.FixedSize
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontResult
        color: Theme.accentFractions
        visible: false
        // The code writes "≈" where the value after the sign is shown rounded.
        Accessible.name: text === "\u2248" ? qsTr("approximately equals") : qsTr("equals")
    }

    HeaderBar {
        title: qsTr("Fractions")
        accent: Theme.accentFractions
        homeOperation: "Scenes.SceneBack"
    }

    Flickable {
        id: page
        y: Theme.headerHeight
        width: design.width
        height: design.height - y - design.bannerHeight
        contentWidth: Math.max(lay.pageWidth, lay.solutionX + solution.childrenRect.width * solution.scale + lay.margin)
        contentHeight: solutionArea.y + solutionArea.height + Theme.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // ---- The two fractions and the operation between them ----
        Row {
            id: inputs
            x: lay.inputX
            y: lay.top
            spacing: Theme.spacing

            Column {
                spacing: 4
                TermField {
                    id: aField
                    objectName: "aText"
                    placeholderString: "a"
                    description: qsTr("First numerator")
                    nextField: bField
                }
                FractionBar {
                    width: lay.fieldWidth
                    description: qsTr("first fraction bar")
                }
                TermField {
                    id: bField
                    objectName: "bText"
                    placeholderString: "b"
                    description: qsTr("First denominator")
                    nextField: cField
                }
            }

            Item {
                width: lay.signWidth
                height: aField.height * 2 + 10
                MathText {
                    id: principal
                    objectName: "SimboloPrincipal"
                    anchors.centerIn: parent
                    width: Math.min(56, parent.width)
                    height: 56
                    text: "x"
                    description: qsTr("Operation")
                    fontSizeMode: Text.FixedSize
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "Nimbus Sans"
                    font.pixelSize: 48
                    font.bold: true
                    // The code colours its sign: the face below draws it in that colour, and the
                    // element's own text, the code's, stays transparent under it.
                    property color ink: Theme.multiplication
                    color: "transparent"
                    onColorChanged: {
                        if (color.a > 0) {
                            ink = color
                            color = "transparent"
                        }
                    }
                    Accessible.ignored: true
                }
                // The sign in the page's typography, upright whatever angle the code gave the
                // element: × (· in Spanish), "+", the minus sign for the code's "-", and ÷ for
                // the "%" the code turns into a division sign.
                Text {
                    id: principalFace
                    // The script driver's texts read the element, whose sign this is.
                    readonly property bool drawsElement: true
                    objectName: "SimboloPrincipalDrawn"
                    anchors.centerIn: parent
                    width: Math.min(56, parent.width)
                    height: 56
                    text: principal.text === "%" ? "\u00F7" : design.drawnSign(principal.text)
                    color: principal.ink
                    // A darker rim keeps the light green of the addition legible on the page.
                    style: Text.Outline
                    styleColor: Qt.darker(color, 1.6)
                    font.family: Theme.fontFamily
                    font.pixelSize: 48
                    font.bold: true
                    font.italic: false
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: principal.description + " " + SpokenMaths.spoken(text)
                }
            }

            Column {
                spacing: 4
                TermField {
                    id: cField
                    objectName: "cText"
                    placeholderString: "c"
                    description: qsTr("Second numerator")
                    nextField: dField
                }
                FractionBar {
                    width: lay.fieldWidth
                    description: qsTr("second fraction bar")
                }
                TermField {
                    id: dField
                    objectName: "dText"
                    placeholderString: "d"
                    description: qsTr("Second denominator")
                    acceptOperation: "CalculadoraFracciones.Resolver"
                }
            }
        }

        Row {
            id: controls
            x: lay.inputX
            y: inputs.y + inputs.height + (lay.wide ? 16 : 14)
            width: lay.inputWidth
            spacing: Theme.spacing

            ChoiceBox {
                id: operation
                objectName: "Operacion"
                width: controls.width - solve.width - controls.spacing
                model: [qsTr("Multiplication"), qsTr("Addition"), qsTr("Subtraction"), qsTr("Division")]
                changeOperation: "CalculadoraFracciones.Operaciones"
                description: qsTr("Operation")
            }
            AppButton {
                id: solve
                text: qsTr("Solve")
                accent: Theme.accentFractions
                operation: "CalculadoraFracciones.Resolver"
                description: qsTr("Solve")
                width: 116
            }
        }

        // ---- The worked solution ----
        Item {
            id: solutionArea
            x: lay.solutionX
            y: lay.solutionY
            width: lay.solutionWidth
            // The rest of the view, or what the solution needs when it is longer.
            height: Math.max(page.height - y - Theme.spacing,
                             solution.childrenRect.height * solution.scale + (answerFrame.visible ? Theme.spacing + answerFrame.height : 0))

            // Shown until the first solution appears, and again after a new choice clears it.
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacing
                visible: !slide2.visible
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/assets/fractions/pieces.svg"
                    width: 150
                    height: 72
                    sourceSize.width: 300
                    sourceSize.height: 144
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
                Text {
                    width: Math.min(solutionArea.width, 300)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Type both fractions, choose the operation and press Solve.")
                    color: Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall + 1
                }
            }

            // Never seen by the pupil: the solution hides it and never shows it again.
            PictureItem {
                objectName: "Slide1"
                asset: "Piezas"
                source: "qrc:/assets/fractions/pieces.svg"
                width: 100
                height: 48
                visible: false
                description: qsTr("fraction pieces")
            }

            // Scaled down as a whole when very long numbers need more room than the area has,
            // never below the readable minimum; what is still too wide scrolls with the page
            // (the flow's own width does not depend on the scale: no loop).
            Flow {
                id: solution
                width: parent.width
                height: childrenRect.height
                spacing: 10
                transformOrigin: Item.TopLeft
                scale: Math.max(Theme.minimumPixelSize / Theme.fontLarge,
                                Math.min(1, solutionArea.width / Math.max(1, childrenRect.width)))

                // = (e op g) / (f x h)
                Row {
                    Equals { objectName: "SimboloIgual1" }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            id: combinedTop
                            anchors.horizontalCenter: parent.horizontalCenter
                            // The terms close up to the sign between them: the space on each side of
                            // it is the sign's own, whatever each term's width.
                            Value { objectName: "eNumber"; horizontalAlignment: Text.AlignRight; description: qsTr("First term") }
                            Sign { objectName: "SimboloSuma"; text: "+"; description: qsTr("Operation") }
                            Value { objectName: "gNumber"; operand: true; horizontalAlignment: Text.AlignLeft; description: qsTr("Second term") }
                        }
                        Item {
                            width: slide2.width
                            height: 10
                            FractionBar {
                                id: slide2
                                objectName: "Slide2"
                                anchors.centerIn: parent
                                numerator: combinedTop
                                denominator: combinedBottom
                                visible: false
                            }
                        }
                        Row {
                            id: combinedBottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            Value { objectName: "fNumber"; horizontalAlignment: Text.AlignRight; description: qsTr("First factor") }
                            Sign { objectName: "SimboloMultiplicar"; text: "x"; description: qsTr("Denominator") }
                            Value { objectName: "hNumber"; operand: true; horizontalAlignment: Text.AlignLeft; description: qsTr("Second factor") }
                        }
                    }
                }

                // = i / j
                Row {
                    Equals { id: equals2; objectName: "SimboloIgual2" }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Value { id: iValue; objectName: "iNumber"; description: qsTr("Numerator"); anchors.horizontalCenter: parent.horizontalCenter }
                        Item {
                            width: slide3.width
                            height: 10
                            FractionBar {
                                id: slide3
                                objectName: "Slide3"
                                anchors.centerIn: parent
                                numerator: iValue
                                denominator: jValue
                                visible: false
                            }
                        }
                        Value { id: jValue; objectName: "jNumber"; description: qsTr("Denominator"); anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }

                // = k / l, simplified
                Row {
                    Equals { id: equals3; objectName: "SimboloIgual3" }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Value { id: kValue; objectName: "kNumber"; description: qsTr("Simplified numerator"); anchors.horizontalCenter: parent.horizontalCenter }
                        Item {
                            width: slide4.width
                            height: 10
                            FractionBar {
                                id: slide4
                                objectName: "Slide4"
                                anchors.centerIn: parent
                                numerator: kValue
                                denominator: lValue
                                visible: false
                            }
                        }
                        Value { id: lValue; objectName: "lNumber"; description: qsTr("Simplified denominator"); anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }

                // = m, the decimal value: working like the rest, the answer comes under it
                Row {
                    Equals { id: equals4; objectName: "SimboloIgual4" }
                    Value {
                        id: mValue
                        objectName: "mNumber"
                        description: qsTr("Decimal value")
                        height: 86
                    }
                }
            }

            // The result as a teacher writes it, the last line of the working, under the flow:
            // the most prominent thing on the page, framed in the accent colour. Its result is
            // drawn from the answer's typed value, with the minus sign of the page; it breaks
            // only between words, never inside the result.
            Rectangle {
                id: answerFrame
                y: solution.y + solution.height * solution.scale + Theme.spacing
                width: parent.width
                height: answer.height + 2 * Theme.spacing
                visible: answer.text !== ""
                color: Theme.surface
                radius: Theme.radius
                border.color: Theme.accentFractions
                border.width: 3

                Drawn {
                    id: answer
                    objectName: "answerLine"
                    x: Theme.spacing
                    y: Theme.spacing
                    width: parent.width - 2 * Theme.spacing
                    height: drawnHeight
                    wrapMode: Text.WordWrap
                    // As large as the result drawn whole within the frame allows: the line
                    // breaks between words only, and no word may be wider than the frame.
                    pixelSize: Math.max(Theme.fontBody, Math.min(Theme.fontResult,
                        Math.floor(Theme.fontResult * width / Math.max(1, widestWord.advanceWidth))))
                    bold: true
                    ink: Theme.accentFractions
                    description: qsTr("answer")
                    spokenAsMaths: true
                    term: {
                        const entries = design.working.answer.entries
                        const result = entries && entries.result ? entries.result[0] : undefined
                        return result ? result.text : ""
                    }
                }
                TextMetrics {
                    id: widestWord
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontResult
                    font.bold: true
                    text: answer.drawnText.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
                }
            }
        }
    }
}
