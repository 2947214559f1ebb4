// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import PasoAPaso

// Area and perimeter of nine shapes. ControladorArea shows one input panel at a time (the
// shape's panel for the mode); CalculadoraArea finds that panel's fields and result labels
// by name, which is why several panels reuse "Numberb", "NumberD", "BHNumber", ...
ScreenDesign {
    id: design
    function firstField(item) {
        for (let k = 0; k < item.children.length; ++k) {
            const child = item.children[k]
            if (!child.visible)
                continue
            if (child["elementKind"] === "EntryField" && child.enabled)
                return child
            const inner = firstField(child)
            if (inner)
                return inner
        }
        return null
    }
    function focusFirstField() {
        const field = firstField(work)
        if (field)
            field.forceActiveFocus(Qt.TabFocusReason)
    }

    // The result the shown panel holds, for a screen reader: "Triangle Area: A equals 6
    // square units".
    function shownResult(item) {
        for (let k = 0; k < item.children.length; ++k) {
            const child = item.children[k]
            if (!child.visible)
                continue
            if (child.objectName.startsWith("Total") && String(child["text"]).length > 0)
                return child
            const inner = shownResult(child)
            if (inner)
                return inner
        }
        return null
    }
    spokenAnswer: {
        const result = shownResult(work)
        // Without its prefix the result is a message, said as it is written.
        return result ? SpokenMaths.answers.area(shapeName.text, ap.visible ? ap.text : "", result.typed, result.text) : ""
    }
    components: ["ControladorArea", "CalculadoraArea", "AdManagerArea", "appreview"]
    assets: ({
        "T": "qrc:/assets/area/triangle.svg",
        "SQ": "qrc:/assets/area/square.svg",
        "R": "qrc:/assets/area/rectangle.svg",
        "C": "qrc:/assets/area/circle.svg",
        "RH": "qrc:/assets/area/rhombus.svg",
        "P": "qrc:/assets/area/pentagon.svg",
        "H": "qrc:/assets/area/hexagon.svg",
        "TR": "qrc:/assets/area/trapezoid.svg",
        "PA": "qrc:/assets/area/paralleloid.svg"
    })
    accent: Theme.accentArea

    // Where everything sits. The input panels all fill one box with the same rows, so
    // that they line up with the shared button and result prefix; the rows are the same in
    // both orientations.
    QtObject {
        id: lay
        // Side by side only when both halves keep their width; otherwise one above the other.
        readonly property bool wide: design.landscape && design.width >= 396 + workWidth
        // A window narrower than the panels at full size: slimmer margins, captions and gaps,
        // so that two fields still sit side by side and nothing needs a sideways scroll.
        readonly property bool narrow: design.width < 340 + 2 * Theme.margin
        readonly property real margin: narrow ? Theme.spacing : Theme.margin
        readonly property real captionWidth: narrow ? 34 : 40
        readonly property real captionGap: narrow ? 4 : 6
        readonly property real columnGap: narrow ? 6 : 10
        // The panels' two columns of fields and the result need this much.
        readonly property real workWidth: narrow ? 2 * (captionWidth + captionGap + 110) + columnGap : 340
        // In the page, which scrolls under the header when the window is too small.
        readonly property real top: wide ? 6 : 8
        readonly property real bottom: design.height - design.bannerHeight
        readonly property real pageWidth: Math.max(design.width, wide ? 396 + workWidth : workWidth + 2 * margin)
        readonly property real sideWidth: wide ? 396 : Math.max(design.width, Theme.minimumWidth)
        readonly property real pictureBox: wide ? 108 : 128
        readonly property real pictureHeight: wide ? 160 : 200
        readonly property real fieldsY: 44
        readonly property real buttonY: 154
        readonly property real stepY: 208
        readonly property real resultY: 246
    }

    // Drawn as working, in the text colour: the accent and the frame belong to the answer.
    component Formula: MathText {
        height: 40
        color: Theme.text
        font.pixelSize: Theme.fontLarge
    }

    // A caption and its entry field; the field carries the name the code looks up.
    component Entry: Row {
        property alias name: box.objectName
        property alias caption: cap.text
        property alias description: box.description
        property alias field: box
        property alias next: box.nextField
        property alias accept: box.acceptOperation
        spacing: lay.captionGap
        MathText {
            id: cap
            width: lay.captionWidth
            height: Theme.touchTarget
            horizontalAlignment: Text.AlignRight
            font.italic: true
            Accessible.ignored: true
        }
        NumberField {
            id: box
            width: 110
            accent: Theme.accentArea
        }
    }

    component Fields: Grid {
        y: 44
        columns: 2
        columnSpacing: lay.columnGap
        rowSpacing: 6
    }

    // The product as the working last wrote it: its relation says whether the two decimals
    // shown are the product itself ("=") or a rounding of it ("≈").
    WorkingValue {
        id: productValue
        element: "BHNumber"
        // Read from `parts`, whose change notifies, so the caption follows each product.
        readonly property string relation: {
            for (const part of parts)
                if (part.name === "relation")
                    return part.text
            return "="
        }
    }

    // The worked line before the result: "b · h =" and the product.
    component Step: Row {
        id: step
        // The left-hand side; the sign follows the product written.
        property string formula
        y: 208
        spacing: 8
        MathText {
            id: stepCaption
            text: step.formula + " " + productValue.relation
            height: 36
            color: Theme.mutedText
            font.pixelSize: Theme.fontLarge
        }
    }

    // Long numbers shrink, down to the readable minimum, to the room the panel has.
    component StepValue: MathText {
        width: parent && parent.parent ? Math.min(implicitWidth, parent.parent.width - x) : implicitWidth
        height: 36
        font.pixelSize: Theme.fontLarge
    }

    // Right of the prefix "A=" or "P=", and followed by its unit (u, u²) where the working
    // gives the result one; a message has none.
    component Result: MathText {
        id: result
        readonly property WorkingValue typed: WorkingValue {
            element: result.objectName
        }
        readonly property string unit: {
            for (const part of typed.parts)
                if (part.name === "unit")
                    return part.text
            return ""
        }
        x: 56
        y: 246
        width: parent ? Math.min(implicitWidth, parent.width - x - (unit.length > 0 ? unitText.implicitWidth + 6 : 0))
                      : implicitWidth
        height: 40
        color: Theme.accentArea
        font.pixelSize: Theme.fontResult
        font.bold: true
        Text {
            id: unitText
            x: result.contentWidth + 6
            height: result.height
            visible: result.unit.length > 0 && result.text.length > 0
            text: result.unit
            verticalAlignment: Text.AlignVCenter
            color: Theme.accentArea
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            Accessible.ignored: true
        }
    }

    // A second part that is a label: nothing of its own to say, it holds the result.
    component ResultHolder: MathText {
        anchors.fill: parent
        text: ""
        visible: false
    }

    component Layer: Item {
        anchors.fill: parent
        visible: false
    }

    component ShapeChoice: Basic.AbstractButton {
        id: choice
        property string operation: ""
        property string label: ""
        property url picture
        // The screen widens the trapezoid and the parallelogram; so does the chooser.
        property real stretch: 1
        implicitWidth: 112
        implicitHeight: 112
        background: Rectangle {
            radius: Theme.radius
            color: choice.down ? Theme.greyedFill : Theme.surface
            border.width: choice.activeFocus && choice.focusReason !== Qt.MouseFocusReason ? 2 : 1
            border.color: choice.activeFocus && choice.focusReason !== Qt.MouseFocusReason ? Theme.accentArea : Theme.line
        }
        contentItem: Column {
            spacing: 4
            Item {
                width: parent.width
                height: choice.height - 40
                clip: true
                Image {
                    anchors.centerIn: parent
                    height: parent.height
                    width: height
                    source: choice.picture
                    sourceSize.width: 2 * width * choice.stretch
                    sourceSize.height: 2 * height
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    transform: Scale {
                        origin.x: choice.height / 2 - 20
                        xScale: choice.stretch
                    }
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: choice.label
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
        }
        onClicked: Engine.call(operation)
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: if (!Engine.screenCovered()) clicked()
    }

    HeaderBar {
        id: header
        title: qsTr("Area and perimeter")
        accent: Theme.accentArea
        homeScreen: "Inicio"
    }

    Flickable {
        id: page
        y: Theme.headerHeight
        width: design.width
        height: lay.bottom - y
        contentWidth: lay.pageWidth
        contentHeight: Math.max(side.y + side.height, work.y + work.height) + Theme.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // ---- The chosen shape, its picture and the mode ----

        Item {
            id: side
            x: 0
            y: lay.top
            width: lay.sideWidth
            height: lay.pictureHeight + 96

            MathText {
                id: shapeName
                objectName: "Name"
                x: Theme.margin
                width: shapesButton.x - x - Theme.spacing
                height: Theme.touchTarget
                text: qsTr("Triangle Area")
                color: Theme.accentArea
                font.pixelSize: Theme.fontLarge
                font.bold: true
                description: qsTr("Shape")
            }

            AppButton {
                id: shapesButton
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                text: qsTr("Shapes")
                secondary: true
                accent: Theme.accentArea
                pixelSize: Theme.fontSmall + 1
                operation: "ControladorArea.CanvasShape"
                description: qsTr("Choose a shape")
            }

            Item {
                id: pictureArea
                y: Theme.touchTarget
                width: parent.width
                height: lay.pictureHeight
                SceneObject {
                    objectName: "ShapeObject"
                    anchors.centerIn: parent
                    width: lay.pictureBox
                    height: lay.pictureBox
                    localScale: Qt.vector3d(1.3, 1.3, 0)
                    PictureItem {
                        objectName: "Shape"
                        anchors.fill: parent
                        asset: "T"
                        source: "qrc:/assets/area/triangle.svg"
                        // Sharp when widened for the trapezoid.
                        sourceSize.width: width * 3
                        sourceSize.height: height * 3
                        description: qsTr("Shape picture")
                    }
                }
            }

            Row {
                id: modeRow
                x: Theme.margin
                y: pictureArea.y + pictureArea.height + 4
                spacing: 10
                ToggleSwitch {
                    id: toggleA
                    objectName: "ToggleA"
                    text: qsTr("Area")
                    checked: true
                    accent: Theme.accentArea
                    font.pixelSize: Theme.fontSmall + 1
                    description: qsTr("Area")
                    toggleOperation: "ControladorArea.NameSelect"
                    onToggled: toggleB.checked = !checked
                }
                ToggleSwitch {
                    id: toggleB
                    objectName: "ToggleB"
                    text: qsTr("Perimeter")
                    checked: false
                    accent: Theme.accentArea
                    font.pixelSize: Theme.fontSmall + 1
                    description: qsTr("Perimeter")
                    // The pair's other half first, since NameSelect reads only ToggleA.
                    onToggled: {
                        toggleA.checked = !checked
                        Engine.call("ControladorArea.NameSelect")
                    }
                }
            }
        }

        // The answer first: the result, its prefix and unit framed in the accent colour, the
        // largest thing on the page. A message stands unframed. Outside the panels, whose
        // shown result it follows.
        Rectangle {
            objectName: "AnswerFrame"
            x: work.x - 6
            y: work.y + lay.resultY - 2
            width: work.width + 12
            height: 44
            radius: Theme.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.accentArea
            visible: ap.visible && design.spokenAnswer.length > 0
        }

        // ---- The input panels ----

        Item {
            id: work
            x: lay.wide ? lay.sideWidth : lay.margin
            y: lay.wide ? lay.top : side.y + side.height + 4
            width: (lay.wide ? lay.pageWidth - lay.sideWidth : lay.pageWidth) - lay.margin - (lay.wide ? 0 : lay.margin)
            height: lay.resultY + 44

            // Area panels.

            Layer {
                objectName: "Triangle"
                visible: true
                Formula { text: qsTr("A = b × h / 2") }
                Fields {
                    Entry { id: triB; name: "Numberb"; caption: "b ="; description: qsTr("Base b"); next: triH.field }
                    Entry { id: triH; name: "Numberh"; caption: "h ="; description: qsTr("Height h"); accept: "CalculadoraArea.Calcular" }
                }
                Layer {
                    objectName: "Part2Tri"
                    Step {
                        formula: qsTr("b × h")
                        StepValue { objectName: "BHNumber"; description: qsTr("b times h") }
                    }
                    Result { objectName: "TotalAreaTri"; description: qsTr("Area") }
                }
            }

            Layer {
                objectName: "Square"
                Formula { text: qsTr("A = ℓ × ℓ") }
                Fields {
                    Entry { name: "Numberl"; caption: "ℓ ="; description: qsTr("Side"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2Sq"
                    Result { objectName: "TotalAreaSq"; description: qsTr("Area") }
                }
            }

            // The rectangle's and the parallelogram's.
            Layer {
                objectName: "RP"
                Formula { text: qsTr("A = b × h") }
                Fields {
                    Entry { id: rpB; name: "Numberb"; caption: "b ="; description: qsTr("Base b"); next: rpH.field }
                    Entry { id: rpH; name: "Numberh"; caption: "h ="; description: qsTr("Height h"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2Rp"
                    Result { objectName: "TotalAreaRP"; description: qsTr("Area") }
                }
            }

            Layer {
                objectName: "Circle"
                Formula { text: qsTr("A = π × r²") }
                Fields {
                    Entry { name: "Numberr"; caption: "r ="; description: qsTr("Radius r"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2Cir"
                    Result { objectName: "TotalAreaCir"; description: qsTr("Area") }
                }
            }

            Layer {
                objectName: "Rhomb"
                Formula { text: qsTr("A = D × d / 2") }
                Fields {
                    Entry { id: rhD; name: "NumberD"; caption: "D ="; description: qsTr("Long diagonal D"); next: rhd.field }
                    Entry { id: rhd; name: "Numberd"; caption: "d ="; description: qsTr("Short diagonal d"); accept: "CalculadoraArea.Calcular" }
                }
                Layer {
                    objectName: "Part2Rh"
                    Step {
                        formula: qsTr("D × d")
                        StepValue { objectName: "BHNumber"; description: qsTr("D times d") }
                    }
                    Result { objectName: "TotalAreaRhomb"; description: qsTr("Area") }
                }
            }

            // The pentagon's and the hexagon's.
            Layer {
                objectName: "PH"
                Formula { text: qsTr("A = P × a / 2") }
                Fields {
                    Entry { id: phP; name: "NumberP"; caption: "P ="; description: qsTr("Perimeter P"); next: pha.field }
                    Entry { id: pha; name: "Numbera"; caption: "a ="; description: qsTr("Apothem a"); accept: "CalculadoraArea.Calcular" }
                }
                Layer {
                    objectName: "Part2Ph"
                    Step {
                        formula: qsTr("P × a")
                        StepValue { objectName: "BHNumber"; description: qsTr("P times a") }
                    }
                    Result { objectName: "TotalAreaHex"; description: qsTr("Area") }
                }
            }

            Layer {
                objectName: "Trap"
                Formula { text: qsTr("A = (B + b) × h / 2") }
                Fields {
                    Entry { id: trB; name: "NumberB"; caption: "B ="; description: qsTr("Long base B"); next: trb.field }
                    Entry { id: trb; name: "Numberb"; caption: "b ="; description: qsTr("Short base b"); next: trh.field }
                    Entry { id: trh; name: "Numberh"; caption: "h ="; description: qsTr("Height h"); accept: "CalculadoraArea.Calcular" }
                }
                Layer {
                    objectName: "Part2Trap"
                    Step {
                        formula: qsTr("(B + b) × h")
                        StepValue { objectName: "BHNumber"; description: qsTr("B plus b, times h") }
                    }
                    Result { objectName: "TotalAreaTrap"; description: qsTr("Area") }
                }
            }

            // Perimeter panels.

            Layer {
                objectName: "TP"
                Formula { text: "P = b + L₁ + L₂" }
                Fields {
                    Entry { id: tpb; name: "NumberL"; caption: "b ="; description: qsTr("Base b"); next: tp1.field }
                    Entry { id: tp1; name: "NumberL2"; caption: "L₁ ="; description: qsTr("Side L1"); next: tp2.field }
                    Entry { id: tp2; name: "NumberL3"; caption: "L₂ ="; description: qsTr("Side L2"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2PTri"
                    Result { objectName: "TotalPTriangle"; description: qsTr("Perimeter") }
                }
            }

            // The square's, rhombus', pentagon's and hexagon's: the multiplier says how many sides.
            Layer {
                objectName: "SP"
                Row {
                    y: 0
                    spacing: 8
                    Formula { text: "P =" }
                    // The code writes "4 x"; drawn with the multiplication sign of the language.
                    Formula {
                        id: sidesTimes
                        objectName: "NumberTEXT"
                        text: "4 x"
                        description: qsTr("Number of sides times")
                        color: "transparent"
                        // As wide as what is drawn, so the row's spacing holds.
                        width: drawnTimes.implicitWidth
                        Text {
                            id: drawnTimes
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: sidesTimes.text.replace(/ x$/, " " + qsTr("×"))
                            color: Theme.text
                            font: sidesTimes.font
                            Accessible.ignored: true
                        }
                    }
                    Formula { text: "ℓ" }
                }
                Fields {
                    Entry { name: "NumberLS"; caption: "ℓ ="; description: qsTr("Side"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2PSq"
                    Result { objectName: "TotalPSquare"; description: qsTr("Perimeter") }
                }
            }

            // The rectangle's and the parallelogram's.
            Layer {
                objectName: "RPR"
                Formula { text: "P = (w + w) + (b + b)" }
                Fields {
                    Entry { id: rprw; name: "Numberw"; caption: "w ="; description: qsTr("Side w"); next: rprb.field }
                    Entry { id: rprb; name: "Numberb"; caption: "b ="; description: qsTr("Base b"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2PRp"
                    Result { objectName: "TotalPRP"; description: qsTr("Perimeter") }
                }
            }

            Layer {
                objectName: "CirP"
                Formula { text: qsTr("P = π × D") }
                Fields {
                    Entry { name: "NumberD"; caption: "D ="; description: qsTr("Diameter D"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2PCir"
                    Result { objectName: "TotalPCir"; description: qsTr("Perimeter") }
                }
            }

            Layer {
                objectName: "TRAPP"
                Formula { text: "P = B + b + L₁ + L₂" }
                Fields {
                    Entry { id: tqB; name: "NumberL"; caption: "B ="; description: qsTr("Long base B"); next: tqb.field }
                    Entry { id: tqb; name: "NumberL2"; caption: "b ="; description: qsTr("Short base b"); next: tq1.field }
                    Entry { id: tq1; name: "NumberL3"; caption: "L₁ ="; description: qsTr("Side L1"); next: tq2.field }
                    Entry { id: tq2; name: "NumberL4"; caption: "L₂ ="; description: qsTr("Side L2"); accept: "CalculadoraArea.Calcular" }
                }
                ResultHolder {
                    objectName: "Part2PTra"
                    Result { objectName: "TotalPTrap"; description: qsTr("Perimeter") }
                }
            }

            // After the panels, whose fields come first in the reading and Tab order.
            AppButton {
                y: lay.buttonY
                text: qsTr("Calculate")
                accent: Theme.accentArea
                operation: "CalculadoraArea.Calcular"
            }

            MathText {
                id: ap
                objectName: "AP"
                y: lay.resultY
                height: 40
                text: "A="
                color: Theme.accentArea
                font.pixelSize: Theme.fontResult
                font.bold: true
                description: qsTr("Result")
            }
        }
    }

    // ---- The shape chooser layer ----

    Rectangle {
        objectName: "FiguraCan"
        // It covers the screen while it is up: the focus goes into it, and when it closes to
        // the first field of the shape shown (the code shows the shape first).
        onVisibleChanged: {
            if (design.settling)
                return
            if (visible)
                firstShape.forceActiveFocus(Qt.TabFocusReason)
            else
                design.focusFirstField()
        }
        x: 0
        y: Theme.headerHeight
        width: design.width
        // To the bottom, so nothing of the page shows through where the banner is not;
        // its shapes stop above the banner's strip.
        height: design.height - Theme.headerHeight
        z: 10
        visible: false
        color: Theme.background

        // Nothing under the chooser takes a click while it is open.
        MouseArea { anchors.fill: parent }

        Text {
            x: Theme.margin
            y: 8
            // Up to the Close button: wraps and shrinks in a narrow window.
            width: closeChooser.x - x - Theme.spacing
            height: Theme.touchTarget
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Choose a shape")
            color: Theme.accentArea
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            wrapMode: Text.WordWrap
            // Three short lines in the narrowest window, never cut.
            maximumLineCount: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.minimumPixelSize
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppButton {
            id: closeChooser
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 8
            text: qsTr("Close")
            secondary: true
            accent: Theme.accentArea
            operation: "ControladorArea.CanvasShape"
            description: qsTr("Close the shape chooser")
            // Tab goes round the chooser while it covers the screen, never to what it hides.
            Keys.onBacktabPressed: lastShape.forceActiveFocus(Qt.BacktabFocusReason)
        }

        // The shapes scroll when the window cannot show them all.
        Flickable {
            id: chooserPage
            y: 8 + Theme.touchTarget + (lay.wide ? 8 : 20)
            width: parent.width
            height: lay.bottom - Theme.headerHeight - y
            contentWidth: Math.max(width, choices.width + 2 * Theme.margin)
            contentHeight: choices.height + Theme.spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: choices
                x: Math.max(Theme.margin, (chooserPage.width - width) / 2)
                // As many as fit across, up to five.
                columns: Math.max(2, Math.min(5, Math.floor((design.width - 2 * Theme.margin + spacing) / (112 + spacing))))
                spacing: lay.wide ? 8 : 10
                ShapeChoice { id: firstShape; label: qsTr("Triangle"); operation: "ControladorArea.PressT"; picture: "qrc:/assets/area/triangle.svg" }
                ShapeChoice { label: qsTr("Square"); operation: "ControladorArea.PressS"; picture: "qrc:/assets/area/square.svg" }
                ShapeChoice { label: qsTr("Rectangle"); operation: "ControladorArea.PressR"; picture: "qrc:/assets/area/rectangle.svg" }
                ShapeChoice { label: qsTr("Circle"); operation: "ControladorArea.PressC"; picture: "qrc:/assets/area/circle.svg" }
                ShapeChoice { label: qsTr("Rhombus"); operation: "ControladorArea.PressRhomb"; picture: "qrc:/assets/area/rhombus.svg" }
                ShapeChoice { label: qsTr("Pentagon"); operation: "ControladorArea.PressPen"; picture: "qrc:/assets/area/pentagon.svg" }
                ShapeChoice { label: qsTr("Hexagon"); operation: "ControladorArea.PressHex"; picture: "qrc:/assets/area/hexagon.svg" }
                ShapeChoice {
                    label: qsTr("Trapezoid")
                    operation: "ControladorArea.PressTrap"
                    picture: "qrc:/assets/area/trapezoid.svg"
                    stretch: 2.85 / 1.3
                }
                ShapeChoice {
                    id: lastShape
                    label: qsTr("Paralleloid")
                    operation: "ControladorArea.PressParal"
                    picture: "qrc:/assets/area/paralleloid.svg"
                    stretch: 1.6 / 1.3
                    Keys.onTabPressed: closeChooser.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }
}
