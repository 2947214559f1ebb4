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
    // A value of the worked solution, a sign inside the combined fraction, an equals sign.
    function value(name, cls) { return mathText(name, { cls: "value" + (cls ? " " + cls : "") }); }
    function signOf(name, text) {
        var node = mathText(name, { hidden: true, cls: "value inner-sign" });
        node._text = text;
        node.textContent = text;
        node._onText = function (t) { node.classList.toggle("long-minus", t === "-"); };
        return node;
    }
    function equals(name) {
        var node = mathText(name, { hidden: true, cls: "equals" });
        node._text = "=";
        node.textContent = "=";
        return node;
    }
    function fraction(top, barName, bottom) {
        return el("span", { cls: "stack" }, [top, Ui.fractionBar(barName, { hidden: true }), bottom]);
    }

    // The operation sign's face ("Drawn") draws it upright: ×, +, −, and ÷ for the code's "%".
    var timesSign = qsTranslate("ResolverFracciones", "\u00D7");
    var principal = mathText("SimboloPrincipal", { cls: "principal" });
    var principalFace = el("span", { cls: "t face", name: "SimboloPrincipalDrawn" });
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
    var combined = fraction(el("span", { cls: "row" }, [value("eNumber"), signOf("SimboloSuma", "+"), value("gNumber")]),
                            "Slide2",
                            el("span", { cls: "row" }, [value("fNumber"), signOf("SimboloMultiplicar", "x"), value("hNumber")]));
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
    var answerLine = Ui.shownWhileWritten(mathText("answerLine", { cls: "message answer-line" }));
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
                    el("span", { cls: "row" }, [equals("SimboloIgual2"), fraction(value("iNumber"), "Slide3", value("jNumber"))]),
                    el("span", { cls: "row" }, [equals("SimboloIgual3"), fraction(value("kNumber"), "Slide4", value("lNumber"))]),
                    el("span", { cls: "row" }, [equals("SimboloIgual4"), value("mNumber", "decimal")]),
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
        var line = answerLine._text || "";
        Ui.speaks(answerLine, line ? qsTranslate("ResolverFracciones", "answer") + " " + PasoSpoken.spoken(line) : "");
        told._say(words);
    };
    return root;
};
