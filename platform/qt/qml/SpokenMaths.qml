// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
pragma Singleton
import QtQuick

// A line of maths as the app writes it, in words a screen reader reads as maths:
// "x₁ = (-1 + √7) / 3" is "x sub 1 equals minus 1 plus the square root of 7, over 3".
QtObject {
    readonly property var powers: ({ "²": 2, "³": 3, "⁴": 4, "⁵": 5, "⁶": 6 })
    readonly property string subscripts: "₀₁₂₃₄₅₆₇₈₉"
    // "=" in words, for a line put together from typed values.
    readonly property string equals: qsTr("equals")

    function isDigit(c) { return c >= "0" && c <= "9" }
    function isLetter(c) { return c.toLowerCase() !== c.toUpperCase() }

    // The index of the bracket that closes the one at `open`, or the end of the text.
    function matching(text, open) {
        let depth = 0
        for (let k = open; k < text.length; ++k) {
            if (text[k] === "(" || text[k] === "[")
                ++depth
            else if ((text[k] === ")" || text[k] === "]") && --depth === 0)
                return k
        }
        return text.length
    }

    // The text and the exact value of a typed value's part (see WorkingValue); "" and
    // undefined where it has none.
    function partOf(value, name) {
        const parts = value && value.parts ? value.parts : []
        for (let k = 0; k < parts.length; ++k) {
            if (parts[k].name === name)
                return parts[k].text
        }
        return ""
    }
    function exactOf(value, name) {
        const parts = value && value.parts ? value.parts : []
        for (let k = 0; k < parts.length; ++k) {
            if (parts[k].name === name)
                return parts[k].exact
        }
        return undefined
    }

    // A typed value of the working or its answer in words, from its parts rather than from
    // the text written for it: a fraction's numerator over its denominator (a whole number
    // without "over 1"), a radical as a teacher writes it (no zero term, no coefficient 1, no
    // denominator 1), a number or a sign by its own text.
    function spokenValue(value) {
        if (!value || !value.kind || value.kind === "none")
            return ""
        if (value.kind === "fraction") {
            const numerator = spoken(partOf(value, "numerator"))
            const denominator = partOf(value, "denominator")
            return denominator === "" || exactOf(value, "denominator") === "1" ? numerator
                : numerator + " " + qsTr("over") + " " + spoken(denominator)
        }
        if (value.kind === "radical")
            return spokenRadical(value)
        return spoken(value.text)
    }

    // A fraction as its two terms, "10 over 24", whatever they are.
    function spokenFraction(value) {
        return spoken(partOf(value, "numerator")) + " " + qsTr("over") + " " + spoken(partOf(value, "denominator"))
    }

    // (lead sign coefficient √radicand) / denominator.
    function spokenRadical(value) {
        const lead = partOf(value, "lead") !== "" && exactOf(value, "lead") !== "0"
        const minus = partOf(value, "sign") === "-" || partOf(value, "sign") === "\u2212"
        const coefficient = partOf(value, "coefficient") !== "" && exactOf(value, "coefficient") !== "1"
        const denominator = partOf(value, "denominator") !== "" && exactOf(value, "denominator") !== "1"
        return (lead ? spoken(partOf(value, "lead")) + " " + (minus ? qsTr("minus") : qsTr("plus")) + " "
                     : minus ? qsTr("minus") + " " : "")
            + (coefficient ? spoken(partOf(value, "coefficient")) + " " + qsTr("times") + " " : "")
            + qsTr("the square root of") + " " + spoken(partOf(value, "radicand"))
            // The bar starts after a root: the pause says where.
            + (denominator ? ", " + qsTr("over") + " " + spoken(partOf(value, "denominator")) : "")
    }

    // "x sub 1 equals …, approximately 0.55": an unknown and its value, with the decimal value
    // the value carries as its part "approximation"; a value that is only approximate (a number)
    // is said as approximately that number.
    function spokenSolution(unknown, value) {
        const name = spoken(unknown)
        if (value.kind === "number")
            return name + ", " + qsTr("approximately") + " " + spoken(value.text)
        const approximation = partOf(value, "approximation")
        return name + " " + qsTr("equals") + " " + spokenValue(value)
               + (approximation !== "" ? ", " + qsTr("approximately") + " " + spoken(approximation) : "")
    }

    function spoken(line) {
        // Direction marks and the layout's spacing say nothing.
        const text = String(line).replace(/[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/g, "")
        const words = []
        // Whether the last word ends an operand, so that a minus after it is an operation.
        let afterOperand = false
        // Per open bracket: whether it holds an operation, and whether it is spoken.
        const groups = [{ operation: false, heard: false }]
        // Whether the term before a division is a bracket with an operation in it, or a root,
        // whose end the listener cannot hear: "…, over 3" then pauses where the bar starts.
        let termNeedsPause = false
        function say(word, operand) {
            words.push(word)
            afterOperand = operand
        }
        function operation(word) {
            markOperation()
            termNeedsPause = false
            say(word, false)
        }
        function markOperation() {
            groups[groups.length - 1].operation = true
        }
        function restart() {
            groups.length = 0
            groups.push({ operation: false, heard: false })
            termNeedsPause = false
        }
        let i = 0
        while (i < text.length) {
            const c = text[i]
            if (c === " " || c === "\u00A0") {
                ++i
                continue
            }
            if (isDigit(c) || isLetter(c)) {
                let j = i
                // A decimal mark counts only between digits; a word keeps its colon.
                while (j < text.length && (isDigit(text[j]) || isLetter(text[j])
                       || ((text[j] === "." || text[j] === ",") && j > i && isDigit(text[j - 1])
                           && j + 1 < text.length && isDigit(text[j + 1]))))
                    ++j
                const token = text.substring(i, j)
                // "x" between two operands is the times sign the code writes.
                if ((token === "x" || token === "X") && afterOperand) {
                    operation(qsTr("times"))
                } else {
                    say(token, true)
                }
                i = j
                continue
            }
            const sub = subscripts.indexOf(c)
            if (sub >= 0) {
                let digits = ""
                while (i < text.length && subscripts.indexOf(text[i]) >= 0)
                    digits += subscripts.indexOf(text[i++])
                say(qsTr("sub %1").arg(digits), true)
                continue
            }
            if (powers[c] !== undefined) {
                const power = powers[c]
                say(power === 2 ? qsTr("squared") : power === 3 ? qsTr("cubed") : qsTr("to the power %1").arg(power), true)
                ++i
                continue
            }
            ++i
            switch (c) {
            case "-": case "\u2212": case "\u2010":
                if (afterOperand)
                    operation(qsTr("minus"))
                else
                    say(qsTr("minus"), false)
                break
            case "+": operation(qsTr("plus")); break
            case "±": operation(qsTr("plus or minus")); break
            case "·": case "×": case "*": operation(qsTr("times")); break
            case "÷": operation(qsTr("divided by")); break
            case "√":
                if (afterOperand)
                    operation(qsTr("times"))
                markOperation()
                termNeedsPause = true
                say(qsTr("the square root of"), false)
                break
            case "/":
                say((termNeedsPause ? ", " : "") + qsTr("over"), false)
                termNeedsPause = false
                break
            case "(": case "[": {
                // Two brackets side by side, or a number before one, multiply.
                if (afterOperand)
                    operation(qsTr("times"))
                // A bracket around an operation is heard, unless a division follows it
                // (then the pause before "over" says where it ends).
                const close = matching(text, i - 1)
                const inside = text.substring(i, close).replace(/^\s*[-\u2212]/, "")
                const heard = /[-+\u2212±·×÷*]/.test(inside) && !/^\s*\//.test(text.substring(close + 1))
                if (heard)
                    say(qsTr("open bracket"), false)
                groups.push({ operation: false, heard: heard })
                termNeedsPause = false
                break
            }
            case ")": case "]":
                if (groups.length > 1) {
                    const inner = groups.pop()
                    if (inner.operation)
                        markOperation()
                    termNeedsPause = inner.operation
                    if (inner.heard)
                        say(qsTr("close bracket"), true)
                }
                afterOperand = true
                break
            case "=":
                say(qsTr("equals"), false)
                restart()
                break
            case "≈":
                say(", " + qsTr("approximately"), false)
                restart()
                break
            case "|":
                // |A|, the determinant of the matrix A.
                if (text.substring(i, i + 2) === "A|") {
                    say(qsTr("the determinant of A"), true)
                    i += 2
                }
                break
            case "{": say(qsTr("the set"), false); restart(); break
            case "}": break
            case ";": case ",": case ":": case ".":
                say(c, false)
                restart()
                break
            case "∞": say(qsTr("infinity"), true); break
            case "π": say(qsTr("pi"), true); break
            case "…": say(qsTr("and so on"), false); break
            default:
                say(c, false)
            }
        }
        // Punctuation sits on the word before it.
        return words.join(" ").replace(/ ([,;:.])/g, "$1").replace(/ +/g, " ").trim()
    }
}
