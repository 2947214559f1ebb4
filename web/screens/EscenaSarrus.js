// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The determinant of a 3 x 3 matrix by Sarrus' rule: the start panel takes the nine entries,
// the step panel shows the scheme with its six diagonals and the worked products and sums.
// No Scenes here, as on the desktop: the way home loads "Inicio" itself. The same elements,
// names and order as the desktop's design.
"use strict";

PasoDom.designs.EscenaSarrus = function () {
    var el = Ui.el;
    var mathText = Ui.mathText;
    var svgNs = "http://www.w3.org/2000/svg";
    var bindings = [];
    var bind = function (update) { bindings.push(update); };
    var letters = ["a", "b", "c", "d", "e", "f", "g", "h", "i"];
    var descriptions = [
        qsTranslate("EscenaSarrus", "Entry a, line 1, column 1"), qsTranslate("EscenaSarrus", "Entry b, line 1, column 2"),
        qsTranslate("EscenaSarrus", "Entry c, line 1, column 3"), qsTranslate("EscenaSarrus", "Entry d, line 2, column 1"),
        qsTranslate("EscenaSarrus", "Entry e, line 2, column 2"), qsTranslate("EscenaSarrus", "Entry f, line 2, column 3"),
        qsTranslate("EscenaSarrus", "Entry g, line 3, column 1"), qsTranslate("EscenaSarrus", "Entry h, line 3, column 2"),
        qsTranslate("EscenaSarrus", "Entry i, line 3, column 3"),
    ];
    var cellHeight = 44;

    var stepCanvas = el("div", { cls: "step-canvas", name: "StepCanvas", hidden: true });

    // One typography for the working, drawn from its typed values as on the desktop: the minus
    // sign U+2212, the language's multiplication sign, a negative factor in parentheses, a
    // negative term of a sum as its subtraction. The element keeps the code's text; its face,
    // named after it with "Drawn", shows the line.
    var timesSign = qsTranslate("EscenaSarrus", "\u00D7");
    function minus(text) { return String(text).replace(/-/g, "\u2212"); }
    function term(text) { return text.charAt(0) === "-" ? "(" + minus(text) + ")" : minus(text); }
    function drawnLine(node, mode, lead) {
        var value = PasoDom.valueOf(node.getAttribute("data-name"));
        var text = node._text || "";
        if (!value || value.text !== text || value.kind !== "number") return value && value.kind === "text" ? text : minus(text);
        var line = "";
        var relation = "", result = "";
        (value.parts || []).forEach(function (part) {
            if (part.name === "relation") { relation = part.text; return; }
            if (part.name === "result") { result = part.text; return; }
            var t = part.text;
            if (line.length === 0) line = mode === "product" ? term(t) : minus(t);
            else if (mode === "product") line += " " + timesSign + " " + term(t);
            else if (mode === "sum") line += t.charAt(0) === "-" ? " \u2212 " + t.slice(1) : " + " + t;
            else line += " \u2212 " + term(t);
        });
        if (relation.length === 0) return line.length > 0 ? line : minus(value.text);
        return (line.length > 0 ? line : lead) + " " + relation + " " + minus(result);
    }
    function drawn(node, mode, lead) {
        // A reader hears the element, named by its description and the code's text read as
        // maths, as on the desktop: the face is for the eye.
        var face = el("span", { cls: "t face", name: node.getAttribute("data-name") + "Drawn", "aria-hidden": "true" });
        face._drawsElement = true;
        if (node.hasAttribute("data-heard")) node.setAttribute("data-heard", "maths");
        node._render = function () {};
        node.textContent = "";
        node.appendChild(face);
        bind(function () { face.textContent = drawnLine(node, mode || "product", lead || ""); });
        return node;
    }
    var solve = function () {
        PasoApp.call("SymbolDet.CanvasActivador");
        PasoApp.call("CalculadoraSarrus.Resolver");
    };

    // ---- The start panel ----
    var fields = letters.map(function (letter, at) {
        var more = { placeholder: letter, description: descriptions[at], editOperation: "CalculadoraSarrus.ActualizarNumeros" };
        if (at < 8) more.nextField = letters[at + 1] + "Text";
        var node = Ui.numberField(letter + "Text", more);
        if (at === 8) node._field.input.addEventListener("keydown", function (event) { if (event.key === "Enter") solve(); });
        return node;
    });
    var solveButton = Ui.button(qsTranslate("EscenaSarrus", "Solve"), { description: qsTranslate("EscenaSarrus", "Solve by Sarrus' rule") });
    solveButton.classList.add("large");
    solveButton.addEventListener("click", function () { if (!PasoDom.topOverlay()) solve(); });
    var canvasInicio = el("div", { cls: "start-canvas", name: "CanvasInicio" }, [
        el("p", { cls: "t muted", text: qsTranslate("EscenaSarrus", "Type the nine entries of A, line by line.") }),
        el("div", { cls: "matrix-row" }, [
            el("span", { cls: "t matrix-name", "aria-hidden": "true", text: "|A| =" }),
            el("div", { cls: "matrix" }, fields),
        ]),
        solveButton,
    ]);

    // ---- The step panel ----
    var typed = function (at) {
        // What the field shows, as the desktop's scheme reads it.
        var t = fields[at]._field.input.value.trim();
        return t.length > 0 ? t : "0";
    };
    var again = [qsTranslate("EscenaSarrus", "a again"), qsTranslate("EscenaSarrus", "b again"), qsTranslate("EscenaSarrus", "c again"),
                 qsTranslate("EscenaSarrus", "d again"), qsTranslate("EscenaSarrus", "e again"), qsTranslate("EscenaSarrus", "f again")];
    var entries = [];
    for (var row = 0; row < 5; ++row) {
        for (var column = 0; column < 3; ++column) {
            var at = row * 3 + column;
            var entry;
            if (row < 3) {
                entry = el("span", { cls: "t entry" });
            } else {
                entry = drawn(mathText(letters[at - 9] + "2Number", { hidden: true, cls: "entry again", description: again[at - 9] }));
            }
            entry.style.gridRow = String(row + 1);
            entry.style.gridColumn = String(column + 1);
            entries.push(entry);
        }
    }
    var schemeGrid = el("div", { cls: "scheme-grid" }, entries);
    // One diagonal over three lines, down to the right (added) or up (subtracted), with an
    // arrowhead at its end: a Picture the code shows and hides.
    function diagonal(name, firstRow, down, description) {
        var svg = document.createElementNS(svgNs, "svg");
        svg.setAttribute("aria-hidden", "true");
        var node = el("span", { cls: "diagonal " + (down ? "down" : "up"), name: name, kind: "Picture", role: "img",
                                "aria-label": description, hidden: true }, [svg]);
        node._asset = down ? "Down" : "Up";
        node._svg = svg;
        var line = document.createElementNS(svgNs, "path");
        var head = document.createElementNS(svgNs, "path");
        line.setAttribute("class", "line");
        head.setAttribute("class", "head");
        svg.appendChild(line);
        svg.appendChild(head);
        var cells = down ? [[firstRow, 0], [firstRow + 1, 1], [firstRow + 2, 2]] : [[firstRow + 2, 0], [firstRow + 1, 1], [firstRow, 2]];
        node._draw = function (widths) {
            var x = function (c) { var s = 0; for (var k = 0; k < c; ++k) s += widths[k]; return s + widths[c] / 2; };
            var centre = function (i) { return { x: x(cells[i][1]), y: (cells[i][0] + 0.5) * cellHeight }; };
            var clearance = function (i, dx, dy) {
                var e = entries[cells[i][0] * 3 + cells[i][1]];
                var hx = Math.max(8, e.offsetWidth / 2 + 6);
                return Math.min(dx === 0 ? 1e9 : hx / Math.abs(dx), dy === 0 ? 1e9 : 15 / Math.abs(dy));
            };
            var segment = function (i) {
                var p = centre(i), q = centre(i + 1);
                var len = Math.hypot(q.x - p.x, q.y - p.y);
                var dx = (q.x - p.x) / len, dy = (q.y - p.y) / len;
                var a = clearance(i, dx, dy), b = clearance(i + 1, dx, dy);
                return { x1: p.x + dx * a, y1: p.y + dy * a, x2: q.x - dx * b, y2: q.y - dy * b, dx: dx, dy: dy };
            };
            var f = segment(0), s = segment(1);
            line.setAttribute("d", "M" + f.x1 + " " + f.y1 + " L" + f.x2 + " " + f.y2 + " M" + s.x1 + " " + s.y1 +
                                   " L" + (s.x2 - 6 * s.dx) + " " + (s.y2 - 6 * s.dy));
            head.setAttribute("d", "M" + s.x2 + " " + s.y2 + " L" + (s.x2 - 12 * s.dx - 6 * s.dy) + " " + (s.y2 - 12 * s.dy + 6 * s.dx) +
                                   " L" + (s.x2 - 12 * s.dx + 6 * s.dy) + " " + (s.y2 - 12 * s.dy - 6 * s.dx) + " Z");
        };
        return node;
    }
    var diagonals = [
        diagonal("Bar", 0, true, qsTranslate("EscenaSarrus", "Diagonal a, e, i (added)")),
        diagonal("Bar2", 1, true, qsTranslate("EscenaSarrus", "Diagonal d, h, c (added)")),
        diagonal("Bar3", 2, true, qsTranslate("EscenaSarrus", "Diagonal g, b, f (added)")),
        diagonal("Bar4", 0, false, qsTranslate("EscenaSarrus", "Diagonal c, e, g (subtracted)")),
        diagonal("Bar5", 1, false, qsTranslate("EscenaSarrus", "Diagonal f, h, a (subtracted)")),
        diagonal("Bar6", 2, false, qsTranslate("EscenaSarrus", "Diagonal i, b, d (subtracted)")),
    ];
    var scheme = el("div", { cls: "scheme" }, [el("span", { cls: "scheme-rule" })].concat(diagonals, [schemeGrid]));
    bind(function () {
        for (var k = 0; k < 9; ++k) entries[k].textContent = typed(k);
        if (stepCanvas.hidden) return;
        // Each column as wide as its widest number needs, so the diagonals pass between them.
        var widths = [0, 1, 2].map(function (c) {
            var most = 0;
            for (var r = 0; r < 5; ++r) most = Math.max(most, entries[r * 3 + c].offsetWidth);
            return Math.max(92, 28 + most);
        });
        schemeGrid.style.gridTemplateColumns = widths.map(function (w) { return w + "px"; }).join(" ");
        var total = widths[0] + widths[1] + widths[2];
        scheme.style.width = total + "px";
        diagonals.forEach(function (d) {
            d._svg.setAttribute("viewBox", "0 0 " + total + " " + 5 * cellHeight);
            d._svg.setAttribute("width", String(total));
            d._svg.setAttribute("height", String(5 * cellHeight));
            if (!d.hidden) d._draw(widths);
        });
    });

    function productLine(name, description) {
        return drawn(mathText(name, { cls: "product", description: description }));
    }
    function sigma(target, cls) {
        var node = el("span", { cls: "t sigma " + cls, "aria-hidden": "true", text: "\u03A3" });
        bind(function () { node.style.opacity = (target._text || "").length > 0 ? "1" : "0"; });
        return node;
    }
    var totalANum = drawn(mathText("TotalANum", { cls: "sum added", description: qsTranslate("EscenaSarrus", "Sum of the products added") }), "sum");
    var totalBNum = drawn(mathText("TotalBNum", { cls: "sum subtracted", description: qsTranslate("EscenaSarrus", "Sum of the products subtracted") }),
                          "sum");
    var totalAB = drawn(mathText("TotalAB", { cls: "determinant", description: qsTranslate("EscenaSarrus", "Determinant") }), "product", "|A|");
    // The answer, framed in the accent colour once the working has written the determinant.
    var totalText = drawn(mathText("TOTALText", { hidden: true, cls: "total", description: qsTranslate("EscenaSarrus", "Determinant"), maths: true }),
                          "product", "|A|");
    var totalABText = drawn(mathText("TotalABText", { hidden: true, cls: "total-ab",
                                                      description: qsTranslate("EscenaSarrus", "Sum added minus sum subtracted") }), "difference");
    var answerFrame = el("span", { cls: "answer-frame", name: "answerFrame", "aria-hidden": "true", hidden: true });
    // The two sums' difference and |A| in the desktop's spoken words, from their typed values
    // while the elements show them: what the live region says.
    var told = Ui.announcer();
    bind(function () {
        var shownValue = function (node, element) {
            var value = PasoDom.valueOf(element);
            return value && value.text === (node._text || "") ? value : { kind: "text", text: node._text || "" };
        };
        var difference = shownValue(totalABText, "TotalABText");
        var total = shownValue(totalText, "TOTALText");
        var words = (totalText._text || "").length > 0 ? PasoSpoken.answers.determinant(difference, total) : "";
        told._say(words);
    });
    totalText.appendChild(answerFrame);
    bind(function () {
        var value = PasoDom.valueOf("TOTALText");
        answerFrame.hidden = !(value && value.kind === "number" && value.text === totalText._text);
    });
    var finalRow = el("div", { cls: "final-row" }, [
        el("span", { cls: "row" }, [drawn(mathText("TotalANum2", { cls: "added", description: qsTranslate("EscenaSarrus", "Sum added") })), el("span", { cls: "t spaced", "aria-hidden": "true", text: "\u2212" }),
                                    drawn(mathText("TotalBNum2", { cls: "subtracted", description: qsTranslate("EscenaSarrus", "Sum subtracted") }))]),
        el("span", { cls: "row" }, [el("span", { cls: "t implies", "aria-hidden": "true", text: "\u21D2" }), totalAB]),
    ]);
    bind(function () { finalRow.style.opacity = (totalAB._text || "").length > 0 ? "1" : "0"; });

    stepCanvas.appendChild(el("div", { cls: "step-page" }, [
        el("div", { cls: "steps", name: "Steps" }, [
            scheme,
            el("div", { cls: "products" }, [
                el("h2", { cls: "t heading added", text: qsTranslate("EscenaSarrus", "\u2198  Down the diagonals: added") }),
                productLine("aeiNum", qsTranslate("EscenaSarrus", "a times e times i")),
                productLine("dhc2Num", qsTranslate("EscenaSarrus", "d times h times c")),
                productLine("gb2f2Num", qsTranslate("EscenaSarrus", "g times b times f")),
                el("h2", { cls: "t heading subtracted", text: qsTranslate("EscenaSarrus", "\u2197  Up the diagonals: subtracted") }),
                productLine("cegNum", qsTranslate("EscenaSarrus", "c times e times g")),
                productLine("fha2Num", qsTranslate("EscenaSarrus", "f times h times a")),
                productLine("ib2d2Num", qsTranslate("EscenaSarrus", "i times b times d")),
            ]),
        ]),
        // The determinant's value is the answer a screen reader announces when it appears.
        el("div", { cls: "totals" }, [
            totalABText,
            totalText,
            told,
        ]),
        el("div", { cls: "scroll-total", name: "ScrollTotal" }, [
            el("span", { cls: "rule" }),
            el("div", { cls: "row" }, [sigma(totalANum, "added"), totalANum]),
            el("div", { cls: "row" }, [sigma(totalBNum, "subtracted"), totalBNum]),
            finalRow,
        ]),
    ]));

    var matrixButton = Ui.button(qsTranslate("EscenaSarrus", "Matrix"), { secondary: true, operation: "SymbolDet.CanvasActivador",
                                                                          description: qsTranslate("EscenaSarrus", "Back to the matrix") });
    matrixButton.classList.add("small");
    var header = Ui.headerBar("", { accent: "var(--accent-determinant)", homeScreen: "Inicio" });
    var title = header.querySelector("h1");
    header.appendChild(el("span", { cls: "actions" }, [matrixButton]));
    bind(function () {
        title.textContent = stepCanvas.hidden ? qsTranslate("EscenaSarrus", "Determinant 3 \u00D7 3") : qsTranslate("EscenaSarrus", "Sarrus' rule");
        matrixButton.hidden = stepCanvas.hidden;
    });

    var root = Ui.screenDesign(["CalculadoraSarrus", "SymbolDet", "AdManagerSarrus"], {}, [header, canvasInicio, stepCanvas]);
    root.style.setProperty("--accent", "var(--accent-determinant)");
    root.classList.add("sarrus");
    root._refresh = function () { bindings.forEach(function (update) { update(); }); };
    return root;
};
