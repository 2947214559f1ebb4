// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// a x² + b x + c = 0, worked by the quadratic formula the way a pupil writes it: the
// substituted formula, -b, b² - 4ac and 2a, the formula with the discriminant and its
// verdict, then each root from the formula to its final form. The same elements, names and
// order as the desktop's design, so that both read alike to the script driver.
"use strict";

PasoDom.designs.EscenaSegundoGrado = function () {
    var el = Ui.el;
    var sign = Ui.sign;
    var mathText = Ui.mathText;
    var bindings = [];
    var bind = function (update) { bindings.push(update); };
    var textOf = function (node) { return node._text || ""; };
    var shown = function (node) { return !node.hidden; };
    // The sign the working relates the values after it with: "≈" where one of them is shown
    // rounded, "=" where every one is shown as it is.
    var relation = function (element) {
        var part = PasoDom.partOf(element, "relation");
        return part ? part.text : "=";
    };
    // A sign "name =" whose equals follows the working's relation of `element`.
    function relatedSign(name, element, cls) {
        var node = sign(name + " =", cls);
        bind(function () { node.textContent = name + " " + relation(element); });
        return node;
    }

    // The typography of the desktop's design: the minus sign, the language's times sign.
    var timesSign = qsTranslate("EscenaSegundoGrado", "\u00D7");
    function minus(text) { return String(text === undefined || text === null ? "" : text).replace(/-/g, "\u2212"); }
    function partsOf(value) {
        var out = {};
        ((value && value.parts) || []).forEach(function (part) { out[part.name] = part.text; });
        return out;
    }
    // A radical's head as written by hand: "−2 − 2", "3 +" ("+" and -1 is "−").
    function radicalHead(parts) {
        var coefficient = parts.coefficient || "";
        var subtracted = parts.sign === "-";
        if (coefficient.charAt(0) === "-") {
            coefficient = coefficient.substring(1);
            subtracted = !subtracted;
        }
        if (coefficient === "1") coefficient = "";
        var operator = subtracted ? "\u2212" : "+";
        if (parts.lead === undefined || parts.lead.length === 0) return (subtracted ? operator : "") + coefficient;
        return minus(parts.lead) + " " + operator + (coefficient.length > 0 ? " " + coefficient : "");
    }
    // A number drawn over the code's text by its face, named after it with "Drawn". A reader
    // hears the element: its description and the code's text read as maths.
    function drawn(name, opts) {
        opts = Object.assign({ maths: true }, opts);
        var node = mathText(name, opts);
        var face = el("span", { cls: "t face", name: name + "Drawn", "aria-hidden": "true" });
        face._drawsElement = true;
        node.appendChild(face);
        var update = function () { face.textContent = minus(node._text || ""); };
        node._render = update;
        bind(update);
        return node;
    }

    // A label the steps write. Its text stays exactly as written; leading spaces are not drawn,
    // and the two spaces before a radicand are drawn as room for a root sign; a radical's head and
    // a fraction's numerator come from the typed value.
    // A reader hears its description, the head as drawn and a radical's radicand in words.
    function solutionText(name, cls, description) {
        var head = el("span", { cls: "t" });
        var room = el("span", { cls: "room", hidden: true });
        var tail = el("span", { cls: "t radicand", hidden: true });
        var node = el("span", { cls: "solution" + (cls ? " " + cls : ""), name: name, kind: "Label", "data-heard": "",
                                "data-description": description || null }, [head, room, tail]);
        node._text = "";
        node._words = function (text) {
            var value = PasoDom.valueOf(name);
            var typed = value && value.text === text ? value : null;
            var parts = partsOf(typed);
            var say = PasoSpoken.spoken;
            if (typed && typed.kind === "radical") return say(radicalHead(parts)) + " " + qsTranslate("EscenaSegundoGrado", "root of") + " " + say(parts.radicand || "");
            return say(typed && typed.kind === "fraction" ? minus(parts.numerator || "") : minus(text));
        };
        node._render = function (text) {
            var laid = text.replace(/^ +/, "");
            var at = laid.lastIndexOf("  ");
            var value = PasoDom.valueOf(name);
            var typed = value && value.text === text ? value : null;
            var parts = partsOf(typed);
            if (typed && typed.kind === "radical") head.textContent = radicalHead(parts);
            else if (typed && typed.kind === "fraction") head.textContent = minus(parts.numerator || "");
            else head.textContent = minus(at >= 0 ? laid.substring(0, at) : laid);
            room.hidden = at < 0;
            tail.hidden = at < 0;
            tail.textContent = at >= 0 ? laid.substring(at + 2) : "";
            node.classList.toggle("has-radicand", at >= 0);
            node.classList.toggle("after-operator", at >= 0 && /[+\u2212]$/.test(head.textContent));
        };
        bind(function () { node._render(node._text || ""); });
        return node;
    }

    // A term and its root sign: over the part after the term's two spaces or, with `whole`,
    // over all of it. Both are elements of their own, shown by the code.
    function rootedText(labelName, signName, opts) {
        opts = opts || {};
        var value = solutionText(labelName, opts.cls, opts.description);
        var root = Ui.radicalSign(signName, { hidden: !opts.signAlwaysShown });
        var node = el("span", { cls: "rooted" + (opts.whole ? " whole" : "") }, [value, root]);
        node._value = value;
        if (!opts.whole) {
            // Over the part after the two spaces: from the room the text leaves for it.
            bind(function () {
                if (root.hidden) return;
                var room = value.querySelector(".room");
                root.style.left = (room && !room.hidden ? room.offsetLeft + 1 : 0) + "px";
            });
        }
        return node;
    }

    // A number the formula quotes: in parentheses when it is negative.
    function quoted(labelName, description) {
        var open = sign("");
        var value = drawn(labelName, { description: description });
        var close = sign("");
        bind(function () {
            var bare = textOf(value).replace(/[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/g, "");
            var negative = bare.length > 0 && (bare[0] === "-" || bare[0] === "\u2212");
            open.textContent = negative ? "(" : "";
            close.textContent = negative ? ")" : "";
        });
        return el("span", { cls: "row" }, [open, value, close]);
    }

    // A fraction: numerator, bar, denominator, stacked.
    function stack(children) { return el("span", { cls: "stack" }, children); }

    // One root, from the formula to its final form and, on the toggle, its decimal value.
    function rootRow(o) {
        var caption = sign(o.caption + " =", "caption");
        var d = drawn(o.dName, { description: qsTranslate("EscenaSegundoGrado", "minus b") });
        var plus = sign("", "spaced");
        var i = rootedText(o.iName, o.iSignName, { whole: true, description: qsTranslate("EscenaSegundoGrado", "root of the discriminant") });
        var topBar = Ui.fractionBar(null);
        var g = drawn(o.gName, { description: "2 a" });
        var equals = sign("");
        var j = rootedText(o.jName, o.jSignName, { description: fillIn(qsTranslate("EscenaSegundoGrado", "%1 numerator"), o.which) });
        var bar2 = Ui.fractionBar(null);
        var g2 = drawn(o.g2Name, { description: fillIn(qsTranslate("EscenaSegundoGrado", "%1 denominator"), o.which) });
        var equals2 = sign("");
        var finalTerm = rootedText(o.finalName, o.finalSignName, { cls: "final", description: o.which });
        var bar = Ui.fractionBar(o.barName, { hidden: true, cls: "final-bar" });
        var denominator = solutionText(o.denominatorName, "final", fillIn(qsTranslate("EscenaSegundoGrado", "%1 denominator"), o.which));
        var result = drawn(o.resultName, { hidden: true, cls: "result", description: fillIn(qsTranslate("EscenaSegundoGrado", "%1 as a decimal"), o.which) });
        bind(function () {
            plus.textContent = textOf(d).length > 0 ? o.sign : "";
            topBar.hidden = textOf(g).length === 0;
            equals.textContent = textOf(j._value).length > 0 ? relation(o.middleRelation) : "";
            bar2.hidden = textOf(g2).length === 0;
            var resultShown = PasoDom.get(PasoDom.handleOf(result), "visible") === "1";
            equals2.textContent = resultShown ? relation(o.resultName)
                : (textOf(finalTerm._value).length > 0 ? relation(o.finalName) : "");
        });
        var node = el("div", { cls: "root-row" }, [
            el("div", { cls: "row gap8 formula" }, [
                caption,
                stack([el("span", { cls: "row" }, [d, plus, i]), topBar, g]),
                equals,
                stack([j, bar2, g2]),
            ]),
            el("div", { cls: "row gap8 answer" }, [equals2, stack([finalTerm, bar, denominator]), result]),
        ]);
        node._caption = caption;
        node._relate = function (name) { caption.textContent = name + " " + relation(o.formulaRelation); };
        node._result = result;
        return node;
    }

    // An entry field for a coefficient, and the sign after it.
    function coefficient(name, placeholder, description, acceptOperation, after) {
        return el("span", { cls: "term" }, [
            Ui.numberField(name, { placeholder: placeholder, description: description, acceptOperation: acceptOperation,
                                   editOperation: "CalculadoraSegundoGrado.Actualizar" }),
            sign(after),
        ]);
    }

    // A message of the solution: short, wrapped to the column.
    function message(name, text, cls) {
        var node = mathText(name, { hidden: true, cls: "message" + (cls ? " " + cls : "") });
        node._text = text;
        node.textContent = text;
        return node;
    }

    var aZero = message("AEqualNull", qsTranslate("EscenaSegundoGrado", "a cannot be 0: without the x\u00B2 term the equation is not quadratic."), "error");
    var fourAC = el("span", { cls: "signed", name: "fNumber", kind: "Label", "data-heard": "maths", "data-description": qsTranslate("EscenaSegundoGrado", "minus 4 a c") });
    var fourACDigits = el("span", { cls: "t math", "aria-hidden": "true" });
    fourAC.appendChild(fourACDigits);
    fourAC._text = "";
    fourAC._render = function () {};
    var posNe = mathText("SimboloPosNe", { cls: "spaced", description: qsTranslate("EscenaSegundoGrado", "plus") });
    var posNeMinus = sign("", "spaced");
    bind(function () {
        var text = textOf(fourAC);
        var negative = text.length > 1 && (text[0] === "-" || text[0] === "\u2212");
        var operatorDrawn = textOf(posNe).length === 0;
        fourACDigits.textContent = minus(operatorDrawn && negative ? text.substring(1) : text);
        posNeMinus.textContent = operatorDrawn && negative ? "\u2212" : "";
    });

    var substituted = el("div", { cls: "fit", name: "SegundaParte", hidden: true }, [
        el("div", { cls: "row gap8" }, [
            relatedSign("x", "cNumber2"),
            stack([
                el("span", { cls: "row gap1" }, [
                    sign("\u2212"),
                    drawn("bNumber2", { description: "b" }),
                    sign("\u00B1", "spaced"),
                    el("span", { cls: "under-root" }, [
                        Ui.radicalSign(null, { hidden: false }),
                        el("span", { cls: "row" }, [
                            quoted("bNumber3", "b"), sign("\u00B2"), sign("\u2212", "spaced"), sign("4"), sign(timesSign, "spaced"),
                            quoted("aNumber2", "a"), sign(timesSign, "spaced"), quoted("cNumber2", "c"),
                        ]),
                    ]),
                ]),
                Ui.fractionBar(null),
                el("span", { cls: "row" }, [sign("2"), sign(timesSign, "spaced"), quoted("aNumber3", "a")]),
            ]),
        ]),
    ]);

    var firstRoot = rootRow({ caption: "x", sign: "+", which: qsTranslate("EscenaSegundoGrado", "first root"), formulaRelation: "gNumber3", middleRelation: "gNumber4", dName: "dNumber3", iName: "iNumber", iSignName: "Raiz1",
                              gName: "gNumber3", jName: "jNumber", jSignName: "Raiz2", g2Name: "gNumber4",
                              finalName: "kNumber", finalSignName: "Raiz3", barName: "Slide1",
                              denominatorName: "kNumber2", resultName: "Result1" });
    var secondRoot = rootRow({ caption: "x\u2082", sign: "\u2212", which: qsTranslate("EscenaSegundoGrado", "second root"), formulaRelation: "gNumber5", middleRelation: "gNumber6", dName: "dNumber4", iName: "iNumber2", iSignName: "Raiz4",
                               gName: "gNumber5", jName: "lNumber", jSignName: "Raiz5", g2Name: "gNumber6",
                               finalName: "mNumber", finalSignName: "Raiz6", barName: "Slide2",
                               denominatorName: "mNumber2", resultName: "Result2" });
    var sixth = el("div", { cls: "fit", name: "SextaParte", hidden: true }, [secondRoot]);
    // The answer in the desktop's spoken words: the line's name, and what the live region says.
    function spokenRoots(line) {
        var value = PasoDom.valueOf("answerLine");
        return PasoSpoken.answers.quadratic(PasoDom.answer(), value ? value.text : null, line);
    }
    var answerLine = Ui.shownWhileWritten(mathText("answerLine", { cls: "message answer-line answer-frame",
                                                               description: qsTranslate("EscenaSegundoGrado", "answer"), words: spokenRoots }));
    answerLine._render = function (text) { answerLine.textContent = minus(text); };
    var told = Ui.announcer();
    bind(function () {
        var line = textOf(answerLine);
        told._say(line.length > 0 && shown(answerLine) ? spokenRoots(line) : "");
    });
    // A check by substitution, drawn as working after the answer: in pieces that break only before
    // a "+", "−" or "=" between two terms, never inside a term or after a sign. It names itself
    // ("Check: …"): no description before its words.
    function checkLine(name) {
        var node = mathText(name, { hidden: true, cls: "check-line", maths: true });
        node._render = function (text) {
            var pieces = [];
            text.split(" ").forEach(function (token) {
                if (token.length === 0) return;
                var last = pieces.length > 0 ? pieces[pieces.length - 1] : "";
                if (pieces.length > 0 && (/[+\u2212=\u00D7\u00B7]$/.test(last) || /^[\u00D7\u00B7\u2713\u2717]$/.test(token)))
                    pieces[pieces.length - 1] = last + " " + token;
                else
                    pieces.push(token);
            });
            node.textContent = "";
            pieces.forEach(function (piece, at) {
                if (at > 0) node.appendChild(document.createTextNode(" "));
                node.appendChild(el("span", { cls: "piece", text: piece }));
            });
        };
        return node;
    }
    var checkLines = [checkLine("checkLine1"), checkLine("checkLine2")];
    // For a quotient handed over by the Ruffini screen: the polynomial divided as a product and
    // all its real roots, and the way back, which the code shows.
    var factorisedLine = Ui.shownWhileWritten(mathText("factorisedLine", { cls: "message", description: qsTranslate("EscenaSegundoGrado", "factorisation"), maths: true }));
    var realRootsLine = Ui.shownWhileWritten(mathText("realRootsLine", { cls: "message", description: qsTranslate("EscenaSegundoGrado", "real roots"), maths: true }));
    var backToDivision = Ui.button(qsTranslate("EscenaSegundoGrado", "Back to the division"),
                                   { name: "backToDivision", operation: "CalculadoraSegundoGrado.BackToDivision", secondary: true,
                                     description: qsTranslate("EscenaSegundoGrado", "Back to the Ruffini division, as it was") });
    backToDivision.hidden = true;

    var hint = el("p", { cls: "t hint", text: qsTranslate("EscenaSegundoGrado", "Type a, b and c, then press Solve to see the quadratic formula worked step by step.") });
    var solve = Ui.button(qsTranslate("EscenaSegundoGrado", "Solve"), { operation: "CalculadoraSegundoGrado.AplicarEcuacion", description: qsTranslate("EscenaSegundoGrado", "Solve the equation") });
    var decimals = Ui.button(qsTranslate("EscenaSegundoGrado", "Decimals"), { operation: "CalculadoraSegundoGrado.ShowResults", secondary: true });

    bind(function () {
        hint.hidden = shown(aZero) || shown(substituted);
        firstRoot._relate(shown(sixth) ? "x\u2081" : "x");
        secondRoot._relate("x\u2082");
        var showingDecimal = PasoDom.get(PasoDom.handleOf(firstRoot._result), "visible") === "1";
        decimals._caption.textContent = showingDecimal ? qsTranslate("EscenaSegundoGrado", "Exact form") : qsTranslate("EscenaSegundoGrado", "Decimals");
        decimals.setAttribute("aria-label", showingDecimal ? qsTranslate("EscenaSegundoGrado", "Show the roots in exact form") : qsTranslate("EscenaSegundoGrado", "Show the roots as decimals"));
    });

    var root = Ui.screenDesign(["CalculadoraSegundoGrado", "SymbolControllerSegundoGrado", "AdManagerQuindel", "appreview", "Scenes"],
                               { Bien: "assets/quadratic/tick.svg", Mal: "assets/quadratic/cross.svg" }, [
        Ui.headerBar(qsTranslate("EscenaSegundoGrado", "Quadratic equation"), { accent: "var(--accent-quadratic)", homeOperation: "Scenes.SceneBack" }),
        el("div", { cls: "page quadratic" }, [
            el("div", { cls: "flow" }, [
                el("div", { cls: "equation" }, [
                    coefficient("aText", "a", qsTranslate("EscenaSegundoGrado", "a, the coefficient of x squared"), "CalculadoraSegundoGrado.Selecte", "x\u00B2 +"),
                    coefficient("bText", "b", qsTranslate("EscenaSegundoGrado", "b, the coefficient of x"), "CalculadoraSegundoGrado.Selecte2", "x +"),
                    coefficient("cText", "c", qsTranslate("EscenaSegundoGrado", "c, the constant term"), "CalculadoraSegundoGrado.AplicarEcuacion", "= 0"),
                ]),
                el("div", { cls: "buttons" }, [solve, decimals]),
            ]),
            hint,
            aZero,
            el("div", { cls: "working-grid" }, [
                el("div", { cls: "column" }, [
                    substituted,
                    el("div", { cls: "flow terms", name: "TerceraParte", hidden: true }, [
                        el("div", { cls: "row gap-sign" }, [relatedSign("\u2212b", "dNumber"), drawn("dNumber", { description: qsTranslate("EscenaSegundoGrado", "minus b") })]),
                        el("div", { cls: "row" }, [relatedSign("b\u00B2 \u2212 4ac", "fNumber", "after-space"),
                                                   mathText("eNumber", { description: qsTranslate("EscenaSegundoGrado", "b squared") }), posNe, posNeMinus, fourAC]),
                        el("div", { cls: "row gap-sign" }, [relatedSign("2a", "gNumber"), drawn("gNumber", { description: "2 a" })]),
                    ]),
                    el("div", { cls: "fit", name: "CuartaParte", hidden: true }, [
                        el("div", { cls: "row gap8" }, [
                            relatedSign("x", "gNumber2"),
                            stack([
                                el("span", { cls: "row" }, [
                                    drawn("dNumber2", { description: qsTranslate("EscenaSegundoGrado", "minus b") }), sign("\u00B1", "spaced"),
                                    rootedText("hNumber", null, { whole: true, signAlwaysShown: true, description: qsTranslate("EscenaSegundoGrado", "discriminant") }),
                                ]),
                                Ui.fractionBar(null),
                                drawn("gNumber2", { description: "2 a" }),
                            ]),
                            Ui.picture("SimboloBien", qsTranslate("EscenaSegundoGrado", "discriminant zero or more")),
                        ]),
                    ]),
                    message("NoSolution", qsTranslate("EscenaSegundoGrado", "The discriminant is negative: there is no real root."), "error"),
                ]),
                el("div", { cls: "column" }, [
                    el("div", { cls: "fit", name: "QuintaParte", hidden: true }, [firstRoot]),
                    message("OneSolution", qsTranslate("EscenaSegundoGrado", "The discriminant is 0: one double root.")),
                    sixth,
                    answerLine,
                    checkLines[0],
                    checkLines[1],
                    told,
                    factorisedLine,
                    realRootsLine,
                    backToDivision,
                ]),
            ]),
        ]),
    ]);
    root.classList.add("accent-quadratic");
    root._refresh = function () { bindings.forEach(function (update) { update(); }); };
    return root;
};
