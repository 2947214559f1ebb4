// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Two fractions a/b and c/d, one operation, and the worked solution read as a pupil writes
// it: = (e op g)/(f x h) = i/j = k/l = m, in pieces that wrap whole to the next line. The same
// elements, names and order as the desktop's design.
"use strict";

PasoDom.designs.ResolverFracciones = function () {
    var el = Ui.el;
    var mathText = Ui.mathText;

    function field(name, placeholder, description, more) {
        return Ui.numberField(name, Object.assign({ placeholder: placeholder, description: description,
                                                    editOperation: "CalculadoraFracciones.ActualizarNumeros" }, more));
    }
    // The value as the desktop's face draws it (and a reader hears it): a sign as the sign of
    // the language, a number with the minus sign, in parentheses where it is a negative
    // operand after a sign; the typed value says which it is.
    var timesSign = qsTranslate("ResolverFracciones", "\u00D7");
    function drawnSign(text) { return text === "x" ? timesSign : text === "-" ? "\u2212" : text; }
    function drawnNumber(text) { return text.replace(/-/g, "\u2212"); }
    function drawn(name, operand) {
        return function (text) {
            var typed = PasoDom.valueOf(name);
            var fromValue = !!typed && typed.text === text;
            if (fromValue ? typed.kind === "sign" : (text === "x" || text === "-")) return drawnSign(text);
            var number = !fromValue ? undefined : typed.kind === "fraction" ? (PasoDom.partOf(name, "denominator") || {}).number : typed.number;
            var negative = number !== undefined && number !== null ? number < 0 : text.charAt(0) === "-";
            return operand && negative ? "(" + drawnNumber(text) + ")" : drawnNumber(text);
        };
    }
    // The element keeps the code's text; the page shows it drawn, again whenever the typed
    // value it is drawn from is revealed.
    var drawnNodes = [];
    function paint(node) {
        var shown = node._text ? node._drawn(node._text) : "";
        if (node.textContent !== shown) node.textContent = shown;
    }
    function heard(node, name, operand) {
        node._drawn = drawn(name, operand);
        node._render = function () { paint(node); };
        drawnNodes.push(node);
        return node;
    }
    // A value of the worked solution, a sign inside the combined fraction, an equals sign.
    function value(name, description, opts) {
        opts = opts || {};
        return heard(mathText(name, { cls: "value" + (opts.cls ? " " + opts.cls : ""), description: description, maths: true }), name, opts.operand);
    }
    function signOf(name, text, description) {
        var node = heard(mathText(name, { hidden: true, cls: "value inner-sign", description: description, maths: true }), name, false);
        node._text = text;
        paint(node);
        return node;
    }
    // The code writes "≈" where the value after the sign is shown rounded.
    var equalsWords = [qsTranslate("ResolverFracciones", "equals"), qsTranslate("ResolverFracciones", "approximately equals")];
    function equals(name) {
        var node = mathText(name, { hidden: true, cls: "equals", words: function (t) { return equalsWords[t === "\u2248" ? 1 : 0]; } });
        node._text = "=";
        node.textContent = "=";
        return node;
    }
    function fraction(top, barName, bottom) {
        return el("span", { cls: "stack" }, [top, Ui.fractionBar(barName, { hidden: true }), bottom]);
    }

    // The operation sign's face ("Drawn") draws it upright: ×, +, −, and ÷ for the code's "%".
    var principal = mathText("SimboloPrincipal", { cls: "principal" });
    // The face is what a reader hears: the operation and its sign as drawn.
    var principalFace = el("span", { cls: "t face", name: "SimboloPrincipalDrawn", "data-heard": "maths",
                                     "data-description": qsTranslate("ResolverFracciones", "Operation") });
    principalFace._drawsElement = true;
    principalFace.style.display = "inline-block";
    principal.appendChild(principalFace);
    principal._render = function (t) {
        principalFace.textContent = t === "%" ? "\u00F7" : t === "x" ? timesSign : t === "-" ? "\u2212" : t;
    };
    var angle = 0;
    Object.defineProperty(principal, "_rotation", {
        get: function () { return angle; },
        set: function (degrees) {
            angle = degrees;
            principalFace.style.transform = "rotate(" + degrees + "deg)";
        },
    });
    principal._text = "x";
    principal._render("x");
    principal._color = [63 / 255, 18 / 255, 191 / 255, 1];

    var slide2 = null;
    var combined = fraction(el("span", { cls: "row" }, [value("eNumber", qsTranslate("ResolverFracciones", "First term")), signOf("SimboloSuma", "+", qsTranslate("ResolverFracciones", "Operation")),
                                                        value("gNumber", qsTranslate("ResolverFracciones", "Second term"), { operand: true })]),
                            "Slide2",
                            el("span", { cls: "row" }, [value("fNumber", qsTranslate("ResolverFracciones", "First factor")), signOf("SimboloMultiplicar", "x", qsTranslate("ResolverFracciones", "Denominator")),
                                                        value("hNumber", qsTranslate("ResolverFracciones", "Second factor"), { operand: true })]));
    slide2 = combined.querySelector('[data-name="Slide2"]');
    var hint = el("div", { cls: "fraction-hint" }, [
        el("img", { src: "assets/fractions/pieces.svg", alt: "", width: "150", height: "72" }),
        el("p", { cls: "t", text: qsTranslate("ResolverFracciones", "Type both fractions, choose the operation and press Solve.") }),
    ]);
    var slide1 = Ui.picture("Slide1", qsTranslate("ResolverFracciones", "fraction pieces"));
    slide1.hidden = true;
    slide1._asset = "Piezas";
    slide1._img.src = "assets/fractions/pieces.svg";
    slide1._img.hidden = false;
    // The answer's result drawn with the page's minus sign, the rest as the code writes it.
    var answerLine = Ui.shownWhileWritten(mathText("answerLine", { cls: "message answer-line answer-frame",
                                                               description: qsTranslate("ResolverFracciones", "answer"), maths: true }));
    answerLine._drawn = function (text) {
        var answer = PasoDom.answer();
        var result = answer && answer.entries.result ? answer.entries.result[0] : null;
        var term = result ? result.text : "";
        return term !== "" && text.indexOf(term) >= 0 ? text.replace(term, drawnNumber(term)) : text;
    };
    answerLine._render = function () { paint(answerLine); };
    drawnNodes.push(answerLine);
    var told = Ui.announcer();

    var root = Ui.screenDesign(["Scenes", "CalculadoraFracciones", "SymbolController", "AdManagerFractions", "appreview"],
                               { Piezas: "assets/fractions/pieces.svg" }, [
        Ui.headerBar(qsTranslate("ResolverFracciones", "Fractions"), { accent: "var(--accent-fractions)", homeOperation: "Scenes.SceneBack" }),
        el("div", { cls: "page fractions" }, [
            el("div", { cls: "fraction-inputs" }, [
                el("div", { cls: "fraction-column" }, [
                    field("aText", "a", qsTranslate("ResolverFracciones", "First numerator"), { nextField: "bText" }),
                    Ui.fractionBar(null, { cls: "input-bar" }),
                    field("bText", "b", qsTranslate("ResolverFracciones", "First denominator"), { nextField: "cText" }),
                ]),
                el("div", { cls: "principal-box" }, [principal]),
                el("div", { cls: "fraction-column" }, [
                    field("cText", "c", qsTranslate("ResolverFracciones", "Second numerator"), { nextField: "dText" }),
                    Ui.fractionBar(null, { cls: "input-bar" }),
                    field("dText", "d", qsTranslate("ResolverFracciones", "Second denominator"),
                          { acceptOperation: "CalculadoraFracciones.Resolver" }),
                ]),
            ]),
            el("div", { cls: "fraction-controls" }, [
                Ui.choiceBox("Operacion", [qsTranslate("ResolverFracciones", "Multiplication"), qsTranslate("ResolverFracciones", "Addition"),
                                           qsTranslate("ResolverFracciones", "Subtraction"), qsTranslate("ResolverFracciones", "Division")],
                             { changeOperation: "CalculadoraFracciones.Operaciones", description: qsTranslate("ResolverFracciones", "Operation") }),
                Ui.button(qsTranslate("ResolverFracciones", "Solve"), { operation: "CalculadoraFracciones.Resolver" }),
            ]),
            el("div", { cls: "fraction-solution" }, [
                hint,
                slide1,
                el("div", { cls: "flow pieces" }, [
                    el("span", { cls: "row" }, [equals("SimboloIgual1"), combined]),
                    el("span", { cls: "row" }, [equals("SimboloIgual2"), fraction(value("iNumber", qsTranslate("ResolverFracciones", "Numerator")), "Slide3",
                                                                                    value("jNumber", qsTranslate("ResolverFracciones", "Denominator")))]),
                    el("span", { cls: "row" }, [equals("SimboloIgual3"), fraction(value("kNumber", qsTranslate("ResolverFracciones", "Simplified numerator")), "Slide4",
                                                                                    value("lNumber", qsTranslate("ResolverFracciones", "Simplified denominator")))]),
                    el("span", { cls: "row" }, [equals("SimboloIgual4"), value("mNumber", qsTranslate("ResolverFracciones", "Decimal value"), { cls: "decimal" })]),
                ]),
                answerLine,
                told,
            ]),
        ]),
    ]);
    root.style.setProperty("--accent", "var(--accent-fractions)");
    // Shown until the first solution appears, and again after a new choice clears it.
    // The fractions as typed, the working from its typed values and the answer line, in the
    // desktop's spoken words: the answer line's name, and what the live region says.
    function named(name) { return root.querySelector('[data-name="' + name + '"]'); }
    function typed(name) { return named(name)._field.input.value; }
    root._refresh = function () {
        hint.hidden = !slide2.hidden;
        drawnNodes.forEach(paint);
        var words = "";
        if ((named("iNumber")._text || "").length > 0) {
            var choice = named("Operacion")._select;
            words = PasoSpoken.answers.fractions({
                first: typed("aText") + "/" + typed("bText"),
                operation: ["\u00D7", "+", "\u2212", "\u00F7"][Math.max(0, choice.selectedIndex)],
                second: typed("cText") + "/" + typed("dText"),
                combinedSign: named("SimboloIgual2")._text, combined: PasoDom.valueOf("jNumber"),
                simplifiedSign: named("SimboloIgual3")._text, simplified: PasoDom.valueOf("lNumber"),
                decimalSign: named("SimboloIgual4")._text, decimal: PasoDom.valueOf("mNumber"),
                line: answerLine._text || "",
            });
        }
        told._say(words);
    };
    return root;
};
