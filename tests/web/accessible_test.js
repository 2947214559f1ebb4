// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app for a person who does not see the screen, in headless Chromium:
//
//   node accessible_test.js PAGE_DIR CHECK [DESKTOP_APP]   CHECK: axe | focus | reader | keyboard
//
// axe      the accessibility rules of axe-core (npm) find no violation on the home screen nor on
//          any screen showing a worked solution
// focus    on the home screen and each screen with a worked solution: Tab (real key presses)
//          reaches every control, each with a focus indicator of 3 : 1 against its
//          surroundings; every shown text has AA contrast (4.5 : 1, large text 3 : 1) and every
//          answer frame's edge 3 : 1, computed from the page's computed styles; the palette is
//          the desktop's (Theme.qml)
// reader   one exercise per screen in English and in Spanish through the browser's
//          accessibility tree only, as a screen reader works: find the screen's button by its
//          name, each field by its label, type, press the solve button, and hear the answer in
//          the live region, in the words the desktop app (DESKTOP_APP, its script driver's
//          `spoken`) says of the same exercise
// keyboard the Tab order of a screen is the Qt screen's
// names    one exercise per screen in English and in Spanish, step by step on the virtual clock:
//          at each step, the accessible name the browser's accessibility tree gives each shown
//          working element is the one the desktop app's tree gives it (DESKTOP_APP, its script
//          driver's `accessible` after the same lines)
"use strict";

const fs = require("fs");
const drive = require("./drive.js");

function openPage(browser, server, errors, setting = { language: "en", locale: "en_US" }) {
    return drive.openPage(browser, server, errors, `lang=${setting.language}&locale=${setting.locale.replace("_", "-")}`);
}

