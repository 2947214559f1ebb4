// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Area and perimeter of nine plane shapes: the shape and its name, the switches between area
// and perimeter, one panel of fields and worked lines per shape and mode, and the shape
// chooser over the page. The same elements, names and order as the desktop's design.
"use strict";

PasoDom.designs.EscenaArea = function () {
    var el = Ui.el;
    var mathText = Ui.mathText;
    function formula(text, name, description) {
        var node = el("span", { cls: "t area-formula", text: text });
        if (name) {
            node = mathText(name, { cls: "area-formula", description: description });
            node._text = text;
            node.textContent = text;
        }
        return node;
    }
    // A caption and its field; `next` is the field Enter moves to, `accept` the operation it runs.
    function entry(name, caption, description, opts) {
        opts = opts || {};
        return el("span", { cls: "area-entry" }, [
            el("span", { cls: "t area-caption", "aria-hidden": "true", text: caption }),
            Ui.numberField(name, { description: description, nextField: opts.next, acceptOperation: opts.accept }),
        ]);
    }
    function fields(entries) { return el("div", { cls: "area-fields" }, entries); }
    // The worked line before the result: "b · h =" and the product; the sign is the relation
    // of the product the working last wrote, "≈" where the value shown is a rounding of it.
    var captions = [];
    var units = [];
    function step(formulaText, valueName, description) {
        var value = mathText(valueName, { cls: "area-step-value", description: description });
        var caption = el("span", { cls: "t area-step-caption", text: formulaText + " =" });
        caption._formula = formulaText;
        captions.push(caption);
        return el("div", { cls: "area-step" }, [caption, value]);
    }
    function result(name, description) {
        var node = mathText(name, { cls: "area-result", description: description });
        // Followed by its unit (u, u\u00B2) where the working gives the result one; a message has none.
        var unit = el("span", { cls: "t area-unit", "aria-hidden": "true", hidden: true });
        units.push({ name: name, result: node, unit: unit });
        return el("span", { cls: "area-result-row" }, [node, unit]);
    }
    // A panel of one shape and mode, or its worked lines: a scene node the code turns on and off.
    function layer(name, children, shown) {
        return el("div", { cls: "area-layer", name: name, hidden: !shown }, children);
    }
    // A hidden label holding a result, as the desktop's design has it.
    function resultHolder(name, child) {
        var node = el("div", { cls: "t area-holder", name: name, kind: "Label", hidden: true }, [child]);
        node._text = "";
        node._render = function () {};
        return node;
    }
    var calculate = "CalculadoraArea.Calcular";
    // The code writes "4 x"; drawn with the multiplication sign of the language over it.
    var drawnTimes = [];
    function sidesTimes() {
        var value = formula("4 x", "NumberTEXT", qsTranslate("EscenaArea", "Number of sides times"));
        value.style.color = "transparent";
        var drawn = el("span", { cls: "t area-formula", "aria-hidden": "true",
                                 style: "position: absolute; left: 0; top: 0" });
        drawnTimes.push({ value: value, drawn: drawn });
        return el("span", { style: "position: relative" }, [value, drawn]);
    }

    var shapeName = mathText("Name", { cls: "area-name", description: qsTranslate("EscenaArea", "Shape") });
    shapeName._text = qsTranslate("EscenaArea", "Triangle Area");
    shapeName.textContent = shapeName._text;
    var shapesButton = Ui.button(qsTranslate("EscenaArea", "Shapes"), { secondary: true, operation: "ControladorArea.CanvasShape",
                                                                         description: qsTranslate("EscenaArea", "Choose a shape") });
    shapesButton.classList.add("small");
    // Named by its visible word, so that a voice command saying it finds it; what it does is
    // its description.
    shapesButton.removeAttribute("aria-label");
    shapesButton.setAttribute("aria-description", qsTranslate("EscenaArea", "Choose a shape"));
    var shape = Ui.picture("Shape", qsTranslate("EscenaArea", "Shape picture"));
    shape._asset = "T";
    shape._img.src = "assets/area/triangle.svg";
    shape._img.hidden = false;
    var shapeObject = el("div", { cls: "shape-object", name: "ShapeObject" }, [shape]);
    shapeObject._scale = [1.3, 1.3, 0];

    function toggle(name, text, checked, description) {
        var box = el("input", { type: "checkbox", role: "switch", "aria-label": description });
        box.checked = checked;
        var node = el("label", { cls: "toggle", name: name, kind: "Switch" }, [box, el("span", { cls: "t", text: text })]);
        node._check = box;
        return node;
    }
    var toggleA = toggle("ToggleA", qsTranslate("EscenaArea", "Area"), true, qsTranslate("EscenaArea", "Area"));
    var toggleB = toggle("ToggleB", qsTranslate("EscenaArea", "Perimeter"), false, qsTranslate("EscenaArea", "Perimeter"));
    toggleA._check.addEventListener("change", function () {
        toggleB._check.checked = !toggleA._check.checked;
        PasoApp.call("ControladorArea.NameSelect");
    });
    toggleB._check.addEventListener("change", function () {
        toggleA._check.checked = !toggleB._check.checked;
        PasoApp.call("ControladorArea.NameSelect");
    });

    // The answer first: the result, its prefix and unit framed in the accent colour. A
    // message stands unframed.
    var answerFrame = el("div", { cls: "area-answer-frame", name: "AnswerFrame", hidden: true });
    // The shown result is the answer a screen reader is told once it is written, in the
    // desktop's spoken words.
    var told = Ui.announcer();
    var work = el("div", { cls: "area-work" }, [
        answerFrame,
        told,
        layer("Triangle", [
            formula(qsTranslate("EscenaArea", "A = b \u00D7 h / 2")),
            fields([entry("Numberb", "b =", qsTranslate("EscenaArea", "Base b"), { next: "Numberh" }),
                    entry("Numberh", "h =", qsTranslate("EscenaArea", "Height h"), { accept: calculate })]),
            layer("Part2Tri", [step(qsTranslate("EscenaArea", "b \u00D7 h"), "BHNumber", qsTranslate("EscenaArea", "b times h")),
                               result("TotalAreaTri", qsTranslate("EscenaArea", "Area"))]),
        ], true),
        layer("Square", [
            formula(qsTranslate("EscenaArea", "A = \u2113 \u00D7 \u2113")),
            fields([entry("Numberl", "\u2113 =", qsTranslate("EscenaArea", "Side"), { accept: calculate })]),
            resultHolder("Part2Sq", result("TotalAreaSq", qsTranslate("EscenaArea", "Area"))),
        ]),
        layer("RP", [
            formula(qsTranslate("EscenaArea", "A = b \u00D7 h")),
            fields([entry("Numberb", "b =", qsTranslate("EscenaArea", "Base b"), { next: "Numberh" }),
                    entry("Numberh", "h =", qsTranslate("EscenaArea", "Height h"), { accept: calculate })]),
            resultHolder("Part2Rp", result("TotalAreaRP", qsTranslate("EscenaArea", "Area"))),
        ]),
        layer("Circle", [
            formula(qsTranslate("EscenaArea", "A = \u03C0 \u00D7 r\u00B2")),
            fields([entry("Numberr", "r =", qsTranslate("EscenaArea", "Radius r"), { accept: calculate })]),
            resultHolder("Part2Cir", result("TotalAreaCir", qsTranslate("EscenaArea", "Area"))),
        ]),
        layer("Rhomb", [
            formula(qsTranslate("EscenaArea", "A = D \u00D7 d / 2")),
            fields([entry("NumberD", "D =", qsTranslate("EscenaArea", "Long diagonal D"), { next: "Numberd" }),
                    entry("Numberd", "d =", qsTranslate("EscenaArea", "Short diagonal d"), { accept: calculate })]),
            layer("Part2Rh", [step(qsTranslate("EscenaArea", "D \u00D7 d"), "BHNumber", qsTranslate("EscenaArea", "D times d")),
                              result("TotalAreaRhomb", qsTranslate("EscenaArea", "Area"))]),
        ]),
        layer("PH", [
            formula(qsTranslate("EscenaArea", "A = P \u00D7 a / 2")),
            fields([entry("NumberP", "P =", qsTranslate("EscenaArea", "Perimeter P"), { next: "Numbera" }),
                    entry("Numbera", "a =", qsTranslate("EscenaArea", "Apothem a"), { accept: calculate })]),
            layer("Part2Ph", [step(qsTranslate("EscenaArea", "P \u00D7 a"), "BHNumber", qsTranslate("EscenaArea", "P times a")),
                              result("TotalAreaHex", qsTranslate("EscenaArea", "Area"))]),
        ]),
        layer("Trap", [
            formula(qsTranslate("EscenaArea", "A = (B + b) \u00D7 h / 2")),
            fields([entry("NumberB", "B =", qsTranslate("EscenaArea", "Long base B"), { next: "Numberb" }),
                    entry("Numberb", "b =", qsTranslate("EscenaArea", "Short base b"), { next: "Numberh" }),
                    entry("Numberh", "h =", qsTranslate("EscenaArea", "Height h"), { accept: calculate })]),
            layer("Part2Trap", [step(qsTranslate("EscenaArea", "(B + b) \u00D7 h"), "BHNumber", qsTranslate("EscenaArea", "B plus b, times h")),
                                result("TotalAreaTrap", qsTranslate("EscenaArea", "Area"))]),
        ]),
        layer("TP", [
            formula("P = b + L\u2081 + L\u2082"),
            fields([entry("NumberL", "b =", qsTranslate("EscenaArea", "Base b"), { next: "NumberL2" }),
                    entry("NumberL2", "L\u2081 =", qsTranslate("EscenaArea", "Side L1"), { next: "NumberL3" }),
                    entry("NumberL3", "L\u2082 =", qsTranslate("EscenaArea", "Side L2"), { accept: calculate })]),
            resultHolder("Part2PTri", result("TotalPTriangle", qsTranslate("EscenaArea", "Perimeter"))),
        ]),
        layer("SP", [
            el("div", { cls: "row gap8" }, [formula("P ="), sidesTimes(), formula("\u2113")]),
            fields([entry("NumberLS", "\u2113 =", qsTranslate("EscenaArea", "Side"), { accept: calculate })]),
            resultHolder("Part2PSq", result("TotalPSquare", qsTranslate("EscenaArea", "Perimeter"))),
        ]),
        layer("RPR", [
            formula("P = (w + w) + (b + b)"),
            fields([entry("Numberw", "w =", qsTranslate("EscenaArea", "Side w"), { next: "Numberb" }),
                    entry("Numberb", "b =", qsTranslate("EscenaArea", "Base b"), { accept: calculate })]),
            resultHolder("Part2PRp", result("TotalPRP", qsTranslate("EscenaArea", "Perimeter"))),
        ]),
        layer("CirP", [
            formula(qsTranslate("EscenaArea", "P = \u03C0 \u00D7 D")),
            fields([entry("NumberD", "D =", qsTranslate("EscenaArea", "Diameter D"), { accept: calculate })]),
            resultHolder("Part2PCir", result("TotalPCir", qsTranslate("EscenaArea", "Perimeter"))),
        ]),
        layer("TRAPP", [
            formula("P = B + b + L\u2081 + L\u2082"),
            fields([entry("NumberL", "B =", qsTranslate("EscenaArea", "Long base B"), { next: "NumberL2" }),
                    entry("NumberL2", "b =", qsTranslate("EscenaArea", "Short base b"), { next: "NumberL3" }),
                    entry("NumberL3", "L\u2081 =", qsTranslate("EscenaArea", "Side L1"), { next: "NumberL4" }),
                    entry("NumberL4", "L\u2082 =", qsTranslate("EscenaArea", "Side L2"), { accept: calculate })]),
            resultHolder("Part2PTra", result("TotalPTrap", qsTranslate("EscenaArea", "Perimeter"))),
        ]),
        (function () {
            var b = Ui.button(qsTranslate("EscenaArea", "Calculate"), { operation: calculate });
            b.classList.add("area-calculate");
            return b;
        })(),
        (function () {
            var ap = mathText("AP", { cls: "area-prefix", description: qsTranslate("EscenaArea", "Result") });
            ap._text = "A=";
            ap.textContent = "A=";
            return ap;
        })(),
    ]);

    function shapeChoice(label, operation, picture, stretch) {
        var node = el("button", { type: "button", cls: "shape-choice" }, [
            el("span", { cls: "shape-choice-picture" }, [el("img", { src: picture, alt: "", style: stretch ? "transform: scaleX(" + stretch + ")" : null })]),
            el("span", { cls: "t", text: label }),
        ]);
        node.addEventListener("click", function () { if (!PasoDom.topOverlay()) PasoApp.call(operation); });
        return node;
    }
    var closeChooser = Ui.button(qsTranslate("EscenaArea", "Close"), { secondary: true, operation: "ControladorArea.CanvasShape",
                                                                        description: qsTranslate("EscenaArea", "Close the shape chooser") });
    closeChooser.classList.add("small");
    var chooser = el("div", { cls: "shape-chooser", name: "FiguraCan", hidden: true }, [
        el("div", { cls: "chooser-head" }, [el("h2", { cls: "t", text: qsTranslate("EscenaArea", "Choose a shape") }), closeChooser]),
        el("div", { cls: "choices" }, [
            shapeChoice(qsTranslate("EscenaArea", "Triangle"), "ControladorArea.PressT", "assets/area/triangle.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Square"), "ControladorArea.PressS", "assets/area/square.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Rectangle"), "ControladorArea.PressR", "assets/area/rectangle.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Circle"), "ControladorArea.PressC", "assets/area/circle.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Rhombus"), "ControladorArea.PressRhomb", "assets/area/rhombus.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Pentagon"), "ControladorArea.PressPen", "assets/area/pentagon.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Hexagon"), "ControladorArea.PressHex", "assets/area/hexagon.svg"),
            shapeChoice(qsTranslate("EscenaArea", "Trapezoid"), "ControladorArea.PressTrap", "assets/area/trapezoid.svg", 2.85 / 1.3),
            shapeChoice(qsTranslate("EscenaArea", "Paralleloid"), "ControladorArea.PressParal", "assets/area/paralleloid.svg", 1.6 / 1.3),
        ]),
    ]);

    var root = Ui.screenDesign(["ControladorArea", "CalculadoraArea", "AdManagerArea", "appreview"], {
        T: "assets/area/triangle.svg", SQ: "assets/area/square.svg", R: "assets/area/rectangle.svg", C: "assets/area/circle.svg",
        RH: "assets/area/rhombus.svg", P: "assets/area/pentagon.svg", H: "assets/area/hexagon.svg",
        TR: "assets/area/trapezoid.svg", PA: "assets/area/paralleloid.svg",
    }, [
        Ui.headerBar(qsTranslate("EscenaArea", "Area and perimeter"), { accent: "var(--accent-area)", homeScreen: "Inicio" }),
        el("div", { cls: "page area" }, [
            el("div", { cls: "area-side" }, [
                el("div", { cls: "area-title" }, [shapeName, shapesButton]),
                el("div", { cls: "picture-area" }, [shapeObject]),
                el("div", { cls: "mode-row" }, [toggleA, toggleB]),
            ]),
            work,
        ]),
        chooser,
    ]);
    root.style.setProperty("--accent", "var(--accent-area)");
    root.classList.add("area-screen");
    // The chooser takes the focus while it shows; once it goes, the shown panel's first field has
    // it. The focus follows where a call into the core left the chooser, not each change on the
    // way: shown and hidden again within one call, the pupil never saw it, and the focus stays.
    var chooserShown = false;
    var focusPlanned = false;
    function placeFocus() {
        focusPlanned = false;
        var shown = !chooser.hidden;
        var at = document.activeElement;
        // Where it was, unless something hidden on the way took it along to the page's body.
        if (shown === chooserShown && at && at !== document.body && at.getClientRects().length > 0) return;
        chooserShown = shown;
        if (shown) {
            chooser.querySelector(".shape-choice").focus();
            return;
        }
        var first = Array.from(work.querySelectorAll(".field input")).filter(function (input) {
            return input.offsetParent !== null && !input.disabled && !input.readOnly;
        })[0];
        if (first) first.focus();
    }
    root._refresh = function () {
        var relation = PasoDom.partOf("BHNumber", "relation");
        captions.forEach(function (caption) { caption.textContent = caption._formula + " " + (relation ? relation.text : "="); });
        drawnTimes.forEach(function (d) {
            d.drawn.textContent = (d.value._text || "").replace(/ x$/, " " + qsTranslate("EscenaArea", "\u00D7"));
        });
        var ap = work.querySelector('[data-name="AP"]');
        var shownInWork = function (node) {
            for (var n = node; n && n !== work; n = n.parentNode) if (n.hidden) return false;
            return true;
        };
        var answerShown = units.some(function (u) { return shownInWork(u.result) && (u.result._text || "").length > 0; });
        var answered = units.filter(function (u) { return shownInWork(u.result) && (u.result._text || "").length > 0; })[0];
        told._say(answered ? PasoSpoken.answers.area(shapeName._text, ap && shownInWork(ap) ? ap._text : "",
                                                     PasoDom.valueOf(answered.name), answered.result._text) : "");
        answerFrame.hidden = !(ap && !ap.hidden && answerShown);
        units.forEach(function (u) {
            var part = PasoDom.partOf(u.name, "unit");
            var text = part ? part.text : "";
            u.unit.textContent = text;
            u.unit.hidden = text.length === 0 || (u.result._text || "").length === 0;
        });
        var s = shapeObject._scale || [1, 1, 1];
        shapeObject.style.transform = "scale(" + s[0] + "," + s[1] + ")";
        if (PasoDom.state.scripted) {
            chooserShown = !chooser.hidden;
            return;
        }
        if (focusPlanned || chooserShown === !chooser.hidden) return;
        // Once the call has ended: the handler that hid it has shown the chosen shape's panel.
        focusPlanned = true;
        setTimeout(placeFocus, 0);
    };
    return root;
};
