// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso

// a x² + b x + c = 0, worked by the quadratic formula the way a pupil writes it: the
// substituted formula, -b, b² - 4ac and 2a, the formula with the discriminant and its
// verdict, then each root from the formula to its final form.
ScreenDesign {
    id: screen
    components: ["CalculadoraSegundoGrado", "SymbolControllerSegundoGrado", "AdManagerQuindel", "appreview",
                 "Scenes"]
    assets: ({ "Bien": "qrc:/assets/quadratic/tick.svg", "Mal": "qrc:/assets/quadratic/cross.svg" })
    accent: Theme.accentQuadratic
    spokenAnswer: spokenRoots

    // The roots of the formula in words from the answer's typed values, once the answer line
    // shows that answer; any other line (no real root, the linear equation, a message) as its
    // words.
    WorkingValue { id: shownLine; element: "answerLine" }
    readonly property string spokenRoots: SpokenMaths.answers.quadratic(working ? working.answer : null,
                                                                        shownLine.written ? shownLine.text : null,
                                                                        answerLine.text)

    readonly property int gap: 12
    readonly property int fieldWidth: landscape ? 92 : 80

    // One typography for the maths on the page, drawn from the working's typed values: the
    // minus sign U+2212, the language's multiplication sign, a negative factor in parentheses.
    // The element texts stay as the code writes them (the script driver reads them).
    readonly property string timesSign: qsTr("×")
    function minus(text) {
        return String(text === undefined || text === null ? "" : text).replace(/-/g, "\u2212")
    }
    // A radical's head as written by hand: "−2 − 2", "3 +", the operator spaced; a negative
    // coefficient turns the operator ("+" and -1 is "−"), and a coefficient 1 is not written.
    function radicalHead(parts) {
        let coefficient = parts.coefficient || ""
        let subtracted = parts.sign === "-"
        if (coefficient.startsWith("-")) {
            coefficient = coefficient.substring(1)
            subtracted = !subtracted
        }
        if (coefficient === "1")
            coefficient = ""
        const operator = subtracted ? "\u2212" : "+"
        if (parts.lead === undefined || parts.lead.length === 0)
            return (subtracted ? operator : "") + coefficient
        return minus(parts.lead) + " " + operator + (coefficient.length > 0 ? " " + coefficient : "")
    }

    // A number the code writes, drawn over in the page's typography: the element keeps the
    // code's text, transparent; its face, named after it with "Drawn", shows the number.
    component Drawn: MathText {
        id: drawnLabel
        property color ink: Theme.text
        color: "transparent"
        width: face.implicitWidth
        // "-2" heard as "minus 2", not as a hyphen.
        spokenAsMaths: true
        Text {
            id: face
            // The script driver's texts read the element, whose value this is.
            readonly property bool drawsElement: true
            objectName: drawnLabel.objectName.length > 0 ? drawnLabel.objectName + "Drawn" : ""
            anchors.fill: parent
            text: screen.minus(drawnLabel.text)
            color: drawnLabel.ink
            font.family: drawnLabel.font.family
            font.pixelSize: drawnLabel.font.pixelSize
            font.bold: drawnLabel.font.bold
            font.italic: false
            horizontalAlignment: drawnLabel.horizontalAlignment
            verticalAlignment: drawnLabel.verticalAlignment
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }

    // A label the steps write. Its text stays exactly as written; what it draws comes from the
    // typed value written into it: a radical's lead, sign and coefficient, room for its root
    // sign (hookX and hookWidth say where) and its radicand; a fraction's numerator; any
    // other value as its text.
    component SolutionText: Item {
        id: st
        readonly property string elementKind: "Label"
        property string text: ""
        property color color: Theme.text
        property string description: ""
        property int pixelSize: Theme.fontBody
        property bool bold: false
        WorkingValue { id: typed; element: st.objectName }
        readonly property bool radical: typed.kind === "radical"
        readonly property var parts: typed.partTexts
        readonly property string drawn: radical ? typed.shown(screen.radicalHead(parts))
            : typed.kind === "fraction" ? typed.shown(screen.minus(parts.numerator)) : screen.minus(text)
        readonly property string radicand: radical ? typed.shown(parts.radicand) : ""
        // An operator before the root sign keeps its spacing from it, as between two terms.
        readonly property bool afterOperator: radical && /[+\u2212]$/.test(drawn)
        readonly property real hookX: radical ? head.implicitWidth + gapBeforeRoot.width + 1 : 0
        readonly property real hookWidth: radical ? room.width : 0
        readonly property real radicandWidth: radical ? tail.implicitWidth : glyphs.implicitWidth

        implicitWidth: glyphs.implicitWidth
        implicitHeight: text.length > 0 ? head.implicitHeight : 0

        Row {
            id: glyphs
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: head
                text: st.drawn
                color: st.color
                font.family: Theme.fontFamily
                font.pixelSize: st.pixelSize
                font.bold: st.bold
                textFormat: Text.PlainText
            }
            Item {
                id: gapBeforeRoot
                visible: st.afterOperator
                width: visible ? Theme.signSpacing : 0
                height: 1
            }
            Item {
                id: room
                visible: st.radical
                width: Math.round(st.pixelSize * 0.75)
                height: 1
            }
            Text {
                id: tail
                visible: st.radical
                text: st.radicand
                color: st.color
                font: head.font
                textFormat: Text.PlainText
            }
        }

        Accessible.role: Accessible.StaticText
        Accessible.name: (description.length > 0 ? description + " " : "") + SpokenMaths.spoken(drawn)
                         + (radical ? " " + qsTr("root of") + " " + SpokenMaths.spoken(radicand) : "")
    }

    // A term and its root sign: the sign stands over a radical's radicand or, with `whole`,
    // over all of it. Both are elements of their own, shown by the code.
    component RootedText: Item {
        id: rt
        property alias labelName: value.objectName
        property alias signName: sign.objectName
        property alias description: value.description
        property alias pixelSize: value.pixelSize
        property alias bold: value.bold
        property alias color: value.color
        property bool whole: false
        property bool signAlwaysShown: false
        property alias term: value
        readonly property real hook: Math.round(Math.max(value.implicitHeight, 20) * 0.55)
        readonly property real lead: whole && sign.visible ? hook + 2 : 0

        implicitWidth: value.visible ? lead + value.implicitWidth + (sign.visible ? 3 : 0) : 0
        implicitHeight: Math.max(value.implicitHeight, 20) + 8

        SolutionText {
            id: value
            x: rt.lead
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 2
        }
        RadicalSign {
            id: sign
            visible: false
            x: rt.whole ? 0 : value.x + value.hookX
            y: value.y - 3
            hookWidth: rt.whole ? rt.hook : value.hookWidth
            radicandWidth: value.radicandWidth + 3
            width: hookWidth + radicandWidth
            height: value.implicitHeight + 4
            color: value.color
        }
        Component.onCompleted: if (signAlwaysShown) sign.visible = true
    }

    // The sign the working relates the values written into `element` to what stands before
    // them with: "≈" where one of them is shown rounded, "=" where every one is shown as it is.
    component Relation: WorkingValue {
        // Read from `parts`, whose change notifies, so the sign follows each solve.
        readonly property string sign: {
            for (const part of parts)
                if (part.name === "relation")
                    return part.text
            return "="
        }
    }
    Relation { id: substitutedRelation; element: "cNumber2" }
    Relation { id: minusBRelation; element: "dNumber" }
    Relation { id: discriminantRelation; element: "fNumber" }
    Relation { id: twoARelation; element: "gNumber" }
    Relation { id: withDiscriminantRelation; element: "gNumber2" }

    // A number the formula quotes: in parentheses when it is negative.
    component Quoted: Row {
        id: quoted
        property alias labelName: value.objectName
        property alias description: value.description
        // Direction marks (an "ar" minus sign carries one) do not count.
        readonly property string bare: value.text.replace(/[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/g, "")
        readonly property bool negative: bare.length > 0 && (bare[0] === "-" || bare[0] === "\u2212")
        Sign { text: quoted.negative ? "(" : "" }
        Drawn { id: value }
        Sign { text: quoted.negative ? ")" : "" }
    }

    // A term the code writes with its own sign ("-24"). When no operator stands before it,
    // the design draws its minus as the operator, spaced like "+", and the digits after it;
    // the text stays exactly as written.
    component SignedTerm: Item {
        id: term
        readonly property string elementKind: "Label"
        property string text: ""
        property color color: Theme.text
        property string description: ""
        property bool operatorDrawn: false
        readonly property bool negative: text.length > 1 && (text[0] === "-" || text[0] === "\u2212")
        implicitWidth: digits.implicitWidth
        implicitHeight: digits.implicitHeight
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        MathText {
            id: digits
            text: screen.minus(term.operatorDrawn && term.negative ? term.text.substring(1) : term.text)
            color: term.color
            Accessible.ignored: true
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: (description.length > 0 ? description + " " : "") + SpokenMaths.spoken(text)
    }

    // The signs and words of the method, drawn by the design.
    component Sign: Text {
        // An operator between two terms: the one spacing on each side.
        property bool spaced: false
        leftPadding: spaced && text.length > 0 ? Theme.signSpacing : 0
        rightPadding: leftPadding
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        textFormat: Text.PlainText
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        // A reader hears the values by their names and the solution as a whole when it has
        // appeared, not "(", "−" and "=" one by one.
        Accessible.ignored: true
    }

    // One root, from the formula to its final form and, on the toggle, its decimal value.
    component RootRow: Grid {
        id: row
        // The unknown named before the first sign: "x₁", or "x" for a double root.
        property string caption: "x"
        property string sign: "+"
        property alias dName: d.objectName
        property alias iName: i.labelName
        property alias iSignName: i.signName
        property alias gName: g.objectName
        property alias jName: j.labelName
        property alias jSignName: j.signName
        property alias g2Name: g2.objectName
        property alias finalName: finalTerm.labelName
        property alias finalSignName: finalTerm.signName
        property alias barName: bar.objectName
        property alias denominatorName: denominator.objectName
        property alias resultName: result.objectName
        property string which: qsTr("first root")
        readonly property bool showingDecimal: result.visible
        // The final form beside the working instead of under it.
        property bool oneLine: false
        // Each sign as the working relates what follows it: the formula, the numerator over 2a,
        // the final form and the decimal.
        property alias formulaRelation: formulaSign.element
        property alias middleRelation: middleSign.element
        property alias finalRelation: finalSign.element
        property alias resultRelation: resultSign.element
        Relation { id: formulaSign }
        Relation { id: middleSign }
        Relation { id: finalSign }
        Relation { id: resultSign }

        columns: oneLine ? 2 : 1
        rowSpacing: 4
        columnSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter

        Row {
            id: formula
            spacing: 8
            Sign { id: caption; text: row.caption + " " + formulaSign.sign }
            Column {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    id: formulaTop
                    anchors.horizontalCenter: parent.horizontalCenter
                    Drawn { id: d; anchors.verticalCenter: parent.verticalCenter; description: qsTr("minus b") }
                    Sign { text: d.text.length > 0 ? row.sign : ""; spaced: true }
                    RootedText { id: i; whole: true; anchors.verticalCenter: parent.verticalCenter; description: qsTr("root of the discriminant") }
                }
                FractionBar { anchors.horizontalCenter: parent.horizontalCenter; numerator: formulaTop; denominator: g; visible: g.text.length > 0 }
                Drawn { id: g; anchors.horizontalCenter: parent.horizontalCenter; description: "2 a" }
            }
            Sign { text: j.term.text.length > 0 ? middleSign.sign : "" }
            Column {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                RootedText { id: j; anchors.horizontalCenter: parent.horizontalCenter; description: qsTr("%1 numerator").arg(row.which) }
                FractionBar { anchors.horizontalCenter: parent.horizontalCenter; numerator: j; denominator: g2; visible: g2.text.length > 0 }
                Drawn { id: g2; anchors.horizontalCenter: parent.horizontalCenter; description: qsTr("%1 denominator").arg(row.which) }
            }
        }
        // The final form under the working, its "=" under the first.
        Row {
            id: answer
            spacing: 8
            leftPadding: row.oneLine ? 0 : caption.implicitWidth + formula.spacing
            Sign {
                text: result.visible ? resultSign.sign : (finalTerm.term.text.length > 0 ? finalSign.sign : "")
            }
            Column {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                // Drawn as working, the size it always had: the answer line is the answer.
                RootedText {
                    id: finalTerm
                    anchors.horizontalCenter: parent.horizontalCenter
                    pixelSize: Theme.fontLarge
                    description: row.which
                }
                FractionBar {
                    id: bar
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    numerator: finalTerm
                    denominator: denominator
                    height: 3
                }
                SolutionText {
                    id: denominator
                    anchors.horizontalCenter: parent.horizontalCenter
                    pixelSize: Theme.fontLarge
                    description: qsTr("%1 denominator").arg(row.which)
                }
            }
            Drawn {
                id: result
                visible: false
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontLarge
                description: qsTr("%1 as a decimal").arg(row.which)
            }
        }
    }

    // An entry field for a coefficient. Long numbers take a smaller size rather than
    // scroll out of sight.
    component Coefficient: NumberField {
        id: coefficient
        accent: Theme.accentQuadratic
        editOperation: "CalculadoraSegundoGrado.Actualizar"
        font.pixelSize: Math.max(Theme.minimumPixelSize, Math.min(Theme.fontBody,
                        Math.floor(Theme.fontBody * (width - leftPadding - rightPadding - 2)
                                   / Math.max(1, typed.advanceWidth))))
        TextMetrics { id: typed; font.family: Theme.fontFamily; font.pixelSize: Theme.fontBody; text: coefficient.text }
    }

    // The answer line the code writes, drawn as the page's answer: framed, large, in the accent
    // colour. It breaks only between two roots, or before "≈" where a root does not fit whole,
    // never inside a term or after a sign; a piece still too wide is drawn smaller.
    component AnswerText: MathText {
        id: answerText
        readonly property int padding: 10
        readonly property real room: width - 2 * padding
        // The element's text stays as the code writes it, drawn over by its face in pieces.
        color: "transparent"
        height: text.length > 0 ? pieces.implicitHeight + 2 * padding : 0
        font.pixelSize: Theme.fontLarge
        font.bold: true
        spokenAsMaths: true
        FontMetrics { id: metrics; font: answerText.font }
        // Each root ends with its ";" as the line writes it. A root too wide for the room breaks
        // before its "≈"; words before the maths and a sentence break between words.
        function piecesOf(root) {
            if (metrics.advanceWidth(screen.minus(root)) <= room)
                return [root]
            const approximately = root.indexOf(" \u2248 ")
            if (approximately >= 0)
                return [root.substring(0, approximately), root.substring(approximately + 1)]
            const equals = root.indexOf(" = ")
            if (equals < 0)
                return root.split(" ")
            const colon = root.lastIndexOf(": ", equals)
            if (colon < 0)
                return [root]
            return root.substring(0, colon + 1).split(" ").concat([root.substring(colon + 2)])
        }
        readonly property var parts: {
            let out = []
            if (text.length === 0)
                return out
            const roots = text.split(";  ")
            for (let n = 0; n < roots.length; ++n)
                out = out.concat(piecesOf(roots[n] + (n + 1 < roots.length ? ";" : "")))
            return out
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.accentQuadratic
            border.width: 2
        }
        Flow {
            id: pieces
            x: answerText.padding
            y: answerText.padding
            width: answerText.room
            spacing: Math.round(answerText.font.pixelSize * 0.6)
            Repeater {
                model: answerText.parts
                Text {
                    required property string modelData
                    // The script driver's texts read the element, whose line this is.
                    readonly property bool drawsElement: true
                    // One minus sign on the page, the sign of a number included.
                    text: screen.minus(modelData)
                    width: Math.min(implicitWidth, pieces.width)
                    color: Theme.accentQuadratic
                    font.family: Theme.fontFamily
                    font.pixelSize: answerText.font.pixelSize
                    font.bold: true
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.minimumPixelSize
                    Accessible.ignored: true
                }
            }
        }
    }

    // A check by substitution the code writes, drawn as working under the answer: the text
    // colour, no frame. It breaks only before a "+", "−" or "=" between two terms, never inside
    // a term or after a sign; a piece still too wide is drawn smaller.
    component CheckText: MathText {
        id: checkText
        visible: false
        // The element's text stays as the code writes it, drawn over by its face in pieces.
        color: "transparent"
        height: text.length > 0 ? pieces.implicitHeight : 0
        font.pixelSize: Theme.fontBody - 2
        spokenAsMaths: true
        readonly property var parts: {
            let out = []
            for (const token of text.split(" ")) {
                if (token.length === 0)
                    continue
                const last = out.length > 0 ? out[out.length - 1] : ""
                // A sign keeps what follows it; a multiplication sign and the verdict keep what
                // stands before them.
                if (out.length > 0 && (/[+\u2212=\u00D7\u00B7]$/.test(last) || /^[\u00D7\u00B7\u2713\u2717]$/.test(token)))
                    out[out.length - 1] = last + " " + token
                else
                    out.push(token)
            }
            return out
        }
        Flow {
            id: pieces
            width: checkText.width
            spacing: Math.round(checkText.font.pixelSize * 0.3)
            Repeater {
                model: checkText.parts
                Text {
                    required property string modelData
                    // The script driver's texts read the element, whose line this is.
                    readonly property bool drawsElement: true
                    text: modelData
                    width: Math.min(implicitWidth, pieces.width)
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: checkText.font.pixelSize
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.minimumPixelSize
                    Accessible.ignored: true
                }
            }
        }
    }

    // A message of the solution: short, and wrapped to the column.
    component Message: MathText {
        visible: false
        wrapMode: Text.WordWrap
        fontSizeMode: Text.FixedSize
        font.pixelSize: Theme.fontBody - 2
        color: Theme.accentQuadratic
    }

    HeaderBar {
        id: header
        title: qsTr("Quadratic equation")
        accent: Theme.accentQuadratic
        homeOperation: "Scenes.SceneBack"
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: body.height + 2 * screen.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: screen.landscape ? Theme.margin : 8
            y: screen.gap
            width: parent.width - 2 * x
            spacing: screen.gap

            Flow {
                width: body.width
                spacing: screen.gap

                // The entry fields in a line that reads as the equation; in a narrow window
                // each term goes on to the next line whole.
                Flow {
                    id: equation
                    width: Math.min(body.width, termA.width + termB.width + termC.width + 2 * spacing)
                    spacing: 4
                    Row {
                        id: termA
                        spacing: 4
                        Coefficient {
                            objectName: "aText"
                            width: screen.fieldWidth
                            placeholderString: "a"
                            description: qsTr("a, the coefficient of x squared")
                            acceptOperation: "CalculadoraSegundoGrado.Selecte"
                        }
                        Sign { text: "x² +" }
                    }
                    Row {
                        id: termB
                        spacing: 4
                        Coefficient {
                            objectName: "bText"
                            width: screen.fieldWidth
                            placeholderString: "b"
                            description: qsTr("b, the coefficient of x")
                            acceptOperation: "CalculadoraSegundoGrado.Selecte2"
                        }
                        Sign { text: "x +" }
                    }
                    Row {
                        id: termC
                        spacing: 4
                        Coefficient {
                            objectName: "cText"
                            width: screen.fieldWidth
                            placeholderString: "c"
                            description: qsTr("c, the constant term")
                            acceptOperation: "CalculadoraSegundoGrado.AplicarEcuacion"
                        }
                        Sign { text: "= 0" }
                    }
                }

                Row {
                    spacing: screen.gap
                    AppButton {
                        width: screen.landscape ? 118 : (body.width - screen.gap) / 2
                        text: qsTr("Solve")
                        accent: Theme.accentQuadratic
                        operation: "CalculadoraSegundoGrado.AplicarEcuacion"
                        description: qsTr("Solve the equation")
                    }
                    AppButton {
                        width: screen.landscape ? 150 : (body.width - screen.gap) / 2
                        secondary: true
                        accent: Theme.accentQuadratic
                        text: firstRoot.showingDecimal ? qsTr("Exact form") : qsTr("Decimals")
                        operation: "CalculadoraSegundoGrado.ShowResults"
                        description: firstRoot.showingDecimal ? qsTr("Show the roots in exact form")
                        : qsTr("Show the roots as decimals")
                    }
                }
            }

            // What to do, until there is something to show.
            Text {
                visible: !aZero.visible && !substituted.visible
                width: body.width
                topPadding: 2 * screen.gap
                text: qsTr("Type a, b and c, then press Solve to see the quadratic formula worked step by step.")
                wrapMode: Text.WordWrap
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody - 2
                horizontalAlignment: Text.AlignHCenter
            }

            Message {
                id: aZero
                objectName: "AEqualNull"
                width: body.width
                text: qsTr("a cannot be 0: without the x² term the equation is not quadratic.")
                color: Theme.error
            }

            Grid {
                columns: screen.landscape ? 2 : 1
                columnSpacing: 2 * screen.gap
                rowSpacing: screen.gap
                readonly property real workingWidth: screen.landscape ? Math.round((body.width - columnSpacing) * 0.45) : body.width
                readonly property real rootsWidth: screen.landscape ? body.width - columnSpacing - workingWidth : body.width

                Column {
                    width: parent.workingWidth
                    spacing: screen.gap

                    // The formula with a, b and c put in.
                    FitToWidth {
                        id: substituted
                        objectName: "SegundaParte"
                        visible: false
                        width: parent.width
                        Row {
                            spacing: 8
                            Sign { text: "x " + substitutedRelation.sign }
                            Column {
                                spacing: 3
                                anchors.verticalCenter: parent.verticalCenter
                                Row {
                                    id: substitutedTop
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 1
                                    Sign { text: "−" }
                                    Drawn { objectName: "bNumber2"; anchors.verticalCenter: parent.verticalCenter; description: "b" }
                                    Sign { text: "±"; spaced: true }
                                    Item {
                                        width: radicand.width + 14
                                        height: radicand.height + 6
                                        anchors.verticalCenter: parent.verticalCenter
                                        RadicalSign { width: parent.width; height: parent.height; hookWidth: 13 }
                                        Row {
                                            id: radicand
                                            x: 13
                                            y: 5
                                            Quoted { labelName: "bNumber3"; description: "b" }
                                            Sign { text: "²" }
                                            Sign { text: "−"; spaced: true }
                                            Sign { text: "4" }
                                            Sign { text: screen.timesSign; spaced: true }
                                            Quoted { labelName: "aNumber2"; description: "a" }
                                            Sign { text: screen.timesSign; spaced: true }
                                            Quoted { labelName: "cNumber2"; description: "c" }
                                        }
                                    }
                                }
                                FractionBar { anchors.horizontalCenter: parent.horizontalCenter; numerator: substitutedTop; denominator: substitutedBottom }
                                Row {
                                    id: substitutedBottom
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    Sign { text: "2" }
                                    Sign { text: screen.timesSign; spaced: true }
                                    Quoted { labelName: "aNumber3"; description: "a" }
                                }
                            }
                        }
                    }

                    // -b, the discriminant's two terms, and 2a.
                    Flow {
                        objectName: "TerceraParte"
                        visible: false
                        width: parent.width
                        spacing: 20
                        FitToWidth {
                            width: Math.min(naturalWidth, parent.width)
                            Row {
                                spacing: Theme.signSpacing
                                Sign { text: "−b " + minusBRelation.sign }
                                Drawn { objectName: "dNumber"; description: qsTr("minus b") }
                            }
                        }
                        FitToWidth {
                            width: Math.min(naturalWidth, parent.width)
                            // One spacing around the operator, whether the code writes "+" or
                            // leaves it to the second term's own minus: "9 + 16", "25 − 24".
                            Row {
                                Sign { text: "b² − 4ac " + discriminantRelation.sign; rightPadding: Theme.signSpacing }
                                MathText { objectName: "eNumber"; description: qsTr("b squared") }
                                MathText {
                                    id: posNe
                                    objectName: "SimboloPosNe"
                                    description: qsTr("plus")
                                    leftPadding: text.length > 0 ? Theme.signSpacing : 0
                                    rightPadding: leftPadding
                                }
                                Sign {
                                    text: posNe.text.length === 0 && fourAC.negative ? "−" : ""
                                    leftPadding: text.length > 0 ? Theme.signSpacing : 0
                                    rightPadding: leftPadding
                                }
                                SignedTerm { id: fourAC; objectName: "fNumber"; description: qsTr("minus 4 a c"); operatorDrawn: posNe.text.length === 0 }
                            }
                        }
                        FitToWidth {
                            width: Math.min(naturalWidth, parent.width)
                            Row {
                                spacing: Theme.signSpacing
                                Sign { text: "2a " + twoARelation.sign }
                                Drawn { objectName: "gNumber"; description: "2 a" }
                            }
                        }
                    }

                    // The formula with the discriminant, and its verdict.
                    FitToWidth {
                        objectName: "CuartaParte"
                        visible: false
                        width: parent.width
                        Row {
                            spacing: 8
                            Sign { text: "x " + withDiscriminantRelation.sign }
                            Column {
                                spacing: 3
                                anchors.verticalCenter: parent.verticalCenter
                                Row {
                                    id: discriminantTop
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    Drawn { objectName: "dNumber2"; anchors.verticalCenter: parent.verticalCenter; description: qsTr("minus b") }
                                    Sign { text: "±"; spaced: true }
                                    RootedText {
                                        labelName: "hNumber"
                                        whole: true
                                        signAlwaysShown: true
                                        description: qsTr("discriminant")
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                }
                                FractionBar { anchors.horizontalCenter: parent.horizontalCenter; numerator: discriminantTop; denominator: discriminantBottom }
                                Drawn { id: discriminantBottom; objectName: "gNumber2"; anchors.horizontalCenter: parent.horizontalCenter; description: "2 a" }
                            }
                            PictureItem {
                                objectName: "SimboloBien"
                                width: 40
                                height: 40
                                anchors.verticalCenter: parent.verticalCenter
                                description: asset === "Mal" ? qsTr("negative discriminant") : (asset === "Bien" ? qsTr("discriminant zero or more") : "")
                            }
                        }
                    }

                    Message {
                        objectName: "NoSolution"
                        width: parent.width
                        text: qsTr("The discriminant is negative: there is no real root.")
                        color: Theme.error
                    }
                }

                Column {
                    width: parent.rootsWidth
                    spacing: screen.gap

                    FitToWidth {
                        objectName: "QuintaParte"
                        visible: false
                        width: parent.width
                        RootRow {
                            id: firstRoot
                            oneLine: screen.landscape
                            // A double root has no second row.
                            caption: sixth.visible ? "x₁" : "x"
                            sign: "+"
                            which: qsTr("first root")
                            dName: "dNumber3"
                            iName: "iNumber"
                            iSignName: "Raiz1"
                            gName: "gNumber3"
                            jName: "jNumber"
                            jSignName: "Raiz2"
                            g2Name: "gNumber4"
                            finalName: "kNumber"
                            finalSignName: "Raiz3"
                            barName: "Slide1"
                            denominatorName: "kNumber2"
                            resultName: "Result1"
                            formulaRelation: "gNumber3"
                            middleRelation: "gNumber4"
                            finalRelation: "kNumber"
                            resultRelation: "Result1"
                        }
                    }

                    Message {
                        objectName: "OneSolution"
                        width: parent.width
                        text: qsTr("The discriminant is 0: one double root.")
                    }

                    FitToWidth {
                        id: sixth
                        objectName: "SextaParte"
                        visible: false
                        width: parent.width
                        RootRow {
                            id: secondRoot
                            oneLine: screen.landscape
                            caption: "x₂"
                            sign: "−"
                            which: qsTr("second root")
                            dName: "dNumber4"
                            iName: "iNumber2"
                            iSignName: "Raiz4"
                            gName: "gNumber5"
                            jName: "lNumber"
                            jSignName: "Raiz5"
                            g2Name: "gNumber6"
                            finalName: "mNumber"
                            finalSignName: "Raiz6"
                            barName: "Slide2"
                            denominatorName: "mNumber2"
                            resultName: "Result2"
                            formulaRelation: "gNumber5"
                            middleRelation: "gNumber6"
                            finalRelation: "mNumber"
                            resultRelation: "Result2"
                        }
                    }

                    // The roots as a teacher writes them, the last line of the working.
                    AnswerText {
                        id: answerLine
                        objectName: "answerLine"
                        width: parent.width
                        visible: text !== ""
                        description: qsTr("answer")
                        spokenWords: screen.spokenRoots
                    }

                    // Each rational root put back into the equation, as working after the answer.
                    // The line names itself ("Check: …"): no description before it.
                    CheckText {
                        objectName: "checkLine1"
                        width: parent.width
                    }
                    CheckText {
                        objectName: "checkLine2"
                        width: parent.width
                    }
                    // For a quotient handed over by the Ruffini screen: the polynomial divided
                    // as a product, and all its real roots. Empty for an equation typed here.
                    // Each term and factor is bound by no-break spaces: a line breaks between
                    // terms, and inside a product only where it is wider than the page.
                    MathText {
                        objectName: "factorisedLine"
                        width: parent.width
                        visible: text !== ""
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.FixedSize
                        font.bold: true
                        color: Theme.accentQuadratic
                        description: qsTr("factorisation")
                        spokenAsMaths: true
                    }
                    MathText {
                        objectName: "realRootsLine"
                        width: parent.width
                        visible: text !== ""
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.FixedSize
                        color: Theme.accentQuadratic
                        description: qsTr("real roots")
                        spokenAsMaths: true
                    }
                    // Shown by the code when the Ruffini screen opened this one.
                    AppButton {
                        objectName: "backToDivision"
                        visible: false
                        width: Math.min(implicitWidth, parent.width)
                        secondary: true
                        accent: Theme.accentQuadratic
                        text: qsTr("Back to the division")
                        operation: "CalculadoraSegundoGrado.BackToDivision"
                        description: qsTr("Back to the Ruffini division, as it was")
                    }
                }
            }
        }
    }
}
