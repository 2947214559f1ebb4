// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Home: the five calculators. Holding the back key here quits (Scenes).
"use strict";

PasoDom.designs.Inicio = function () {
    var el = Ui.el;

    // A tile: a tap, Enter or Space while focused, or Press.
    function tile(name, title, subtitle, badge, accent, target) {
        var node = el("button", { type: "button", cls: "tile", name: name, style: "--accent:" + accent }, [
            el("span", { cls: "badge", "aria-hidden": "true" }, [el("span", { cls: "t", text: badge })]),
            el("span", { cls: "words" }, [
                el("span", { cls: "t title", text: title }),
                el("span", { cls: "t subtitle", text: subtitle }),
            ]),
        ]);
        node.setAttribute("aria-description", subtitle);
        node.addEventListener("click", function () {
            if (PasoDom.topOverlay()) return;
            if (target.operation) PasoApp.call(target.operation);
            else PasoApp.load(target.screen);
        });
        return node;
    }

    return Ui.screenDesign(["Scenes"], {}, [
        el("div", { cls: "home-page" }, [
            el("div", { cls: "heading" }, [
                el("h1", { cls: "t", text: "pasoapaso" }),
                el("p", { cls: "t", text: qsTranslate("Inicio", "School mathematics, worked step by step") }),
            ]),
            el("nav", { cls: "tiles" }, [
                tile("buttonFractions", qsTranslate("Inicio", "Fractions"), qsTranslate("Inicio", "Multiply, add, subtract, divide"), "a/b",
                     "var(--accent-fractions)", { operation: "Scenes.SceneFractions" }),
                tile("buttonRuffini", qsTranslate("Inicio", "Ruffini's rule"), qsTranslate("Inicio", "Roots of polynomials, degree 3 to 6"), "x\u00B3",
                     "var(--accent-ruffini)", { operation: "Scenes.SceneRuffini" }),
                tile("buttonQuadratic", qsTranslate("Inicio", "Quadratic equation"), "ax\u00B2 + bx + c = 0", "x\u00B2",
                     "var(--accent-quadratic)", { operation: "Scenes.SceneSecondGrade" }),
                tile("buttonDeterminant", qsTranslate("Inicio", "Determinant 3\u00D73"), qsTranslate("Inicio", "Sarrus' rule"), "|A|",
                     "var(--accent-determinant)", { screen: "EscenaSarrus" }),
                tile("buttonArea", qsTranslate("Inicio", "Area and perimeter"), qsTranslate("Inicio", "Nine plane shapes"), "cm\u00B2",
                     "var(--accent-area)", { screen: "EscenaArea" }),
            ]),
        ]),
    ]);
};
