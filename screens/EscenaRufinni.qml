// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import PasoAPaso

// The rational roots of a polynomial of degree 3 to 6 by Ruffini's rule: the coefficients,
// the candidate divisors, and each synthetic division laid out as a pupil draws it:
// coefficients on top, products in the middle row beside the trial root, running sums under
// the rule, the remainder boxed at the end. Each root found opens the next division.
ScreenDesign {
    id: screen
    // The roots found so far, read as a set, then the answer line.
    spokenAnswer: {
        let set = ""
        for (let k = 0; k < rootsRow.children.length; ++k)
            if (rootsRow.children[k].objectName.startsWith("Raiz"))
                set += rootsRow.children[k]["text"]
        return SpokenMaths.answers.ruffini(set, answerLine.text)
    }
    components: ["Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"]
    accent: Theme.accentRuffini

    // The degree picked in the list, read from the entry itself.
    readonly property int degree: degreeList.model[Math.max(0, degreeList.currentIndex)]
    readonly property int gap: landscape ? 8 : 10
    readonly property int sideWidth: 196
    readonly property int fieldWidth: landscape ? 70 : 84
    readonly property int rootColumnWidth: landscape ? 76 : 64
    readonly property int cellWidth: landscape ? 62 : 43
    readonly property int cellFont: landscape ? 18 : 16
    readonly property int echoHeight: 26
    readonly property int productHeight: Theme.touchTarget
    readonly property int sumHeight: 32
    readonly property int tableHeight: echoHeight + productHeight + 2 + sumHeight + 4

    // The elements of each division, in the order of its columns, from the leading
    // coefficient's: the first also names the coefficients it used, its rule pieces and its
    // arrows; the products and arrows start at the second column.
    readonly property var divisions: [
        { root: "xText", rootDescription: qsTr("trial root"), table: "", verdict: "remainderZero",
          sums: ["aNumber", "iNumber", "kNumber", "mNumber", "oNumber", "qNumber", "sNumber"],
          products: ["hNumber", "jNumber", "lNumber", "nNumber", "pNumber", "rNumber"],
          used: ["aUsed", "bUsed", "cUsed", "dUsed", "eUsed", "fUsed", "gUsed"],
          rules: ["Textoa", "Textoi", "Textok", "Textom", "Textoo", "Textoq", "Textos"],
          arrows: ["Textoh", "Textoj", "Textol", "Texton", "Textop", "Textor"] },
        { root: "x1Text", rootDescription: qsTr("second trial root"), table: "QuintoGradoCanvas", verdict: "remainderZero2",
          sums: ["aNumber2", "tNumber", "uNumber", "vNumber", "wNumber", "yNumber"],
          products: ["ax1Number", "tx1Number", "ux1Number", "vx1Number", "wx1Number"] },
        { root: "x2Text", rootDescription: qsTr("third trial root"), table: "CuartoGradoCanvas", verdict: "remainderZero3",
          sums: ["aNumber3", "tx2Number", "ux2Number", "vx2Number", "wx2Number"],
          products: ["ax2Number", "tx22Number", "ux22Number", "vx22Number"] },
        { root: "x3Text", rootDescription: qsTr("fourth trial root"), table: "TercerGradoCanvas", verdict: "remainderZero4",
          sums: ["aNumber4", "tx3Number", "ux3Number", "vx3Number"],
          products: ["ax3Number", "tx33Number", "ux33Number"] }
    ]

    // The coefficient field the code marked as lacking a value, after a Divide that did
    // nothing because of it; which fields a division needs is the code's rule alone.
    readonly property NumberField needsValue: {
        for (const coefficient of [fieldA, fieldB, fieldC, fieldD, fieldE, fieldF, fieldG])
            if (coefficient.field.flagged)
                return coefficient.field
        return null
    }
    readonly property bool showsNeed: needsValue !== null

    // "x6" becomes "x⁶"; the independent term reads as a word.
    function powerCaption(placeholder) {
        const superscripts = { "2": "²", "3": "³", "4": "⁴", "5": "⁵", "6": "⁶" }
        if (placeholder === "TI")
            return qsTr("term")
        if (placeholder.length === 2 && placeholder[0] === "x")
            return "x" + (superscripts[placeholder[1]] || placeholder[1])
        return placeholder
    }

    // A coefficient, with the power it multiplies written above it.
    component Coefficient: Column {
        id: coefficient
        property alias fieldName: field.objectName
        property alias placeholder: field.placeholderString
        property alias text: field.text
        property alias field: field
        property alias nextField: field.nextField
        property string description: ""
        spacing: 2
        Text {
            width: field.width
            height: 18
            text: screen.powerCaption(field.placeholderString)
            color: field.editable ? Theme.accentRuffini : Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
        NumberField {
            id: field
            width: screen.fieldWidth
            readsDeviceFormat: true
            accent: Theme.accentRuffini
            editOperation: "CalculadoraRuffini.Actualizar"
            description: coefficient.description
            // Long numbers take a smaller size rather than scroll out of sight.
            font.pixelSize: Math.max(11, Math.min(Theme.fontBody,
                            Math.floor(Theme.fontBody * (width - leftPadding - rightPadding - 2)
                                       / Math.max(1, typed.advanceWidth))))
            TextMetrics { id: typed; font.family: Theme.fontFamily; font.pixelSize: Theme.fontBody; text: field.text }
        }
    }

    // A trial root, at the left of its table's middle row.
    component TrialRoot: NumberField {
        id: trial
        readsDeviceFormat: true
        width: screen.rootColumnWidth - 10
        accent: Theme.accentRuffini
        editOperation: "CalculadoraRuffini.Actualizar"
        acceptOperation: "CalculadoraRuffini.AplicarEcuacion"
        font.pixelSize: Math.max(11, Math.min(Theme.fontBody,
                        Math.floor(Theme.fontBody * (width - leftPadding - rightPadding - 2)
                                   / Math.max(1, typedRoot.advanceWidth))))
        TextMetrics { id: typedRoot; font.family: Theme.fontFamily; font.pixelSize: Theme.fontBody; text: trial.text }
    }

    // A divisor list: scrolls, and says so while more entries follow below.
    component DivisorScroll: Flickable {
        id: scroll
        readonly property bool moreBelow: contentY + height < contentHeight - 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }

    // Under a divisor list: a sign that more entries follow below.
    component MoreBelow: Text {
        property DivisorScroll list
        width: list ? list.width : 0
        height: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "\u25BE"
        color: Theme.accentRuffini
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        opacity: list && list.moreBelow ? 1 : 0
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("More divisors below")
    }

    // A value the division writes.
    component Cell: MathText {
        // "-13" heard as "minus 13".
        spokenAsMaths: true
        width: screen.cellWidth
        height: screen.sumHeight
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: screen.cellFont
    }

    // One decoration line of the first table: a Label the code shows and hides.
    component RuleSegment: Item {
        readonly property string elementKind: "Label"
        property string text: ""
        property color color: Theme.rule
        property string description: ""
        width: screen.cellWidth
        height: 2
        visible: false
        Rectangle { anchors.fill: parent; color: parent.color }
        Accessible.ignored: true
    }

    // One column of a table: the coefficient it divides on top, the product under it, the
    // rule, and the running sum. The leading column has no product. In the first table the
    // top row is the code's (the coefficients as the division uses them), and so are the
    // rule piece and the arrow (shown and hidden by it); in the later tables the design
    // repeats the sums above and draws the rest. The remainder box takes its colour from the
    // code's verdict, an element of the column's table.
    component TableColumn: Column {
        id: column
        // The number on top; by default the value the code says it used (the first table).
        property string echo: used.text
        property alias usedName: used.objectName
        readonly property alias usedText: used.text
        property bool echoShown: true
        property bool leading: false
        property bool remainder: false
        // The code's verdict on this table's remainder: shown when it is 0.
        property Item verdict: null
        property bool decorated: false
        property alias productName: product.objectName
        property alias productDescription: product.description
        property alias sumName: sum.objectName
        property alias sumDescription: sum.description
        readonly property alias sumText: sum.text
        // The arrow from the sum before to this product: "times the trial root".
        property alias arrowName: codeArrow.objectName
        property alias ruleName: codeRule.objectName
        readonly property alias rule: codeRule

        // As wide as its widest number needs.
        width: Math.max(screen.cellWidth, echoText.implicitWidth + 10, product.implicitWidth + 10,
                        sum.implicitWidth + 12)
        // A Label the code writes and never shows: the coefficient as the division used it.
        Item {
            id: used
            readonly property string elementKind: "Label"
            property string text: ""
            property color color: Theme.text
            visible: false
        }
        Text {
            id: echoText
            width: column.width
            height: screen.echoHeight
            text: column.echoShown ? column.echo : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: screen.cellFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.name: qsTr("coefficient %1").arg(text)
        }
        Item {
            width: column.width
            height: screen.productHeight
            MathText {
                id: product
                anchors.fill: parent
                spokenAsMaths: true
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.FixedSize
                color: Theme.mutedText
                font.pixelSize: screen.cellFont - 1
            }
            MathText {
                id: codeArrow
                visible: false
                x: -8
                y: parent.height - height + 6
                text: "↗"
                color: Theme.accentRuffini
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }
            Text {
                visible: !column.leading && !column.decorated
                x: codeArrow.x
                y: codeArrow.y
                text: codeArrow.text
                color: codeArrow.color
                font: codeArrow.font
                Accessible.ignored: true
            }
        }
        Item {
            width: column.width
            height: 2
            RuleSegment { id: codeRule; width: column.width }
            Rectangle { anchors.fill: parent; visible: !column.decorated; color: Theme.rule }
        }
        Item {
            width: column.width
            height: screen.sumHeight + 4
            Rectangle {
                visible: column.remainder && sum.text.length > 0
                anchors.fill: parent
                anchors.topMargin: 3
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: column.verdict && column.verdict.visible ? Theme.accentRuffini : Theme.mutedText
            }
            Cell {
                id: sum
                y: 4
                width: column.width
                fontSizeMode: Text.FixedSize
                font.bold: column.leading || column.remainder
            }
        }
    }

    // The vertical rule between the trial root and the table.
    component Bar: Rectangle {
        width: 2
        height: screen.echoHeight + screen.productHeight + 2
        color: Theme.rule
    }

    // One division: its trial root at the left of the middle row, then its table, a column per
    // coefficient it divides, as far as the degree reaches. The first divides the coefficients:
    // its top row, rule and arrows are the code's, and it is always there. Each later one
    // divides the quotient of the one before, repeats that one's sums on top, and comes with its
    // trial root field (until then a prompt stands beside it) or when the code shows its table.
    component Division: FitToWidth {
        id: division
        // Which division, from 0: where it stands, and which elements of the table below it are.
        property int order: 0
        // The division whose quotient this one divides.
        property Division previous: null
        readonly property var names: screen.divisions[order]
        readonly property bool first: order === 0
        readonly property alias trialRoot: trial

        // The columns as they are made, in order.
        property var cells: []

        // The sum of a column, as the next division's top row repeats it.
        function sumAt(k) {
            return k < cells.length && cells[k] ? cells[k].sumText : ""
        }

        width: body.width
        smallestPixelSize: Theme.fontSmall
        visible: first || trial.inputOn || table.visible
        onVisibleChanged: if (visible && !first) page.follow()
        Row {
            Item {
                width: screen.rootColumnWidth
                height: screen.tableHeight
                TrialRoot {
                    id: trial
                    objectName: division.names.root
                    y: screen.echoHeight
                    placeholderString: "x"
                    description: division.names.rootDescription
                    // A later trial root starts off, as the code keeps it until a root opens it:
                    // its division is then hidden from the start and never laid out unseen.
                    inputOn: division.first
                }
                // The first table's bar comes and goes with the code's rule under its top row.
                Bar {
                    x: screen.rootColumnWidth - 6
                    visible: division.first && division.cells.length > 0 && division.cells[0].rule.visible
                }
            }
            Item {
                width: table.visible ? table.width : prompt.width
                height: screen.tableHeight
                Text {
                    id: prompt
                    visible: !table.visible
                    y: screen.echoHeight
                    height: screen.productHeight
                    text: qsTr("← next trial root, then Divide")
                    color: Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall + 1
                    verticalAlignment: Text.AlignVCenter
                }
                Row {
                    id: table
                    objectName: division.names.table
                    // Fixed here: the code shows and hides the later tables.
                    visible: division.first
                    onVisibleChanged: if (visible && !division.first) page.follow()
                    Bar { x: -6; visible: !division.first }
                    Item { id: tableVerdict; objectName: division.names.verdict; visible: false }
                    Repeater {
                        id: columns
                        // A column per coefficient of what this division divides.
                        model: 7 - division.order
                        onItemAdded: (index, item) => {
                            const all = division.cells.slice()
                            all[index] = item
                            division.cells = all
                        }
                        TableColumn {
                            id: cell
                            required property int index
                            // The degree at which this column holds the remainder; above it a
                            // sum, below it the column is not needed.
                            readonly property int place: division.order + cell.index
                            visible: screen.degree >= cell.place
                            verdict: tableVerdict
                            leading: cell.index === 0
                            remainder: cell.index > 0 && screen.degree === cell.place
                            decorated: division.first
                            echo: division.first ? cell.usedText : division.previous.sumAt(cell.index)
                            echoShown: !division.first || cell.rule.visible
                            usedName: division.first ? division.names.used[cell.index] : ""
                            ruleName: division.first ? division.names.rules[cell.index] : ""
                            arrowName: division.first && cell.index > 0 ? division.names.arrows[cell.index - 1] : ""
                            productName: cell.index > 0 ? division.names.products[cell.index - 1] : ""
                            productDescription: cell.index > 0 ? qsTr("product") : ""
                            sumName: division.names.sums[cell.index]
                            sumDescription: cell.index === 0 ? qsTr("leading coefficient brought down")
                                                        : screen.degree === cell.place ? qsTr("remainder") : qsTr("sum")
                        }
                    }
                }
            }
        }
    }

    HeaderBar {
        id: header
        title: qsTr("Ruffini's rule")
        accent: Theme.accentRuffini
        homeOperation: "Scenes.SceneBack"
    }

    // The roots found, read as a set: "{ 1 ; 2 ; 3 ; -1 }". Always in sight: in the header
    // in landscape when it has room there, otherwise in a strip under it.
    Item {
        id: rootsStrip
        z: 1
        // Right of the whole title, in whichever language.
        readonly property real titleRoom: Math.ceil(header.homeButton.x + header.homeButton.width + 4
                                                    + titleMetrics.advanceWidth + Theme.spacing)
        TextMetrics {
            id: titleMetrics
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            text: header.title
        }
        // Shrunk no further than the readable minimum of its caption.
        readonly property real smallest: Theme.minimumPixelSize / (Theme.fontBody - 2)
        readonly property bool inHeader: screen.landscape
                                         && screen.width - titleRoom - Theme.margin >= rootsRow.width * smallest
        readonly property real room: inHeader ? screen.width - titleRoom - Theme.margin
                                              : screen.width - 2 * Theme.margin
        x: inHeader ? Math.max(titleRoom, screen.width - Theme.margin - width * rootsRow.scale) : 0
        y: inHeader ? 0 : header.height
        width: inHeader ? rootsRow.width : screen.width
        height: inHeader ? header.height - 3 : 40

        Rectangle {
            visible: !rootsStrip.inHeader
            anchors.fill: parent
            color: Theme.surface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
        }
        Row {
            id: rootsRow
            x: rootsStrip.inHeader ? 0 : Theme.margin
            height: parent.height
            spacing: rootSpace.advanceWidth
            scale: Math.max(rootsStrip.smallest, Math.min(1, rootsStrip.room / Math.max(1, width)))
            transformOrigin: Item.Left
            TextMetrics { id: rootSpace; font.family: Theme.fontFamily; font.pixelSize: Theme.fontLarge; text: " " }
            Text {
                height: parent.height
                text: qsTr("Roots")
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody - 2
                verticalAlignment: Text.AlignVCenter
                rightPadding: 4
            }
            Repeater {
                model: ["Raiz1", "Raiz2", "Raiz3", "Raiz4"]
                MathText {
                    required property string modelData
                    required property int index
                    objectName: modelData
                    height: parent.height
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    color: Theme.accentRuffini
                    description: qsTr("root %1").arg(index + 1)
                }
            }
        }
    }

    // ---- The work ----
    // The degree and the two actions stay in sight however far the divisions run.
    Rectangle {
        id: controlsBar
        readonly property bool pinned: true
        z: 1
        anchors.top: rootsStrip.inHeader ? header.bottom : rootsStrip.bottom
        anchors.left: parent.left
        anchors.right: screen.landscape ? side.left : parent.right
        height: controls.height + screen.gap
        color: Theme.background
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }

        // One line when it fits; otherwise the controls wrap onto a second line, so that none
        // needs a sideways scroll to reach. Only a window too short for two lines scrolls them.
        Flickable {
            anchors.fill: parent
            contentWidth: controls.width + 2 * Theme.spacing
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width + 0.5
            clip: interactive

        Flow {
            id: controls
            readonly property real oneLine: degreeRow.width + divideButton.width + restartButton.width + 2 * spacing
            x: Theme.spacing
            y: screen.gap / 2
            width: screen.height >= 300 ? Math.min(oneLine, controlsBar.width - 2 * Theme.spacing) : oneLine
            spacing: screen.gap
            Row {
                id: degreeRow
                spacing: 6
                Text {
                    height: Theme.touchTarget
                    text: qsTr("Degree")
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody - 2
                    verticalAlignment: Text.AlignVCenter
                }
                ChoiceBox {
                    id: degreeList
                    objectName: "Grados"
                    width: 76
                    model: [6, 5, 4, 3]
                    changeOperation: "CalculadoraRuffini.GradosActualizar"
                    description: qsTr("Degree of the polynomial")
                }
            }
            AppButton {
                id: divideButton
                text: qsTr("Divide")
                accent: Theme.accentRuffini
                operation: "CalculadoraRuffini.AplicarEcuacion"
                description: qsTr("Divide by x minus the trial root")
            }
            AppButton {
                id: restartButton
                text: qsTr("Restart")
                accent: Theme.accentRuffini
                secondary: true
                operation: "SymbolControllerRuffini.ReStart"
                description: qsTr("Clear everything and start again")
            }
        }
        }
    }

    Flickable {
        id: page
        // Keeps the newest division in sight until the user scrolls.
        property bool following: false
        anchors.top: controlsBar.bottom
        anchors.left: parent.left
        anchors.right: screen.landscape ? side.left : parent.right
        anchors.bottom: screen.landscape ? parent.bottom : side.top
        contentWidth: width
        contentHeight: body.height + 2 * screen.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: following = false
        onContentHeightChanged: if (following) contentY = Math.max(0, contentHeight - height)
        function follow() {
            following = true
            contentY = Math.max(0, contentHeight - height)
        }

        Column {
            id: body
            x: screen.landscape ? Theme.margin : Theme.spacing
            y: screen.gap
            width: parent.width - 2 * x
            spacing: screen.gap

            // The coefficients, highest power first.
            Flow {
                width: body.width
                spacing: 6
                Coefficient { id: fieldA; fieldName: "aText"; placeholder: "x6"; description: qsTr("leading coefficient"); nextField: fieldB.field }
                Coefficient { id: fieldB; fieldName: "bText"; placeholder: "x5"; description: qsTr("second coefficient"); nextField: fieldC.field }
                Coefficient { id: fieldC; fieldName: "cText"; placeholder: "x4"; description: qsTr("third coefficient"); nextField: fieldD.field }
                Coefficient { id: fieldD; fieldName: "dText"; placeholder: "x3"; description: qsTr("fourth coefficient"); nextField: fieldE.field.editable ? fieldE.field : firstDivision.trialRoot }
                Coefficient { id: fieldE; fieldName: "eText"; placeholder: "x2"; description: qsTr("fifth coefficient"); nextField: fieldF.field.editable ? fieldF.field : firstDivision.trialRoot }
                Coefficient { id: fieldF; fieldName: "fText"; placeholder: "x"; description: qsTr("sixth coefficient"); nextField: fieldG.field.editable ? fieldG.field : firstDivision.trialRoot }
                Coefficient { id: fieldG; fieldName: "gText"; placeholder: "TI"; description: qsTr("seventh coefficient"); nextField: firstDivision.trialRoot }
            }

            Text {
                objectName: "missingCoefficientHint"
                width: body.width
                visible: screen.showsNeed
                text: screen.showsNeed
                      ? qsTr("Type a number in the %1 field first (0 for a missing power).")
                            .arg(screen.powerCaption(screen.needsValue.placeholderString))
                      : ""
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            // The four divisions, each under the one whose quotient it divides.
            Division { id: firstDivision; order: 0 }
            Division { id: secondDivision; order: 1; previous: firstDivision }
            Division { id: thirdDivision; order: 2; previous: secondDivision }
            Division { order: 3; previous: thirdDivision }

            // The newest division's verdict in words: the remainder and whether the trial root
            // is a root.
            MathText {
                id: verdictLine
                objectName: "verdictLine"
                width: body.width
                visible: text !== ""
                // A remainder of many digits breaks where it must.
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.fontBody - 2
                color: Theme.text
                description: qsTr("verdict")
                // Read as written: the spoken maths would take "P(2)" for a product.
                spokenAsMaths: false
            }
            // After each root found, the quotient left and the factorisation so far: the last
            // line of the working.
            MathText {
                id: answerLine
                objectName: "answerLine"
                width: body.width
                visible: text !== ""
                wrapMode: Text.WordWrap
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.fontBody - 2
                font.bold: true
                color: Theme.accentRuffini
                description: qsTr("answer")
                spokenAsMaths: true
            }
            // Shown by the code once the quotient left is of degree 2.
            AppButton {
                objectName: "solveQuotient"
                visible: false
                // Narrow windows shrink its words to fit.
                width: Math.min(implicitWidth, body.width)
                text: qsTr("Solve the quotient")
                accent: Theme.accentRuffini
                operation: "CalculadoraRuffini.SolveQuotient"
                description: qsTr("Solve the quotient of degree 2 on the quadratic screen")
            }
        }
    }

    // ---- The candidate divisors: beside the work in landscape, under it in portrait; after
    // it in the reading and Tab order. ----
    Item {
        id: side
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: screen.landscape ? screen.sideWidth : parent.width
        height: screen.landscape ? parent.height - (rootsStrip.inHeader ? header.height : rootsStrip.y + rootsStrip.height)
                                 : Math.min(236, Math.max(150, (parent.height - rootsStrip.y - rootsStrip.height) * 0.4))

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            width: screen.landscape ? 1 : parent.width
            height: screen.landscape ? parent.height : 1
            color: Theme.line
        }

        // Scrolls as a whole in a window too short for the buttons and a few entries.
        Flickable {
            id: sideScroll
            anchors.fill: parent
            anchors.leftMargin: screen.landscape ? 1 : 0
            anchors.topMargin: screen.landscape ? 0 : 1
            contentWidth: width
            contentHeight: Math.max(height, divisorButtons.height + 180 + candidateBox.room)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: divisorButtons
                x: Theme.spacing
                y: Theme.spacing
                columns: screen.landscape ? 1 : 2
                spacing: Theme.spacing
                readonly property real buttonWidth: screen.landscape ? side.width - 2 * Theme.spacing
                                                                     : (side.width - 3 * Theme.spacing) / 2
                AppButton {
                    width: divisorButtons.buttonWidth
                    text: qsTr("Divisors of a")
                    pixelSize: Theme.fontBody - 2
                    accent: Theme.accentRuffini
                    secondary: true
                    operation: "CalculadoraRuffini.DividirP"
                    description: qsTr("List the divisors of the leading coefficient")
                }
                AppButton {
                    width: divisorButtons.buttonWidth
                    text: qsTr("Divisors of TI")
                    pixelSize: Theme.fontBody - 2
                    accent: Theme.accentRuffini
                    secondary: true
                    operation: "CalculadoraRuffini.DividirQ"
                    description: qsTr("List the divisors of the independent term")
                }
            }

            Row {
                id: lists
                x: Theme.spacing
                anchors.top: divisorButtons.bottom
                anchors.topMargin: Theme.spacing
                height: sideScroll.contentHeight - y - Theme.spacing - candidateBox.room
                spacing: Theme.spacing
                readonly property real listWidth: (side.width - 3 * Theme.spacing) / 2

                Column {
                    width: lists.listWidth
                    height: lists.height
                    spacing: 4
                    MathText {
                        id: captionP
                        objectName: "DivisoresPText"
                        width: parent.width
                        height: 36
                        text: qsTr("Divisors(x6)=")
                        color: Theme.accentRuffini
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        // Two lines rather than a size too small to read.
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        description: qsTr("Divisors of the leading coefficient")
                    }
                    DivisorScroll {
                        id: listP
                        width: parent.width
                        height: parent.height - captionP.height - 4 - moreP.height - 4
                        contentWidth: Math.max(width, contentP.width)
                        contentHeight: contentP.height
                        Column {
                            id: contentP
                            objectName: "ContentP"
                            spacing: 2
                        }
                    }
                    MoreBelow { id: moreP; list: listP }
                }
                Column {
                    width: lists.listWidth
                    height: lists.height
                    spacing: 4
                    Text {
                        id: captionQ
                        width: parent.width
                        height: 36
                        text: qsTr("Divisors(TI)=")
                        color: Theme.accentRuffini
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        minimumPixelSize: Theme.minimumPixelSize
                    }
                    DivisorScroll {
                        id: listQ
                        width: parent.width
                        height: parent.height - captionQ.height - 4 - moreQ.height - 4
                        contentWidth: Math.max(width, contentQ.width)
                        contentHeight: contentQ.height
                        Column {
                            id: contentQ
                            objectName: "ContentQ"
                            spacing: 2
                        }
                    }
                    MoreBelow { id: moreQ; list: listQ }
                }
            }

            // Under the lists, once they are made: the candidate rational roots ±p/q, how many,
            // and every one by size with the tried ones marked; a long list scrolls.
            Column {
                id: candidateBox
                // The height the lists give up for it.
                readonly property real room: visible ? height + Theme.spacing : 0
                x: Theme.spacing
                anchors.top: lists.bottom
                anchors.topMargin: Theme.spacing
                width: side.width - 2 * Theme.spacing
                height: candidatesCount.height + 96 + moreCandidates.height + 2 * spacing
                spacing: 2
                visible: candidatesCount.text !== ""
                MathText {
                    id: candidatesCount
                    objectName: "candidatesCount"
                    width: parent.width
                    color: Theme.accentRuffini
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.FixedSize
                    description: qsTr("Candidate rational roots")
                }
                DivisorScroll {
                    id: candidateScroll
                    width: parent.width
                    height: 96
                    contentWidth: width
                    contentHeight: candidatesList.height
                    MathText {
                        id: candidatesList
                        objectName: "candidatesList"
                        width: candidateScroll.width
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.FixedSize
                        font.pixelSize: Theme.fontBody - 3
                        horizontalAlignment: Text.AlignHCenter
                        description: qsTr("candidates, the tried ones marked")
                    }
                }
                MoreBelow { id: moreCandidates; list: candidateScroll }
            }
        }

        // The template of every list entry; kept shown itself, so that its copies are shown,
        // inside a holder that is not. A Label never drawn: the code writes each entry's text
        // into it before copying it, and a text item would lay out a hundred texts no one sees.
        Item {
            visible: false
            Item {
                objectName: "TextDp"
                readonly property string elementKind: "Label"
                property string text: ""
                property color color: Theme.text
                // A list of a hundred divisors and its gap mark, made in one step.
                property int copiesAhead: 101
                property Component copyTemplate: Component {
                    MathText {
                        // A long divisor keeps its size; the list scrolls sideways for it.
                        width: Math.max(lists.listWidth, implicitWidth)
                        height: 24
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.FixedSize
                        font.pixelSize: Theme.fontBody - 3
                        description: qsTr("divisor")
                    }
                }
            }
        }
    }
}
