// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The rational roots of a polynomial of degree 3 to 6 by Ruffini's rule: the coefficients,
// the candidate divisors, and each synthetic division laid out as a pupil draws it:
// coefficients on top, products in the middle row beside the trial root, running sums under
// the rule, the remainder boxed at the end. Each root found opens the next division. The same
// elements, names and order as the desktop's design, so that both read alike to the script
// driver.
"use strict";

PasoDom.designs.EscenaRufinni = function () {
    var el = Ui.el;
    var mathText = Ui.mathText;
    var bindings = [];
    var bind = function (update) { bindings.push(update); };
    var textOf = function (node) { return node._text || ""; };
    var shown = function (node) { return !node.hidden; };

    // The elements of each division, in the order of its columns, from the leading
    // coefficient's: the first also names the coefficients it used, its rule pieces and its
    // arrows; the products and arrows start at the second column.
    var divisions = [
        { root: "xText", rootDescription: qsTranslate("EscenaRufinni", "trial root"), table: "", verdict: "remainderZero",
          sums: ["aNumber", "iNumber", "kNumber", "mNumber", "oNumber", "qNumber", "sNumber"],
          products: ["hNumber", "jNumber", "lNumber", "nNumber", "pNumber", "rNumber"],
          used: ["aUsed", "bUsed", "cUsed", "dUsed", "eUsed", "fUsed", "gUsed"],
          rules: ["Textoa", "Textoi", "Textok", "Textom", "Textoo", "Textoq", "Textos"],
          arrows: ["Textoh", "Textoj", "Textol", "Texton", "Textop", "Textor"] },
        { root: "x1Text", rootDescription: qsTranslate("EscenaRufinni", "second trial root"), table: "QuintoGradoCanvas", verdict: "remainderZero2",
          sums: ["aNumber2", "tNumber", "uNumber", "vNumber", "wNumber", "yNumber"],
          products: ["ax1Number", "tx1Number", "ux1Number", "vx1Number", "wx1Number"] },
        { root: "x2Text", rootDescription: qsTranslate("EscenaRufinni", "third trial root"), table: "CuartoGradoCanvas", verdict: "remainderZero3",
          sums: ["aNumber3", "tx2Number", "ux2Number", "vx2Number", "wx2Number"],
          products: ["ax2Number", "tx22Number", "ux22Number", "vx22Number"] },
        { root: "x3Text", rootDescription: qsTranslate("EscenaRufinni", "fourth trial root"), table: "TercerGradoCanvas", verdict: "remainderZero4",
          sums: ["aNumber4", "tx3Number", "ux3Number", "vx3Number"],
          products: ["ax3Number", "tx33Number", "ux33Number"] },
    ];

    // "x6" becomes "x⁶"; the independent term reads as a word.
    var superscripts = { "2": "\u00B2", "3": "\u00B3", "4": "\u2074", "5": "\u2075", "6": "\u2076" };
    function powerCaption(placeholder) {
        if (placeholder === "TI") return qsTranslate("EscenaRufinni", "term");
        if (placeholder.length === 2 && placeholder[0] === "x") return "x" + (superscripts[placeholder[1]] || placeholder[1]);
        return placeholder;
    }

    // A button named by its words, with the desktop's longer description said after them
    // (a name that left out the words shown would not match what a pupil reads or says).
    function describedButton(text, opts) {
        var node = Ui.button(text, opts);
        node.removeAttribute("aria-label");
        node.setAttribute("aria-description", opts.description);
        return node;
    }

    // Long numbers take a smaller size rather than scroll out of sight, down to 11 px, as on
    // the desktop: the field's width (the style sheet's) over the text's width at full size.
    var measuring = document.createElement("canvas").getContext("2d");
    measuring.font = "20px " + getComputedStyle(document.documentElement).getPropertyValue("--font");
    function fitting(field, width) {
        var input = field._field.input;
        var fit = function () {
            var wide = measuring.measureText(input.value).width;
            var size = wide > 0 ? Math.max(11, Math.min(20, Math.floor(20 * (width - 14) / wide))) : 20;
            input.style.fontSize = size === 20 ? "" : size + "px";
        };
        input.addEventListener("input", fit);
        bind(fit);
        return field;
    }

    // ---- The controls: the degree and the two actions ----
    var degreeList = Ui.choiceBox("Grados", ["6", "5", "4", "3"],
                                  { changeOperation: "CalculadoraRuffini.GradosActualizar", description: qsTranslate("EscenaRufinni", "Degree of the polynomial") });
    degreeList._select.id = "ruffini-degree";
    var degree = function () { return [6, 5, 4, 3][Math.max(0, degreeList._select.selectedIndex)]; };
    var controls = el("div", { cls: "ruffini-controls" }, [
        el("div", { cls: "degree-row" }, [
            el("label", { cls: "t degree-caption", for: "ruffini-degree", "aria-hidden": "true", text: qsTranslate("EscenaRufinni", "Degree") }),
            degreeList,
        ]),
        Ui.button(qsTranslate("EscenaRufinni", "Divide"), { operation: "CalculadoraRuffini.AplicarEcuacion", description: qsTranslate("EscenaRufinni", "Divide by x minus the trial root") }),
        describedButton(qsTranslate("EscenaRufinni", "Restart"), { operation: "SymbolControllerRuffini.ReStart", secondary: true,
                                   description: qsTranslate("EscenaRufinni", "Clear everything and start again") }),
    ]);

    // ---- The coefficients, highest power first ----
    var coefficientNames = ["aText", "bText", "cText", "dText", "eText", "fText", "gText"];
    var coefficientPlaceholders = ["x6", "x5", "x4", "x3", "x2", "x", "TI"];
    var coefficientDescriptions = [qsTranslate("EscenaRufinni", "leading coefficient"), qsTranslate("EscenaRufinni", "second coefficient"), qsTranslate("EscenaRufinni", "third coefficient"),
                                   qsTranslate("EscenaRufinni", "fourth coefficient"), qsTranslate("EscenaRufinni", "fifth coefficient"), qsTranslate("EscenaRufinni", "sixth coefficient"),
                                   qsTranslate("EscenaRufinni", "seventh coefficient")];
    var fields = [];
    var editable = function (field) { return !field._field.input.readOnly; };
    // After the fourth, Enter goes to the next field the degree uses, else to the trial root.
    function nextAfter(at) {
        return function () {
            if (at + 1 >= fields.length) return "xText";
            if (at >= 3 && !editable(fields[at + 1])) return "xText";
            return coefficientNames[at + 1];
        };
    }
    var coefficients = coefficientNames.map(function (name, at) {
        var field = Ui.numberField(name, { placeholder: coefficientPlaceholders[at], description: coefficientDescriptions[at],
                                           editOperation: "CalculadoraRuffini.Actualizar", readsDeviceFormat: true,
                                           nextField: nextAfter(at) });
        fields.push(fitting(field, 78));
        var caption = el("span", { cls: "t power", "aria-hidden": "true" });
        bind(function () {
            caption.textContent = powerCaption(textOf(field._field.placeholder));
            caption.classList.toggle("greyed", !editable(field));
        });
        return el("span", { cls: "coefficient" }, [caption, field]);
    });

    // The coefficient field the code marked as lacking a value, after a Divide that did
    // nothing because of it.
    var hint = el("p", { cls: "t ruffini-hint", name: "missingCoefficientHint", role: "alert", hidden: true });
    bind(function () {
        var lacking = fields.filter(function (f) { return f.classList.contains("flagged"); })[0];
        hint.hidden = !lacking;
        hint.textContent = lacking ? fillIn(qsTranslate("EscenaRufinni", "Type a number in the %1 field first (0 for a missing power)."),
                                            powerCaption(textOf(lacking._field.placeholder))) : "";
    });

    // ---- The divisions ----
    // One column of a table: the coefficient it divides on top, the product under it, the
    // rule, and the running sum. In the first table the top row, the rule piece and the arrow
    // are the code's; in the later ones the design repeats the sums above and draws the rest.
    function tableColumn(names, order, index, verdict, previous) {
        var first = order === 0;
        var leading = index === 0;
        var place = order + index;
        var used = el("span", { cls: "used", name: first ? names.used[index] : null, kind: "Label", hidden: true });
        used._text = "";
        var echo = el("span", { cls: "t echo" });
        var product = leading ? mathText(null, { cls: "product" })
            : mathText(names.products[index - 1], { cls: "product", description: qsTranslate("EscenaRufinni", "product"), maths: true });
        var codeArrow = null;
        if (first && !leading) {
            codeArrow = mathText(names.arrows[index - 1], { cls: "arrow-up", hidden: true });
            codeArrow._text = "\u2197";
            codeArrow.textContent = "\u2197";
            codeArrow.setAttribute("aria-hidden", "true");
        }
        var drawnArrow = !first && !leading ? el("span", { cls: "t arrow-up", "aria-hidden": "true", text: "\u2197" }) : null;
        var rule = el("span", { cls: "rule-piece", name: first ? names.rules[index] : null, kind: "Label", hidden: true });
        rule._text = "";
        // Its description follows its place (below): the leading one, a sum, the remainder.
        var sum = mathText(names.sums[index], { cls: "sum", description: "", maths: true });
        var box = el("span", { cls: "remainder-box", hidden: true });
        var column = el("div", { cls: "table-column" + (leading ? " leading" : "") }, [
            used,
            echo,
            el("div", { cls: "product-cell" }, [product, codeArrow, drawnArrow]),
            el("div", { cls: "rule-cell" + (first ? "" : " drawn") }, [rule]),
            el("div", { cls: "sum-cell" }, [box, sum]),
        ]);
        column._sum = sum;
        column._rule = rule;
        bind(function () {
            column.hidden = degree() < place;
            var remainder = !leading && degree() === place;
            sum.classList.toggle("strong", leading || remainder);
            sum.setAttribute("data-description", leading ? qsTranslate("EscenaRufinni", "leading coefficient brought down")
                                                         : remainder ? qsTranslate("EscenaRufinni", "remainder") : qsTranslate("EscenaRufinni", "sum"));
            box.hidden = !(remainder && textOf(sum).length > 0);
            box.classList.toggle("zero", PasoDom.get(PasoDom.handleOf(verdict), "visible") === "1");
            var echoShown = !first || shown(rule);
            echo.textContent = !echoShown ? "" : first ? textOf(used) : previous.sumAt(index);
        });
        return column;
    }

    // One division: its trial root at the left of the middle row, then its table, a column per
    // coefficient it divides. The first is always there; each later one divides the quotient of
    // the one before and comes with its trial root field (until then a prompt stands beside it)
    // or when the code shows its table.
    function division(order, previous) {
        var names = divisions[order];
        var first = order === 0;
        var trial = Ui.numberField(names.root, { placeholder: "x", description: names.rootDescription,
                                                 editOperation: "CalculadoraRuffini.Actualizar",
                                                 acceptOperation: "CalculadoraRuffini.AplicarEcuacion", readsDeviceFormat: true });
        trial.classList.add("trial-root");
        fitting(trial, 54);
        // A later trial root starts off, as the code keeps it until a root opens it.
        if (!first) trial._field.input.disabled = true;
        var firstBar = first ? el("span", { cls: "division-bar", "aria-hidden": "true", hidden: true }) : null;
        var prompt = el("span", { cls: "t prompt", text: qsTranslate("EscenaRufinni", "← next trial root, then Divide") });
        var verdict = el("span", { name: names.verdict, hidden: true });
        var cells = [];
        var node = { sumAt: function (k) { return k < cells.length ? textOf(cells[k]._sum) : ""; } };
        for (var index = 0; index < 7 - order; ++index) cells.push(tableColumn(names, order, index, verdict, previous));
        var table = el("div", { cls: "ruffini-table", name: names.table || null, hidden: !first },
                       [first ? null : el("span", { cls: "division-bar later", "aria-hidden": "true" }), verdict].concat(cells));
        var box = el("div", { cls: "division" }, [
            el("div", { cls: "root-column" }, [trial, firstBar]),
            el("div", { cls: "table-holder" }, [prompt, table]),
        ]);
        node.element = box;
        bind(function () {
            var wasShown = shown(box);
            box.hidden = !(first || !trial._field.input.disabled || shown(table));
            prompt.hidden = shown(table);
            if (firstBar) firstBar.hidden = !shown(cells[0]._rule);
            if (!wasShown && shown(box)) PasoDom.follow(box);
        });
        return node;
    }
    var firstDivision = division(0, null);
    var secondDivision = division(1, firstDivision);
    var thirdDivision = division(2, secondDivision);
    var fourthDivision = division(3, thirdDivision);

    // The newest division's verdict in words, and after each root found the quotient left and
    // the factorisation so far: the last line of the working.
    var verdictLine = Ui.shownWhileWritten(mathText("verdictLine", { cls: "verdict-line", description: qsTranslate("EscenaRufinni", "verdict") }));
    verdictLine.setAttribute("aria-live", "polite");
    var answerLine = Ui.shownWhileWritten(mathText("answerLine", { cls: "ruffini-answer", description: qsTranslate("EscenaRufinni", "answer"),
                                                                   maths: true }));
    // The roots found and the answer line in the desktop's spoken words: what the live region
    // says.
    var told = Ui.announcer();
    var solveQuotient = Ui.button(qsTranslate("EscenaRufinni", "Solve the quotient"), { name: "solveQuotient", operation: "CalculadoraRuffini.SolveQuotient",
                                                              description: qsTranslate("EscenaRufinni", "Solve the quotient of degree 2 on the quadratic screen") });
    solveQuotient.hidden = true;
    solveQuotient.classList.add("solve-quotient");

    // ---- The candidate divisors: under the work in portrait, beside it in landscape ----
    // Under a list: a sign that more entries follow below, measured from the list itself.
    var measured = [];
    function moreBelow(list) {
        var sign = el("span", { cls: "t more-below", role: "img", "aria-label": qsTranslate("EscenaRufinni", "More divisors below"),
                                "aria-hidden": "true", text: "\u25BE" });
        sign.style.opacity = "0";
        measured.push(function () {
            var more = list.scrollTop + list.clientHeight < list.scrollHeight - 1;
            sign.style.opacity = more ? "1" : "0";
            // Said only while it shows.
            if (more) sign.removeAttribute("aria-hidden");
            else sign.setAttribute("aria-hidden", "true");
            // A list that scrolls takes the keys' focus, so its arrows scroll it; one that does
            // not stays out of the Tab order, as on the desktop.
            if (list.scrollHeight > list.clientHeight + 1) list.tabIndex = 0;
            else list.removeAttribute("tabindex");
        });
        list.addEventListener("scroll", function () { measure(); });
        return sign;
    }
    function measure() { measured.forEach(function (update) { update(); }); }
    var measurePlanned = false;
    function planMeasure() {
        if (measurePlanned || PasoDom.state.scripted) return;
        measurePlanned = true;
        requestAnimationFrame(function () {
            measurePlanned = false;
            measure();
        });
    }

    var captionP = mathText("DivisoresPText", { cls: "list-caption", description: qsTranslate("EscenaRufinni", "Divisors of the leading coefficient") });
    captionP._text = qsTranslate("EscenaRufinni", "Divisors(x6)=");
    captionP.textContent = captionP._text;
    var contentP = el("div", { cls: "divisor-content", name: "ContentP" });
    var contentQ = el("div", { cls: "divisor-content", name: "ContentQ" });
    var listP = el("div", { cls: "divisor-list", role: "group", "aria-label": qsTranslate("EscenaRufinni", "Divisors of the leading coefficient") }, [contentP]);
    var listQ = el("div", { cls: "divisor-list", role: "group", "aria-label": qsTranslate("EscenaRufinni", "Divisors of the independent term") }, [contentQ]);
    var candidatesCount = mathText("candidatesCount", { cls: "candidates-count", description: qsTranslate("EscenaRufinni", "Candidate rational roots") });
    var candidatesList = mathText("candidatesList", { cls: "candidates-list", description: qsTranslate("EscenaRufinni", "candidates, the tried ones marked") });
    var candidateScroll = el("div", { cls: "candidate-scroll", role: "group", "aria-label": qsTranslate("EscenaRufinni", "Candidate rational roots") }, [candidatesList]);
    var candidateBox = el("div", { cls: "candidate-box", hidden: true }, [candidatesCount, candidateScroll, moreBelow(candidateScroll)]);
    bind(function () { candidateBox.hidden = textOf(candidatesCount) === ""; });

    // The template of every list entry; kept shown itself, so that its copies are shown,
    // inside a holder that is not.
    var template = mathText("TextDp", { cls: "divisor", description: qsTranslate("EscenaRufinni", "divisor") });

    var side = el("div", { cls: "ruffini-side" }, [
        el("div", { cls: "divisor-buttons" }, [
            describedButton(qsTranslate("EscenaRufinni", "Divisors of a"), { operation: "CalculadoraRuffini.DividirP", secondary: true,
                                             description: qsTranslate("EscenaRufinni", "List the divisors of the leading coefficient") }),
            describedButton(qsTranslate("EscenaRufinni", "Divisors of TI"), { operation: "CalculadoraRuffini.DividirQ", secondary: true,
                                              description: qsTranslate("EscenaRufinni", "List the divisors of the independent term") }),
        ]),
        el("div", { cls: "divisor-lists" }, [
            el("div", { cls: "divisor-column" }, [captionP, listP, moreBelow(listP)]),
            el("div", { cls: "divisor-column" }, [el("span", { cls: "t list-caption", text: qsTranslate("EscenaRufinni", "Divisors(TI)=") }), listQ, moreBelow(listQ)]),
        ]),
        candidateBox,
        el("div", { cls: "template-holder", hidden: true }, [template]),
    ]);

    // ---- The roots found, read as a set, always in sight under the header ----
    var roots = ["Raiz1", "Raiz2", "Raiz3", "Raiz4"].map(function (name, at) {
        return mathText(name, { cls: "root", description: fillIn(qsTranslate("EscenaRufinni", "root %1"), at + 1) });
    });
    var rootsStrip = el("div", { cls: "roots-strip" }, [el("span", { cls: "t roots-caption", text: qsTranslate("EscenaRufinni", "Roots") })].concat(roots));

    var root = Ui.screenDesign(["Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"], {}, [
        Ui.headerBar(qsTranslate("EscenaRufinni", "Ruffini's rule"), { accent: "var(--accent-ruffini)", homeOperation: "Scenes.SceneBack" }),
        rootsStrip,
        controls,
        el("div", { cls: "ruffini-page" }, [
            el("div", { cls: "coefficients" }, coefficients),
            hint,
            firstDivision.element,
            secondDivision.element,
            thirdDivision.element,
            fourthDivision.element,
            verdictLine,
            answerLine,
            told,
            solveQuotient,
        ]),
        side,
    ]);
    root.classList.add("ruffini");
    root._refresh = function () {
        bindings.forEach(function (update) { update(); });
        var line = textOf(answerLine);
        told._say(PasoSpoken.answers.ruffini(roots.map(textOf).join(""), line));
        planMeasure();
    };
    // Read before the page's texts are: the signs under the lists follow their layout.
    root._measure = measure;
    return root;
};
