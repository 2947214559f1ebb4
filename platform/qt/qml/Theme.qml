// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma Singleton
import QtQuick

// One look for every screen: colours, type and sizes.
QtObject {
    readonly property color background: "#FAFAF7"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#1B1C1F"
    readonly property color mutedText: "#585C63"
    // Dividers and the edges of cards, which only group what their texts already say.
    readonly property color line: "#C4C8CE"
    // The edges a pupil must see to find a control: fields, lists, switch tracks (at least
    // 3 : 1 against the page, white and the greyed fill).
    readonly property color controlLine: "#7C828B"
    // The ring round the control that has the keyboard focus.
    readonly property color focusRing: "#1B1C1F"
    readonly property color rule: "#1B1C1F"
    readonly property color greyedFill: "#E9EAEC"
    readonly property color onAccent: "#FFFFFF"
    // Messages that say the input cannot be solved.
    readonly property color error: "#B3261E"

    // One accent per calculator: headings, buttons and the operation sign.
    readonly property color accentHome: "#263238"
    readonly property color accentQuadratic: "#00695C"
    readonly property color accentRuffini: "#A4481A"
    readonly property color accentFractions: "#3F12BF"
    readonly property color accentDeterminant: "#1457A8"
    readonly property color accentArea: "#2E6B30"

    // The fraction operations' colours.
    readonly property color multiplication: Qt.rgba(63 / 255, 18 / 255, 191 / 255, 1)
    readonly property color addition: Qt.rgba(55 / 255, 191 / 255, 18 / 255, 1)
    readonly property color subtraction: Qt.rgba(191 / 255, 18 / 255, 18 / 255, 1)
    readonly property color division: Qt.rgba(191 / 255, 18 / 255, 128 / 255, 1)

    // Sarrus' diagonals: products added, products subtracted.
    readonly property color diagonalAdded: "#1457A8"
    readonly property color diagonalSubtracted: "#B3261E"

    // The local stand-ins for ads and the review prompt.
    readonly property color adScrim: "#F2263238"
    readonly property color adText: "#FFFFFF"
    readonly property color adMutedText: "#DDE3E6"
    readonly property color adButton: "#40FFFFFF"
    readonly property color adButtonDown: "#80FFFFFF"
    readonly property color bannerFill: "#E8ECEF"
    readonly property color sheetScrim: "#66000000"
    readonly property color star: "#9A6510"

    // DejaVu Sans: tabular digits, and "-", "x", "%" that read well when large.
    readonly property string fontFamily: "DejaVu Sans"
    readonly property int fontSmall: 15
    readonly property int fontBody: 20
    readonly property int fontLarge: 26
    readonly property int fontResult: 30
    readonly property int fontTitle: 24
    // How long a field's caret blinks after the last key or move (then it stays lit): the
    // five seconds after which moving content should be able to stop.
    readonly property int caretBlinkMs: 5000

    readonly property int touchTarget: 48
    // Wide enough for "-1234.56" at fontBody.
    readonly property int fieldWidth: 128
    readonly property int spacing: 8
    readonly property int margin: 16
    readonly property int radius: 8
    readonly property int headerHeight: 56
    readonly property int fadeMs: 120
    // Narrower windows scroll sideways rather than squeeze the layout further.
    readonly property int minimumWidth: 320
    // No text is drawn smaller than this, however a row is shrunk to fit.
    readonly property int minimumPixelSize: 12
    // The space on each side of a sign the design draws between two of the code's texts.
    readonly property int signSpacing: 6

    // Height of the local banner strip at the bottom.
    function bannerHeight(landscape) { return landscape ? 32 : 50 }
}
