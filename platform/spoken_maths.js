// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Spoken maths for both front ends: the desktop's QML (the singleton SpokenMaths imports this
// file) and the web page (a plain script) say a line of maths, a typed value of the working and
// each screen's answer in the same words. A line of maths as the app writes it, in words a
// screen reader reads as maths: "x₁ = (-1 + √7) / 3" is "x sub 1 equals minus 1 plus the
// square root of 7, over 3". The words come from the catalogue under the context
// "SpokenMaths" (qsTranslate: QML's own, the page's in dom.js).
"use strict";

var PasoSpoken = (function () {
    var powers = { "²": 2, "³": 3, "⁴": 4, "⁵": 5, "⁶": 6 };
    var subscripts = "₀₁₂₃₄₅₆₇₈₉";

    // %1, %2, … filled in one pass; a translation that lacks one shows as it is.
    function fill(text) {
        var values = Array.prototype.slice.call(arguments, 1);
        return String(text).replace(/%([1-9])/g, function (whole, n) {
            var v = values[Number(n) - 1];
            return v === undefined ? whole : String(v);
        });
    }

    function isDigit(c) { return c >= "0" && c <= "9"; }
    function isLetter(c) { return c.toLowerCase() !== c.toUpperCase(); }

    // The index of the bracket that closes the one at `open`, or the end of the text.
    function matching(text, open) {
        var depth = 0;
        for (var k = open; k < text.length; ++k) {
            if (text[k] === "(" || text[k] === "[")
                ++depth;
            else if ((text[k] === ")" || text[k] === "]") && --depth === 0)
                return k;
        }
        return text.length;
    }

    // The text and the exact value of a typed value's part ({kind, text, parts: [{name, text,
    // exact}]}); "" and undefined where it has none.
    function partOf(value, name) {
        var parts = value && value.parts ? value.parts : [];
        for (var k = 0; k < parts.length; ++k) {
            if (parts[k].name === name)
                return parts[k].text;
        }
        return "";
    }
    function exactOf(value, name) {
        var parts = value && value.parts ? value.parts : [];
        for (var k = 0; k < parts.length; ++k) {
            if (parts[k].name === name)
                return parts[k].exact;
        }
        return undefined;
    }

    // A number with one decimal mark as the language says it: "0.55" in English, "0 coma 55"
    // in Spanish, as a teacher reads a decimal out.
    function spokenNumber(token) {
        var point = token.indexOf(".");
        var comma = token.indexOf(",");
        if (point >= 0 && comma < 0 && token.indexOf(".", point + 1) < 0)
            return fill(qsTranslate("SpokenMaths", "%1.%2"), token.substring(0, point), token.substring(point + 1));
        if (comma >= 0 && point < 0 && token.indexOf(",", comma + 1) < 0)
            return fill(qsTranslate("SpokenMaths", "%1,%2"), token.substring(0, comma), token.substring(comma + 1));
        return token;
    }

    function spoken(line) {
        // Direction marks and the layout's spacing say nothing.
        var text = String(line).replace(/[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/g, "");
        var words = [];
        // Whether the last word ends an operand, so that a minus after it is an operation.
        var afterOperand = false;
        // Per open bracket: whether it holds an operation, and whether it is spoken.
        var groups = [{ operation: false, heard: false }];
        // Whether the term before a division is a bracket with an operation in it, or a root,
        // whose end the listener cannot hear: "…, over 3" then pauses where the bar starts.
        var termNeedsPause = false;
        function say(word, operand) {
            words.push(word);
            afterOperand = operand;
        }
        function markOperation() {
            groups[groups.length - 1].operation = true;
        }
        function operation(word) {
            markOperation();
            termNeedsPause = false;
            say(word, false);
        }
        function restart() {
            groups.length = 0;
            groups.push({ operation: false, heard: false });
            termNeedsPause = false;
        }
        var i = 0;
        while (i < text.length) {
            var c = text[i];
            if (c === " " || c === "\u00A0") {
                ++i;
                continue;
            }
            if (isDigit(c) || isLetter(c)) {
                var j = i;
                // A decimal mark counts only between digits; a word keeps its colon.
                while (j < text.length && (isDigit(text[j]) || isLetter(text[j])
                       || ((text[j] === "." || text[j] === ",") && j > i && isDigit(text[j - 1])
                           && j + 1 < text.length && isDigit(text[j + 1]))))
                    ++j;
                var token = text.substring(i, j);
                // "x" between two operands is the times sign the code writes.
                if ((token === "x" || token === "X") && afterOperand)
                    operation(qsTranslate("SpokenMaths", "times"));
                else
                    say(/^[0-9.,]+$/.test(token) ? spokenNumber(token) : token, true);
                i = j;
                continue;
            }
            var sub = subscripts.indexOf(c);
            if (sub >= 0) {
                var digits = "";
                while (i < text.length && subscripts.indexOf(text[i]) >= 0)
                    digits += subscripts.indexOf(text[i++]);
                say(fill(qsTranslate("SpokenMaths", "sub %1"), digits), true);
                continue;
            }
            if (powers[c] !== undefined) {
                var power = powers[c];
                say(power === 2 ? qsTranslate("SpokenMaths", "squared") : power === 3 ? qsTranslate("SpokenMaths", "cubed")
                    : fill(qsTranslate("SpokenMaths", "to the power %1"), power), true);
                ++i;
                continue;
            }
            ++i;
            switch (c) {
            case "-": case "\u2212": case "\u2010":
                if (afterOperand)
                    operation(qsTranslate("SpokenMaths", "minus"));
                else
                    say(qsTranslate("SpokenMaths", "minus"), false);
                break;
            case "+": operation(qsTranslate("SpokenMaths", "plus")); break;
            case "±": operation(qsTranslate("SpokenMaths", "plus or minus")); break;
            case "·": case "×": case "*": operation(qsTranslate("SpokenMaths", "times")); break;
            case "÷": operation(qsTranslate("SpokenMaths", "divided by")); break;
            case "√":
                if (afterOperand)
                    operation(qsTranslate("SpokenMaths", "times"));
                markOperation();
                termNeedsPause = true;
                say(qsTranslate("SpokenMaths", "the square root of"), false);
                break;
            case "/":
                say((termNeedsPause ? ", " : "") + qsTranslate("SpokenMaths", "over"), false);
                termNeedsPause = false;
                break;
            case "(": case "[": {
                // Two brackets side by side, or a number before one, multiply.
                if (afterOperand)
                    operation(qsTranslate("SpokenMaths", "times"));
                // A bracket around an operation is heard, unless a division follows it
                // (then the pause before "over" says where it ends).
                var close = matching(text, i - 1);
                var inside = text.substring(i, close).replace(/^\s*[-\u2212]/, "");
                var heard = /[-+\u2212±·×÷*]/.test(inside) && !/^\s*\//.test(text.substring(close + 1));
                if (heard)
                    say(qsTranslate("SpokenMaths", "open bracket"), false);
                groups.push({ operation: false, heard: heard });
                termNeedsPause = false;
                break;
            }
            case ")": case "]":
                if (groups.length > 1) {
                    var inner = groups.pop();
                    if (inner.operation)
                        markOperation();
                    termNeedsPause = inner.operation;
                    if (inner.heard)
                        say(qsTranslate("SpokenMaths", "close bracket"), true);
                }
                afterOperand = true;
                break;
            case "=":
                say(qsTranslate("SpokenMaths", "equals"), false);
                restart();
                break;
            case "≈":
                say(", " + qsTranslate("SpokenMaths", "approximately"), false);
                restart();
                break;
            case "|":
                // |A|, the determinant of the matrix A.
                if (text.substring(i, i + 2) === "A|") {
                    say(qsTranslate("SpokenMaths", "the determinant of A"), true);
                    i += 2;
                }
                break;
            case "{": say(qsTranslate("SpokenMaths", "the set"), false); restart(); break;
            case "}": break;
            case ";": case ",": case ":": case ".":
                say(c, false);
                restart();
                break;
            // The verdict that ends a check by substitution.
            case "✓": say(", " + qsTranslate("SpokenMaths", "correct"), false); break;
            case "✗": say(", " + qsTranslate("SpokenMaths", "not correct"), false); break;
            case "∞": say(qsTranslate("SpokenMaths", "infinity"), true); break;
            case "π": say(qsTranslate("SpokenMaths", "pi"), true); break;
            case "…": say(qsTranslate("SpokenMaths", "and so on"), false); break;
            default:
                say(c, false);
            }
        }
        // Punctuation sits on the word before it.
        return words.join(" ").replace(/ ([,;:.])/g, "$1").replace(/ +/g, " ").trim();
    }

    // (lead sign coefficient √radicand) / denominator, as a teacher writes it: no zero term,
    // no coefficient 1, no denominator 1.
    function spokenRadical(value) {
        var lead = partOf(value, "lead") !== "" && exactOf(value, "lead") !== "0";
        var minus = partOf(value, "sign") === "-" || partOf(value, "sign") === "\u2212";
        var coefficient = partOf(value, "coefficient") !== "" && exactOf(value, "coefficient") !== "1";
        var denominator = partOf(value, "denominator") !== "" && exactOf(value, "denominator") !== "1";
        return (lead ? spoken(partOf(value, "lead")) + " "
                       + (minus ? qsTranslate("SpokenMaths", "minus") : qsTranslate("SpokenMaths", "plus")) + " "
                     : minus ? qsTranslate("SpokenMaths", "minus") + " " : "")
            + (coefficient ? spoken(partOf(value, "coefficient")) + " " + qsTranslate("SpokenMaths", "times") + " " : "")
            + qsTranslate("SpokenMaths", "the square root of") + " " + spoken(partOf(value, "radicand"))
            // The bar starts after a root: the pause says where.
            + (denominator ? ", " + qsTranslate("SpokenMaths", "over") + " " + spoken(partOf(value, "denominator")) : "");
    }

    // A typed value of the working or its answer in words, from its parts rather than from the
    // text written for it: a fraction's numerator over its denominator (a whole number without
    // "over 1"), a radical as a teacher writes it, a number or a sign by its own text.
    function spokenValue(value) {
        if (!value || !value.kind || value.kind === "none")
            return "";
        if (value.kind === "fraction") {
            var numerator = spoken(partOf(value, "numerator"));
            var denominator = partOf(value, "denominator");
            return denominator === "" || exactOf(value, "denominator") === "1" ? numerator
                : numerator + " " + qsTranslate("SpokenMaths", "over") + " " + spoken(denominator);
        }
        if (value.kind === "radical")
            return spokenRadical(value);
        return spoken(value.text);
    }

    // A fraction as its two terms, "10 over 24", whatever they are.
    function spokenFraction(value) {
        return spoken(partOf(value, "numerator")) + " " + qsTranslate("SpokenMaths", "over") + " "
            + spoken(partOf(value, "denominator"));
    }

    // "x sub 1 equals …, approximately 0.55": an unknown and its value, with the decimal value
    // the value carries as its part "approximation"; a value that is only approximate (a
    // number) is said as approximately that number.
    function spokenSolution(unknown, value) {
        var name = spoken(unknown);
        if (value.kind === "number")
            return name + ", " + qsTranslate("SpokenMaths", "approximately") + " " + spoken(value.text);
        var approximation = partOf(value, "approximation");
        return name + " " + qsTranslate("SpokenMaths", "equals") + " " + spokenValue(value)
            + (approximation !== "" ? ", " + qsTranslate("SpokenMaths", "approximately") + " " + spoken(approximation) : "");
    }

    // The roots of a quadratic, as a class says them: one double root, or the two in turn.
    function spokenRoots(roots) {
        if (roots.length === 1)
            //: The one double root of a quadratic, %1 being "x equals …"
            return fill(qsTranslate("SpokenMaths", "%1"), spokenSolution("x", roots[0]));
        //: The two roots of a quadratic, %1 being "x sub 1 equals …" and %2 "x sub 2 equals …"
        return fill(qsTranslate("SpokenMaths", "%1; %2"), spokenSolution("x₁", roots[0]), spokenSolution("x₂", roots[1]));
    }

    // "=" or "≈" before a value, said.
    function spokenRelation(sign) {
        return sign === "\u2248" ? ", " + qsTranslate("SpokenMaths", "approximately") : " " + qsTranslate("SpokenMaths", "equals");
    }

    // Each screen's answer, from what both front ends hold alike: the typed values the working
    // wrote, the answer's values, and the texts the code wrote into the elements.
    var answers = {
        // The quadratic screen: the answer's roots once the answer line shows that answer
        // (`answer` {kind, entries} or null, `written` the text the working last wrote into the
        // answer line, or null); any other line (no real root, the linear equation, a
        // message) as the words of `line`, the text it shows.
        quadratic: function (answer, written, line) {
            var entries = answer && answer.kind === "roots" ? answer.entries : null;
            var shown = entries && entries.line && entries.line.length > 0 && typeof written === "string"
                && entries.line[0].text === written;
            var roots = shown ? entries.roots || [] : [];
            return roots.length > 0 ? spokenRoots(roots) : spoken(line);
        },
        // The fractions screen: the two fractions as typed, the operation's sign, each "=" or
        // "≈" with its typed value (the combined fraction, the simplified one, the decimal), then
        // the answer line. Nothing until the combined fraction is written.
        fractions: function (f) {
            if (!f.combined)
                return "";
            return spoken(f.first + " " + f.operation + " " + f.second)
                + spokenRelation(f.combinedSign) + " " + spokenFraction(f.combined)
                + spokenRelation(f.simplifiedSign) + " " + spokenFraction(f.simplified)
                + spokenRelation(f.decimalSign) + " " + spokenValue(f.decimal)
                + (f.line.length > 0 ? ". " + spoken(f.line) : "");
        },
        // The determinant screen: the difference of the two diagonal sums, then |A| with its
        // relation and value, each from its typed value; a message (a text value) as it reads.
        determinant: function (difference, total) {
            if (!total || !total.kind || total.text === "")
                return "";
            var sums = difference && difference.kind === "number" && partOf(difference, "TotalA") !== ""
                ? spoken("(" + partOf(difference, "TotalA") + ") - (" + partOf(difference, "TotalB") + ")")
                : spoken(difference ? difference.text : "");
            var value = total.kind === "number" && partOf(total, "relation") !== ""
                ? spoken("|A|" + partOf(total, "relation") + " " + partOf(total, "result"))
                : spoken(total.text);
            return sums + "; " + value;
        },
        // The area screen: "Triangle Area: A equals 6 square units". `prefix` the shown "A="
        // or "P=" ("" where the result is a message, said as it is written), `result` the
        // result's typed value, `text` the text it shows.
        area: function (shape, prefix, result, text) {
            if (text === "")
                return "";
            if (prefix === "")
                return fill(qsTranslate("SpokenMaths", "%1: %2"), shape, text);
            var unit = partOf(result, "unit");
            var units = unit === "u²" ? qsTranslate("SpokenMaths", "square units")
                : unit === "u" ? qsTranslate("SpokenMaths", "units") : "";
            var said = spoken(prefix + " " + text);
            return fill(qsTranslate("SpokenMaths", "%1: %2"), shape, units.length > 0 ? said + " " + units : said);
        },
        // The Ruffini screen: the roots found so far, read as a set (`set` the root display's
        // text), then the answer line (the quotient left and the factorisation so far).
        ruffini: function (set, line) {
            var words = [];
            if (set.trim().length > 0)
                words.push(fill(qsTranslate("SpokenMaths", "Roots: %1"), spoken(set)));
            if (line.length > 0)
                words.push(spoken(line));
            return words.join(". ");
        },
    };

    return {
        spoken: spoken,
        spokenValue: spokenValue,
        spokenFraction: spokenFraction,
        spokenRadical: spokenRadical,
        spokenSolution: spokenSolution,
        spokenRoots: spokenRoots,
        spokenRelation: spokenRelation,
        partOf: partOf,
        answers: answers,
    };
})();
