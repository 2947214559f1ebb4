// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Where the keyboard's focus goes when the core shows and hides a layer, in headless Chromium
// with real key presses:
//
//   node focus_test.js PAGE_DIR CHECK      CHECK: chooser, overlay
//
// chooser  the area screen's shape chooser takes the focus when it shows and gives it to the
//          shown shape's first field when it goes; shown and hidden again within one call into
//          the core (or hidden and shown again), the pupil never saw it change: the focus
//          stays where it was. It is never left on the page's body.
// overlay  the ad that a solve brings takes the focus, and closed from the keyboard gives it
//          back to the button that solved, not to the page's body.
"use strict";

const path = require("path");
const drive = require("./drive.js");

// The focused control as a pupil would name it: a field by its name, a button by its words,
// "in the chooser" for the chooser's own.
function focused(page) {
    return page.evaluate(() => {
        const node = document.activeElement;
        if (!node || node === document.body) return "<body>";
        const field = node.closest('[data-kind="EntryField"]');
        const name = field ? field.getAttribute("data-name") : node.textContent.trim();
        return node.closest('[data-name="FiguraCan"]') ? `${name} in the chooser` : name;
    });
}

// Each press of a call that the core runs twice within the one call: a toggle then shows and
// hides (or hides and shows) inside it, and the page's bindings see only where it ended.
function twiceInOneCall(page, twice) {
    return page.evaluate((doubled) => {
        if (!window.paCallOnce) window.paCallOnce = Module._paCall;
        const once = window.paCallOnce;
        Module._paCall = doubled ? (at) => { once(at); return once(at); } : once;
    }, twice);
}

const checks = {
    async chooser(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        await drive.openScreen(page, { button: "buttonArea", first: '[data-name="Numberb"] input' });
        const shapes = drive.current + ".area-title .button";
        const chooser = drive.current + '[data-name="FiguraCan"]';
        // In order, on one page: what has the focus first (nothing: where the last step left
        // it), the keys, whether the core runs each call twice, then the focus and the chooser.
        const steps = [
            { from: shapes, keys: ["Enter"], want: "Triangle in the chooser", shown: true },
            { keys: ["Tab"], want: "Square in the chooser", shown: true },
            { keys: ["Enter"], want: "Numberl", shown: false },
            { from: shapes, keys: ["Enter"], twice: true, want: "Shapes", shown: false },
            { keys: ["Enter"], want: "Triangle in the chooser", shown: true },
            { keys: ["Enter"], twice: true, want: "Triangle in the chooser", shown: true },
            { keys: ["Shift+Tab"], want: "Close in the chooser", shown: true },
            { keys: ["Enter"], twice: true, want: "Close in the chooser", shown: true },
            { keys: ["Enter"], want: "Numberb", shown: false },
        ];
        for (const [index, step] of steps.entries()) {
            await twiceInOneCall(page, !!step.twice);
            if (step.from) await page.focus(step.from);
            for (const key of step.keys) {
                const [modifier, pressed] = key.includes("+") ? key.split("+") : [null, key];
                if (modifier) await page.keyboard.down(modifier);
                await page.keyboard.press(pressed);
                if (modifier) await page.keyboard.up(modifier);
            }
            // The focus moves once the call has ended, in a task after it.
            await drive.pause(300);
            const where = await focused(page);
            const shown = await page.$eval(chooser, (node) => !node.hidden);
            if (where !== step.want || shown !== step.shown) {
                problems.push(`step ${index + 1} (${step.keys.join(" ")}${step.twice ? ", each call twice" : ""}): `
                              + `the focus is on ${where}, the chooser ${shown ? "shown" : "hidden"}; `
                              + `want ${step.want}, the chooser ${step.shown ? "shown" : "hidden"}`);
                break;  // the steps after it would start from elsewhere
            }
        }
        await twiceInOneCall(page, false);
    },

    async overlay(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        await drive.openScreen(page, { button: "buttonQuadratic", first: '[data-name="aText"] input' });
        for (const value of ["3", "2", "-2"]) {
            await page.keyboard.type(value);
            await page.keyboard.press("Tab");
        }
        // The focus is on Solve now: Enter solves, and the ad stand-in comes with it.
        const before = await focused(page);
        await page.keyboard.press("Enter");
        await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 5000 });
        await drive.pause(300);
        const onAd = await page.evaluate(() => document.activeElement && document.activeElement.getAttribute("data-name"));
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.querySelector('[data-name="fullScreenAd"]'), { timeout: 5000 });
        await drive.pause(300);
        const after = await focused(page);
        if (before !== "Solve") problems.push(`before the solve the focus is on ${before}, want Solve`);
        if (onAd !== "adCloseButton") problems.push(`with the ad up the focus is on ${onAd}, want its close button`);
        if (after !== before) problems.push(`the ad closed, the focus is on ${after}, want ${before}`);
    },
};

const [root, name] = process.argv.slice(2);
drive.runCheck(checks, name, path.resolve(root));
