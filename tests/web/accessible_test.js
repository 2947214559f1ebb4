// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app for a person who does not see the screen, in headless Chromium:
//
//   node accessible_test.js PAGE_DIR CHECK      CHECK: axe | reader | keyboard
//
// axe     the accessibility rules of axe-core (npm) find no violation on the home screen nor on
//         any screen showing a worked solution
// reader  one exercise per screen through the browser's accessibility tree only, as a screen
//         reader works: find the screen's button by its name, each field by its label, type,
//         press the solve button, and hear the answer in the live region
// keyboard the Tab order of a screen is the Qt screen's
"use strict";

const fs = require("fs");
const drive = require("./drive.js");

async function openPage(browser, server, errors) {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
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

// One exercise per screen, in the words a screen reader reads out.
const walks = [
    { screen: /^Quadratic equation/, fields: [[/coefficient of x squared/, "3"], [/coefficient of x$/, "2"],
                                              [/constant term/, "-2"]],
      solve: /^Solve the equation$/, hear: /x₁ = \(-1 \+ √7\) \/ 3 ≈ 0\.55; x₂ = \(-1 − √7\) \/ 3 ≈ -1\.22/ },
    { screen: /^Fractions/, fields: [[/^First numerator$/, "1"], [/^First denominator$/, "4"],
                                     [/^Second numerator$/, "1"], [/^Second denominator$/, "6"]],
      choose: [/^Operation$/, /^Addition$/], solve: /^Solve$/, hear: /In lowest terms: 5\/12/ },
    { screen: /^Determinant/, fields: [[/line 1, column 1/, "2"], [/line 1, column 2/, "0"], [/line 1, column 3/, "1"],
                                       [/line 2, column 1/, "1"], [/line 2, column 2/, "3"], [/line 2, column 3/, "2"],
                                       [/line 3, column 1/, "1"], [/line 3, column 2/, "1"], [/line 3, column 3/, "2"]],
      solve: /^Solve by Sarrus' rule$/, hear: /\|A\| = 6/ },
    { screen: /^Area and perimeter/, fields: [[/^Base b$/, "6"], [/^Height h$/, "4"]],
      solve: /^Calculate$/, hear: /^12$/ },
    { screen: /^Ruffini's rule/, fields: [[/^leading coefficient$/, "1"], [/^second coefficient$/, "0"], [/^third coefficient$/, "-14"],
                                          [/^fourth coefficient$/, "0"], [/^fifth coefficient$/, "49"], [/^sixth coefficient$/, "0"],
                                          [/^seventh coefficient$/, "-36"], [/^trial root$/, "1"]],
      solve: /^Divide by x minus the trial root$/,
      hear: [/^P\(1\) = 0: 1 is a root$/, /^Quotient left: x⁵ \+ x⁴ − 13x³ − 13x² \+ 36x \+ 36;/] },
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

    async reader(browser, server, problems, errors) {
        const page = await openPage(browser, server, errors);
        const reader = new Reader(page, await page.createCDPSession());
        for (const walk of walks) {
            await reader.press("button", walk.screen);
            await reader.find("textbox", walk.fields[0][0]);
            // The screen's entrance ends before its fields take keys.
            await drive.pause(1500);
            for (const [label, value] of walk.fields) await reader.fill(label, value);
            if (walk.choose) {
                // A closed list steps to its next entry with the down arrow.
                await reader.focus(await reader.find("combobox", walk.choose[0]));
                await page.keyboard.press("ArrowDown");
                const list = await reader.find("combobox", walk.choose[0]);
                if (!walk.choose[1].test(list.value ? list.value.value : "")) {
                    problems.push(`${walk.screen}: the list says "${list.value && list.value.value}"`);
                }
            }
            await reader.press("button", walk.solve);
            const ad = await reader.find("button", /^Close ad$/, 3000).catch(() => null);
            if (ad) await reader.press("button", /^Close ad$/);
            // Every line the walk must hear, each in a live region of its own.
            const hear = [].concat(walk.hear);
            const allHeard = (heard) => hear.every((line) => heard.some((text) => line.test(text)));
            const until = Date.now() + 20000;
            let heard = [];
            while (!allHeard(heard) && Date.now() < until) {
                await drive.pause(200);
                heard = await reader.announced();
            }
            if (!allHeard(heard)) {
                problems.push(`${walk.screen}: the live regions say ${JSON.stringify(heard)}, not ${hear.join(" and ")}`);
            }
            await reader.press("button", /^Home$/);
        }
    },
};

async function main() {
    const [root, name] = process.argv.slice(2);
    const check = checks[name];
    if (!check) throw new Error(`no check named ${name}`);
    const server = await drive.serve(require("path").resolve(root));
    const browser = await drive.launch();
    const problems = [];
    const errors = [];
    try {
        await check(browser, server, problems, errors);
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