async function axeViolations(page, where, problems) {
    await page.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
    const violations = await page.evaluate(() => axe.run(document).then((result) => result.violations.map((v) =>
        `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)));
    for (const violation of violations) problems.push(`${where}: ${violation}`);
}

// The accessibility tree as a screen reader gets it: the nodes it does not skip.
class Reader {
    constructor(page, session) {
        this.page = page;
        this.session = session;
    }
    // Every node, the ones a reader skips (plain containers) included: they hold the rest.
    async all() {
        return (await this.session.send("Accessibility.getFullAXTree")).nodes;
    }
    async nodes() {
        return (await this.all()).filter((node) => !node.ignored);
    }
    async find(role, name, timeout = 10000) {
        const until = Date.now() + timeout;
        for (;;) {
            const found = (await this.nodes()).find((node) => node.role && node.role.value === role && node.name
                                                     && name.test(node.name.value));
            if (found) return found;
            if (Date.now() > until) throw new Error(`no ${role} named ${name} in the accessibility tree`);
            await drive.pause(100);
        }
    }
    async focus(node) {
        await this.session.send("DOM.focus", { backendNodeId: node.backendDOMNodeId });
    }
    async press(role, name) {
        await this.focus(await this.find(role, name));
        await this.page.keyboard.press("Enter");
    }
    async fill(label, value) {
        await this.focus(await this.find("textbox", label));
        await this.page.keyboard.type(value);
    }
    // The words of the live regions that are on screen, as they would be announced.
    async announced() {
        const nodes = await this.all();
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const live = (node) => (node.properties || []).some((p) => p.name === "live" && p.value.value !== "off");
        const words = (node) => {
            if (node.role && node.role.value === "StaticText") return node.ignored ? [] : [node.name.value];
            return (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).flatMap(words);
        };
        // Only the outermost node of a region: its words include its children's.
        const roots = nodes.filter((node) => !node.ignored && live(node) && !(node.parentId && byId.get(node.parentId)
                                                              && live(byId.get(node.parentId))));
        return roots.map((node) => words(node).join(" ").replace(/\s+/g, " ").trim()).filter((text) => text !== "");
    }
}

// One exercise per screen, found by the names a screen reader reads out: [context, English
// source] of each name, translated by the page itself; `fields` are [name, desktop element,
// value], `script` the desktop's lines that solve the same exercise.
const walks = [
    { screen: ["Inicio", "Quadratic equation"],
      fields: [[["EscenaSegundoGrado", "a, the coefficient of x squared"], "aText", "3"],
               [["EscenaSegundoGrado", "b, the coefficient of x"], "bText", "2"],
               [["EscenaSegundoGrado", "c, the constant term"], "cText", "-2"]],
      solve: ["EscenaSegundoGrado", "Solve the equation"],
      script: ["screen EscenaSegundoGrado", "call CalculadoraSegundoGrado.AplicarEcuacion"] },
    { screen: ["Inicio", "Fractions"],
      fields: [[["ResolverFracciones", "First numerator"], "aText", "1"], [["ResolverFracciones", "First denominator"], "bText", "4"],
               [["ResolverFracciones", "Second numerator"], "cText", "1"], [["ResolverFracciones", "Second denominator"], "dText", "6"]],
      choose: [["ResolverFracciones", "Operation"], ["ResolverFracciones", "Addition"]],
      solve: ["ResolverFracciones", "Solve"],
      script: ["screen ResolverFracciones", "choose Operacion 1", "call CalculadoraFracciones.Resolver"] },
    { screen: ["Inicio", "Determinant 3\u00D73"],
      fields: [[["EscenaSarrus", "Entry a, line 1, column 1"], "aText", "2"], [["EscenaSarrus", "Entry b, line 1, column 2"], "bText", "0"],
               [["EscenaSarrus", "Entry c, line 1, column 3"], "cText", "1.5"], [["EscenaSarrus", "Entry d, line 2, column 1"], "dText", "1"],
               [["EscenaSarrus", "Entry e, line 2, column 2"], "eText", "3"], [["EscenaSarrus", "Entry f, line 2, column 3"], "fText", "2"],
               [["EscenaSarrus", "Entry g, line 3, column 1"], "gText", "1"], [["EscenaSarrus", "Entry h, line 3, column 2"], "hText", "1"],
               [["EscenaSarrus", "Entry i, line 3, column 3"], "iText", "2"]],
      solve: ["EscenaSarrus", "Solve by Sarrus' rule"],
      script: ["screen EscenaSarrus", "call SymbolDet.CanvasActivador", "call CalculadoraSarrus.Resolver"] },
    { screen: ["Inicio", "Area and perimeter"],
      fields: [[["EscenaArea", "Base b"], "Numberb", "6"], [["EscenaArea", "Height h"], "Numberh", "4,5"]],
      solve: ["EscenaArea", "Calculate"],
      script: ["screen EscenaArea", "call CalculadoraArea.Calcular"] },
    { screen: ["Inicio", "Ruffini's rule"],
      fields: [[["EscenaRufinni", "leading coefficient"], "aText", "1"], [["EscenaRufinni", "second coefficient"], "bText", "0"],
               [["EscenaRufinni", "third coefficient"], "cText", "-14"], [["EscenaRufinni", "fourth coefficient"], "dText", "0"],
               [["EscenaRufinni", "fifth coefficient"], "eText", "49"], [["EscenaRufinni", "sixth coefficient"], "fText", "0"],
               [["EscenaRufinni", "seventh coefficient"], "gText", "-36"], [["EscenaRufinni", "trial root"], "xText", "1"]],
      solve: ["EscenaRufinni", "Divide by x minus the trial root"],
      script: ["screen EscenaRufinni", "call CalculadoraRuffini.AplicarEcuacion"] },
];

// The Tab order of the Qt screens (tests/qt/keyboard_test.cpp): from the field a screen opens
// with, each Tab in turn, round to it again. A control is named by its description, else its
// words, as there. Past the last control the browser's own bar takes one Tab before the page's
// first; that step is not the page's and is left out.
const tabOrders = [
    { button: "buttonQuadratic", order: [
        "a, the coefficient of x squared", "b, the coefficient of x", "c, the constant term", "Solve the equation",
        "Show the roots as decimals", "Home", "a, the coefficient of x squared"] },
    { button: "buttonFractions", order: [
        "First numerator", "First denominator", "Second numerator", "Second denominator", "Operation", "Solve", "Home",
        "First numerator"] },
    { button: "buttonDeterminant", order: [
        "Entry a, line 1, column 1", "Entry b, line 1, column 2", "Entry c, line 1, column 3", "Entry d, line 2, column 1",
        "Entry e, line 2, column 2", "Entry f, line 2, column 3", "Entry g, line 3, column 1", "Entry h, line 3, column 2",
        "Entry i, line 3, column 3", "Solve by Sarrus' rule", "Home", "Entry a, line 1, column 1"] },
    // The fields of the shape before Calculate; the shape and the mode above them come after Home.
    { button: "buttonArea", order: ["Base b", "Height h", "Calculate", "Home", "Choose a shape", "Area", "Perimeter", "Base b"] },
    // The coefficients and the trial root, the divisor buttons, then round to the controls bar.
    { button: "buttonRuffini", order: [
        "leading coefficient", "second coefficient", "third coefficient", "fourth coefficient", "fifth coefficient",
        "sixth coefficient", "seventh coefficient", "trial root", "List the divisors of the leading coefficient",
        "List the divisors of the independent term", "Home", "Degree of the polynomial", "Divide by x minus the trial root",
        "Clear everything and start again", "leading coefficient"] },
    // Degree 3 greys e, f and g: Tab passes them by, from the fourth coefficient to the trial root.
    { button: "buttonRuffini", degree: 3, order: [
        "leading coefficient", "second coefficient", "third coefficient", "fourth coefficient", "trial root",
        "List the divisors of the leading coefficient"] },
];

// Each walk in each language, with the number format of that language's country.
const languages = [{ language: "en", locale: "en_US" }, { language: "es", locale: "es_ES" }];

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
const exactly = (text) => new RegExp(`^${escaped(text)}$`);

// What the desktop app says of the same exercise: its script driver's `spoken`, after the
// fields are typed (with the format's decimal mark turned into the point the code reads) and
// the exercise solved, under the same language and number format.
function desktopSpoken(desktop, walk, { language, locale }) {
    const lines = [walk.script[0]];
    for (const [, element, value] of walk.fields) lines.push(`type ${element} ${value.replace(",", ".")}`);
    lines.push(...walk.script.slice(1), "wait 6", "ad close", "wait 6", "spoken");
    const file = require("path").join(require("os").tmpdir(), `spoken-${process.pid}-${language}.txt`);
    fs.writeFileSync(file, lines.join("\n") + "\n");
    try {
        const out = require("child_process").execFileSync(desktop, ["--script", file, "--language", language, "--locale", locale],
                                                          { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"],
                                                            env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        const said = out.split("\n").filter((line) => line.startsWith("spoken: ")).pop();
        return said === undefined ? null : said.substring("spoken: ".length);
    } finally {
        fs.unlinkSync(file);
    }
}

// ---- The names a reader hears of each working element, on both front ends ----

// One exercise per screen, as script lines both front ends run; "hear" is a step at which the
// names are compared: as the solve is pressed, while the working is revealed, and at the end.
// An ad shown meanwhile is closed first, as the reader's walk closes it (a modal dialog hides
// the page behind it from a reader on the web).
const revealed = ["hear", "wait 0.3", "hear", "wait 0.4", "hear", "wait 0.5", "hear", "wait 0.8", "hear", "wait 1",
                  "hear", "wait 2", "hear", "wait 6", "hear"];
const heardExercises = [
    { name: "quadratic", lines: ["screen EscenaSegundoGrado", "type aText 3", "type bText 2", "type cText -2",
                                 "call CalculadoraSegundoGrado.AplicarEcuacion", ...revealed] },
    { name: "fractions", lines: ["screen ResolverFracciones", "hear", "type aText 1", "type bText 4", "type cText -1",
                                 "type dText 6", "choose Operacion 1", "call CalculadoraFracciones.Resolver", ...revealed] },
    { name: "determinant", lines: ["screen EscenaSarrus", "type aText 2", "type bText 0", "type cText 1.5", "type dText 1",
                                   "type eText -3", "type fText 2", "type gText 1", "type hText 1", "type iText 2",
                                   "call SymbolDet.CanvasActivador", "call CalculadoraSarrus.Resolver", ...revealed] },
    { name: "area", lines: ["screen EscenaArea", "hear", "type Numberb 6", "type Numberh 4.5", "call CalculadoraArea.Calcular",
                            ...revealed] },
    { name: "ruffini", lines: ["screen EscenaRufinni", "hear", "type aText 1", "type bText 0", "type cText -14", "type dText 0",
                               "type eText 49", "type fText 0", "type gText -36", "type xText 1",
                               "call CalculadoraRuffini.AplicarEcuacion", ...revealed,
                               // The lists of divisors: copies of one entry, and the candidates.
                               "call CalculadoraRuffini.DividirP", "wait 1", "hear", "call CalculadoraRuffini.DividirQ", "wait 3",
                               "hear"] },
    // The quotient handed to the quadratic screen, which then factorises the polynomial divided.
    { name: "quotient", lines: ["screen EscenaRufinni", "choose Grados 3", "type aText 1", "type bText -6", "type cText 11",
                                "type dText -6", "type xText 1", "call CalculadoraRuffini.AplicarEcuacion", "wait 1.5",
                                "call CalculadoraRuffini.SolveQuotient", "hear", "call CalculadoraSegundoGrado.AplicarEcuacion",
                                ...revealed] },
];

// The lines a reader hears as one: runs of white space are one pause.
const heardLine = (name, words) => `${name}: ${words.replace(/\s+/g, " ").trim()}`;
const sortedLines = (lines) => lines.filter((line) => !/: $/.test(line) && !/:$/.test(line)).sort();

// The desktop's names at each step: one run of its script driver, `accessible` at each step,
// `spoken` after it to mark where the step ends.
function desktopHeard(desktop, exercise, { language, locale }) {
    const lines = exercise.lines.flatMap((line) => (line === "hear" ? ["ad close", "accessible", "spoken"] : [line]));
    const file = require("path").join(require("os").tmpdir(), `heard-${process.pid}-${exercise.name}-${language}.txt`);
    fs.writeFileSync(file, lines.join("\n") + "\n");
    try {
        const out = require("child_process").execFileSync(desktop, ["--script", file, "--language", language, "--locale", locale],
                                                          { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"],
                                                            env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        const steps = [[]];
        for (const line of out.split("\n")) {
            if (line.startsWith("spoken: ")) steps.push([]);
            else if (line !== "") {
                const split = line.indexOf(": ");
                steps[steps.length - 1].push(heardLine(line.substring(0, split), line.substring(split + 2)));
            }
        }
        return steps.slice(0, -1).map(sortedLines);
    } finally {
        fs.unlinkSync(file);
    }
}

// The page's names once the same lines have run (its script driver, on the same virtual clock):
// from the browser's accessibility tree, for every named text element of the screen shown.
// An element's words are its own name where it has one, else the texts a reader comes to
// inside it, an element named inside it heard on its own.
async function pageHeard(page, session) {
    const { root } = await session.send("DOM.getDocument", { depth: -1 });
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    const byBackend = new Map(nodes.filter((node) => node.backendDOMNodeId).map((node) => [node.backendDOMNodeId, node]));
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const attribute = (node, name) => {
        const list = node.attributes || [];
        for (let k = 0; k < list.length; k += 2) if (list[k] === name) return list[k + 1];
        return null;
    };
    const isText = (node) => {
        const kind = attribute(node, "data-kind");
        return kind ? kind === "Label" : (attribute(node, "class") || "").split(/\s+/).includes("t");
    };
    const elements = [];
    let screen = null;
    const find = (node) => {
        const cls = (attribute(node, "class") || "").split(/\s+/);
        if (node.nodeName === "MAIN" && cls.includes("screen") && !cls.includes("retiring")) screen = node;
        (node.children || []).forEach(find);
    };
    find(root);
    const collect = (node) => {
        if (node.nodeType === 1 && attribute(node, "data-name") && isText(node)) elements.push(node);
        (node.children || []).forEach(collect);
    };
    if (screen) collect(screen);
    const named = new Set(elements.map((node) => node.backendNodeId));
    const words = (ax, top) => {
        if (!ax) return [];
        if (!top && named.has(ax.backendDOMNodeId)) return [];
        if (!ax.ignored && ax.name && ax.name.value) {
            return ax.role && ax.role.value === "InlineTextBox" ? [] : [ax.name.value];
        }
        return (ax.childIds || []).map((id) => byId.get(id)).flatMap((child) => words(child, false));
    };
    return sortedLines(elements.map((node) => heardLine(attribute(node, "data-name"),
                                                         words(byBackend.get(node.backendNodeId), true).join(" "))));
}

// Where two steps differ: the lines only the desktop's tree has, and only the page's.
function heardDifference(desktop, web) {
    const left = [...web];
    const missing = [];
    for (const line of desktop) {
        const at = left.indexOf(line);
        if (at >= 0) left.splice(at, 1);
        else missing.push(line);
    }
    return [...missing.map((line) => `desktop ${line}`), ...left.map((line) => `web     ${line}`)];
}

// ---- Colours as the page computes them ----

// Installed in the page: colours from computed styles, WCAG's contrast ratio, the colour behind
// an element (the backgrounds of its ancestors laid over each other, and a translucent answer
// frame drawn over it), and each shown text's contrast.
function pageColours() {
    const parse = (text) => {
        let m = /rgba?\(([^)]+)\)/.exec(text);
        if (m) {
            const v = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
            return [v[0] / 255, v[1] / 255, v[2] / 255, v.length > 3 ? v[3] : 1];
        }
        m = /color\(srgb ([^)]+)\)/.exec(text);
        if (m) {
            const v = m[1].split(/[\s/]+/).filter(Boolean).map(Number);
            return [v[0], v[1], v[2], v.length > 3 ? v[3] : 1];
        }
        return null;
    };
    const over = (top, bottom) => {
        const a = top[3] + bottom[3] * (1 - top[3]);
        if (a === 0) return [0, 0, 0, 0];
        return [0, 1, 2].map((k) => (top[k] * top[3] + bottom[k] * bottom[3] * (1 - top[3])) / a).concat([a]);
    };
    const luminance = (c) => {
        const channel = (v) => (v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
        return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2]);
    };
    const contrast = (a, b) => {
        const la = luminance(a), lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    };
    const shown = (el) => {
        const box = el.getBoundingClientRect();
        if (box.width === 0 || box.height === 0) return false;
        for (let at = el; at && at.nodeType === 1; at = at.parentElement) {
            const cs = getComputedStyle(at);
            if (cs.display === "none" || cs.visibility === "hidden" || Number(cs.opacity) === 0) return false;
        }
        return true;
    };
    // The answer frames: translucent fills drawn over what they frame.
    const frames = () => Array.from(document.querySelectorAll('[class*="answer-frame"]')).filter(shown);
    const behind = (el, point) => {
        const chain = [];
        for (let at = el; at && at.nodeType === 1; at = at.parentElement) chain.push(parse(getComputedStyle(at).backgroundColor));
        let colour = [1, 1, 1, 1];
        for (const c of chain.reverse()) if (c) colour = over(c, colour);
        if (point) {
            for (const frame of frames()) {
                const box = frame.getBoundingClientRect();
                if (point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom && !frame.contains(el)) {
                    const c = parse(getComputedStyle(frame).backgroundColor);
                    if (c) colour = over(c, colour);
                }
            }
        }
        return colour;
    };
    const hex = (c) => "#" + c.slice(0, 3).map((v) => Math.round(v * 255).toString(16).padStart(2, "0")).join("");
    const describe = (el) => {
        const name = el.getAttribute("data-name") || el.getAttribute("aria-label") || "";
        return `${el.tagName.toLowerCase()}${el.className && typeof el.className === "string" ? "." + el.className.trim().split(/\s+/).join(".") : ""}`
            + `${name ? ` "${name}"` : ""} "${(el.textContent || el.value || "").trim().slice(0, 30)}"`;
    };
    window.PasoColours = { parse, over, contrast, shown, behind, hex, describe, frames };
}

// Every shown text's colour against what it stands on (AA: 4.5 : 1, 3 : 1 for large text, 24 px
// or 18.66 px bold; a text stroke counts as the rim the desktop draws), and each answer frame's
// edge against what is around it (3 : 1).
async function textContrast(page, where, problems) {
    const found = await page.evaluate(() => {
        const { parse, over, contrast, shown, behind, hex, describe, frames } = window.PasoColours;
        const out = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        const seen = new Set();
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const el = node.parentElement;
            if (!el || seen.has(el) || !node.textContent.trim() || el.closest("[aria-hidden='true'] .spoken, .spoken")) continue;
            seen.add(el);
            if (!shown(el)) continue;
            const cs = getComputedStyle(el);
            const ink = parse(cs.color);
            // A text drawn transparent (a face draws it over) shows nothing.
            if (!ink || ink[3] === 0) continue;
            const box = el.getBoundingClientRect();
            const ground = behind(el, { x: box.left + box.width / 2, y: box.top + box.height / 2 });
            const size = parseFloat(cs.fontSize);
            const large = size >= 24 || (size >= 18.66 && Number(cs.fontWeight) >= 700);
            let ratio = contrast(over(ink, ground), ground);
            // A colour that falls short may be drawn with a rim that reaches it, as on the desktop.
            const rim = parseFloat(cs.webkitTextStrokeWidth) > 0 ? parse(cs.webkitTextStrokeColor) : null;
            if (rim) ratio = Math.max(ratio, contrast(over(over(rim, ink), ground), ground));
            if (ratio < (large ? 3 : 4.5)) {
                out.push(`${describe(el)}: text ${hex(ink)} on ${hex(ground)} is ${ratio.toFixed(2)} : 1`);
            }
        }
        for (const frame of frames()) {
            const cs = getComputedStyle(frame);
            const edge = parse(cs.borderTopColor);
            if (!edge || parseFloat(cs.borderTopWidth) === 0) {
                out.push(`${describe(frame)}: an answer frame with no edge`);
                continue;
            }
            const around = behind(frame.parentElement, null);
            const ratio = contrast(over(edge, around), around);
            if (ratio < 3) out.push(`${describe(frame)}: edge ${hex(edge)} on ${hex(around)} is ${ratio.toFixed(2)} : 1`);
        }
        return out;
    });
    for (const line of found) problems.push(`${where}: ${line}`);
}

// Tabs through every control of the page with real key presses, and for each one the focus
// reaches asks for an indicator a pupil sees: an outline or a ring (box shadow) of at least
// 2 px, or an edge that changes with the focus, whose colour stands 3 : 1 against what is
// around it.
async function focusIndicators(page, where, problems) {
    // The walk starts at the page's start, wherever the focus was: a blur alone would leave
    // the browser's starting point for Tab at the control that had it.
    await page.evaluate(() => {
        const start = document.createElement("span");
        start.tabIndex = -1;
        document.body.prepend(start);
        start.focus();
        start.remove();
    });
    const reached = [];
    let previous = null;
    for (let press = 0; press < 120; ++press) {
        await page.keyboard.press("Tab");
        const step = await page.evaluate((previousId) => {
            const { parse, over, contrast, behind, hex, describe } = window.PasoColours;
            const el = document.activeElement;
            const edgeOf = (node) => {
                const cs = getComputedStyle(node);
                return { width: parseFloat(cs.borderTopWidth), colour: cs.borderTopColor };
            };
            // The edge the last control had while focused, against its edge now.
            let lost = null;
            if (previousId) {
                const last = document.querySelector(`[data-focus-probe="${previousId}"]`);
                if (last && last._focusedEdge && last._needsEdgeChange) {
                    const now = edgeOf(last);
                    if (now.width === last._focusedEdge.width && now.colour === last._focusedEdge.colour) {
                        lost = `${describe(last)}: its edge does not change with the focus, and it has no outline or ring`;
                    }
                }
            }
            if (!el || el === document.body) return { id: null, lost };
            if (!el.hasAttribute("data-focus-probe")) el.setAttribute("data-focus-probe", String(Math.random()).slice(2));
            const id = el.getAttribute("data-focus-probe");
            const cs = getComputedStyle(el);
            const around = behind(el.parentElement, null);
            const verdict = (colour, what) => {
                const c = parse(colour);
                if (!c) return `${describe(el)}: ${what} of unknown colour ${colour}`;
                const ratio = contrast(over(c, around), around);
                return ratio >= 3 ? "" : `${describe(el)}: ${what} ${hex(c)} on ${hex(around)} is ${ratio.toFixed(2)} : 1`;
            };
            let problem = "";
            el._needsEdgeChange = false;
            if (cs.outlineStyle !== "none" && parseFloat(cs.outlineWidth) >= 2) {
                problem = verdict(cs.outlineColor, "focus outline");
            } else if (cs.boxShadow !== "none") {
                problem = verdict(/(rgba?\([^)]*\)|color\([^)]*\))/.exec(cs.boxShadow)[1], "focus ring");
            } else if (parseFloat(cs.borderTopWidth) >= 2) {
                problem = verdict(cs.borderTopColor, "focus edge");
                el._focusedEdge = edgeOf(el);
                el._needsEdgeChange = true;
            } else {
                problem = `${describe(el)}: no visible focus indicator`;
            }
            return { id, lost, problem, name: describe(el) };
        }, previous);
        if (step.lost) problems.push(`${where}: ${step.lost}`);
        if (!step.id) break;
        if (reached.includes(step.id)) break;
        reached.push(step.id);
        if (step.problem) problems.push(`${where}: ${step.problem}`);
        previous = step.id;
    }
    if (reached.length < 2) problems.push(`${where}: the Tab key reached ${reached.length} control(s)`);
    return reached.length;
}

// The web palette against the desktop's (platform/qt/qml/Theme.qml): the same colours give
// the same contrast figures.
const paletteNames = {
    background: "--background", surface: "--surface", text: "--text", mutedText: "--muted", line: "--line",
    controlLine: "--control-line", focusRing: "--focus", rule: "--rule", greyedFill: "--greyed", error: "--error",
    accentHome: "--accent-home", accentQuadratic: "--accent-quadratic", accentRuffini: "--accent-ruffini",
    accentFractions: "--accent-fractions", accentDeterminant: "--accent-determinant", accentArea: "--accent-area",
};

async function samePalette(page, problems) {
    const theme = fs.readFileSync(require("path").join(__dirname, "../../platform/qt/qml/Theme.qml"), "utf8");
    const web = await page.evaluate((names) => {
        const root = getComputedStyle(document.documentElement);
        return Object.fromEntries(names.map((name) => [name, root.getPropertyValue(name).trim().toUpperCase()]));
    }, Object.values(paletteNames));
    for (const [qml, css] of Object.entries(paletteNames)) {
        const m = new RegExp(`property color ${qml}: "(#[0-9A-Fa-f]{6})"`).exec(theme);
        if (!m) {
            problems.push(`palette: Theme.qml has no colour ${qml}`);
        } else if (m[1].toUpperCase() !== web[css]) {
            problems.push(`palette: ${css} is ${web[css] || "unset"} on the web, ${qml} ${m[1]} on the desktop`);
        }
    }
}

const checks = {
    async axe(browser, server, problems, errors) {
        const page = await openPage(browser, server, errors);
        await axeViolations(page, "home", problems);
        for (const exercise of drive.exercises) {
            await drive.openScreen(page, exercise);
            await drive.solve(page, exercise);
            await axeViolations(page, exercise.screen, problems);
        }
    },

    async keyboard(browser, server, problems, errors) {
        const page = await openPage(browser, server, errors);
        const named = () => page.evaluate(() => {
            const node = document.activeElement;
            if (!node || node === document.body) return null;
            return node.getAttribute("aria-description") || node.getAttribute("aria-label") || node.textContent.trim();
        });
        for (const screen of tabOrders) {
            await drive.openScreen(page, { button: screen.button, first: "input" });
            if (screen.degree) {
                const degrees = drive.current + '[data-name="Grados"] select';
                await page.select(degrees, String(screen.degree));
                await page.focus(drive.current + '[data-name="aText"] input');
            }
            const seen = [await named()];
            for (let presses = 0; seen.length < screen.order.length && presses < 2 * screen.order.length; ++presses) {
                await page.keyboard.press("Tab");
                const name = await named();
                if (name !== null) seen.push(name);
            }
            if (seen.join(" | ") !== screen.order.join(" | ")) {
                problems.push(`${screen.button}: Tab goes ${JSON.stringify(seen)}, not ${JSON.stringify(screen.order)}`);
            }
        }
    },

    // Every control of every screen reached by Tab shows its focus; every text and answer frame
    // stands out from what is behind it; the palette is the desktop's.
    async focus(browser, server, problems, errors) {
        const page = await openPage(browser, server, errors);
        await page.evaluate(pageColours);
        await samePalette(page, problems);
        await focusIndicators(page, "home", problems);
        await textContrast(page, "home", problems);
        for (const exercise of drive.exercises) {
            await drive.openScreen(page, exercise);
            await drive.solve(page, exercise);
            await page.evaluate(pageColours);
            await textContrast(page, exercise.screen, problems);
            await focusIndicators(page, exercise.screen, problems);
        }
    },

    async names(browser, server, problems, errors, desktop) {
        const page = await browser.newPage();
        await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
        page.on("pageerror", (error) => errors.push(String(error)));
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html?scenarios`);
        await page.waitForFunction("window.pasoReady === true", { timeout: 60000 });
        const session = await page.createCDPSession();
        for (const setting of languages) {
            for (const exercise of heardExercises) {
                const expected = desktopHeard(desktop, exercise, setting);
                const steps = exercise.lines.reduce((at, line, k) => (line === "hear" ? [...at, k] : at), []);
                if (expected.length !== steps.length) {
                    problems.push(`${exercise.name} (${setting.language}): the desktop listed ${expected.length} of ${steps.length} steps`);
                    continue;
                }
                for (const [n, end] of steps.entries()) {
                    const script = exercise.lines.slice(0, end).flatMap((line) => (line === "hear" ? ["ad close"] : [line]));
                    script.push("ad close");
                    const result = await page.evaluate((s, o) => PasoApp.runScript(s, o.locale, o.language),
                                                       script.join("\n") + "\n", setting);
                    const where = `${exercise.name} (${setting.language}) step ${n + 1}`;
                    if (result.status !== 0) {
                        problems.push(`${where}: the page's script ended with ${result.status}: ${result.err}`);
                        break;
                    }
                    const differences = heardDifference(expected[n], await pageHeard(page, session));
                    if (differences.length) problems.push(`${where}:\n  ${differences.join("\n  ")}`);
                }
            }
        }
    },

    async reader(browser, server, problems, errors, desktop) {
        for (const setting of languages) {
            const page = await openPage(browser, server, errors, setting);
            const reader = new Reader(page, await page.createCDPSession());
            const name = (entry) => page.evaluate(([context, source]) => qsTranslate(context, source), entry);
            for (const walk of walks) {
                const where = `${walk.screen[1]} (${setting.language})`;
                // A home tile's name begins with the screen's.
                await reader.press("button", new RegExp(`^${escaped(await name(walk.screen))}`));
                await reader.find("textbox", exactly(await name(walk.fields[0][0])));
                // The screen's entrance ends before its fields take keys.
                await drive.pause(1500);
                for (const [label, , value] of walk.fields) await reader.fill(exactly(await name(label)), value);
                if (walk.choose) {
                    // A closed list steps to its next entry with the down arrow.
                    const listName = exactly(await name(walk.choose[0]));
                    await reader.focus(await reader.find("combobox", listName));
                    await page.keyboard.press("ArrowDown");
                    const list = await reader.find("combobox", listName);
                    const chosen = await name(walk.choose[1]);
                    if ((list.value ? list.value.value : "") !== chosen) {
                        problems.push(`${where}: the list says "${list.value && list.value.value}", not "${chosen}"`);
                    }
                }
                await reader.press("button", exactly(await name(walk.solve)));
                const closeAd = exactly(await name(["AdOverlay", "Close ad"]));
                const ad = await reader.find("button", closeAd, 3000).catch(() => null);
                if (ad) await reader.press("button", closeAd);
                // The words the desktop says of the same exercise, heard from the live region.
                const expected = desktopSpoken(desktop, walk, setting);
                if (!expected) {
                    problems.push(`${where}: the desktop app said nothing of the answer`);
                    await reader.press("button", exactly(await name(["HomeButton", "Home"])));
                    continue;
                }
                const until = Date.now() + 20000;
                let heard = [];
                while (!heard.includes(expected) && Date.now() < until) {
                    await drive.pause(200);
                    heard = await reader.announced();
                }
                if (!heard.includes(expected)) {
                    problems.push(`${where}: the live regions say ${JSON.stringify(heard)}, the desktop ${JSON.stringify(expected)}`);
                }
                await reader.press("button", exactly(await name(["HomeButton", "Home"])));
            }
            await page.close();
        }
    },
};

const [root, name, desktop] = process.argv.slice(2);
drive.runCheck(checks, name, require("path").resolve(root), { args: [desktop] });
