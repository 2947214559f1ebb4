// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app for a person who does not see the screen, in headless Chromium:
//
//   node accessible_test.js PAGE_DIR CHECK [DESKTOP_APP]      CHECK: axe | reader | keyboard
//
// axe      the accessibility rules of axe-core (npm) find no violation on the home screen nor on
//          any screen showing a worked solution
// reader   one exercise per screen in English and in Spanish through the browser's
//          accessibility tree only, as a screen reader works: find the screen's button by its
//          name, each field by its label, type, press the solve button, and hear the answer in
//          the live region, in the words the desktop app (DESKTOP_APP, its script driver's
//          `spoken`) says of the same exercise
// keyboard the Tab order of a screen is the Qt screen's
"use strict";

const fs = require("fs");
const drive = require("./drive.js");

async function openPage(browser, server, errors, setting = { language: "en", locale: "en_US" }) {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html?lang=${setting.language}`
                    + `&locale=${setting.locale.replace("_", "-")}`);
    await page.waitForSelector('[data-name="buttonQuadratic"]');
    return page;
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

async function main() {
    const [root, name, desktop] = process.argv.slice(2);
    const check = checks[name];
    if (!check) throw new Error(`no check named ${name}`);
    const server = await drive.serve(require("path").resolve(root));
    const browser = await drive.launch();
    const problems = [];
    const errors = [];
    try {
        await check(browser, server, problems, errors, desktop);
    } finally {
        await browser.close();
        await server.stop();
    }
    problems.push(...errors);
    if (problems.length) {
        console.log(`FAIL ${name}:\n${problems.join("\n")}`);
        process.exit(1);
    }
    console.log(`ok ${name}`);
}

main().catch((error) => {
    console.error(error);
    process.exit(2);
});
