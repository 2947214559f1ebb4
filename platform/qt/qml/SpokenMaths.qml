// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma Singleton
import QtQuick
import "spoken_maths.js" as Words

// Spoken maths for the screens: the words come from spoken_maths.js, the one source the web
// page reads too, so that both front ends say the same.
QtObject {
    // "=" in words, for a line put together from typed values.
    readonly property string equals: qsTranslate("SpokenMaths", "equals")

    function spoken(line) { return Words.PasoSpoken.spoken(line) }
    function spokenValue(value) { return Words.PasoSpoken.spokenValue(value) }
    function spokenFraction(value) { return Words.PasoSpoken.spokenFraction(value) }
    function spokenRadical(value) { return Words.PasoSpoken.spokenRadical(value) }
    function spokenSolution(unknown, value) { return Words.PasoSpoken.spokenSolution(unknown, value) }
    function spokenRoots(roots) { return Words.PasoSpoken.spokenRoots(roots) }
    function spokenRelation(sign) { return Words.PasoSpoken.spokenRelation(sign) }
    // Each screen's answer in words (see spoken_maths.js).
    readonly property var answers: Words.PasoSpoken.answers
}
