// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The screens the page builds ahead and keeps laid out while they wait, in headless Chromium:
//
//   node ahead_test.js PAGE_DIR
//
// On the home screen and on each exercise's screen (opened, then solved), once the page has
// built every design ahead: each design waits laid out, and nothing of a waiting screen can be
// seen, tapped, focused, found by name or id, or heard in the accessibility tree; the current
// screen is the only screen and the only main landmark, and its names and ids are its own.
"use strict";

const path = require("path");
const drive = require("./drive.js");

// What the page holds, read in it: the waiting screens and what could reach into them.
function pageState() {
    const waiting = Array.from(document.querySelectorAll("#app > .ahead"));
    const focused = document.activeElement;
    const reachable = [];
    waiting.forEach((root) => {
        root.querySelectorAll("input, button, select, [tabindex]").forEach((node) => {
            node.focus();
            if (document.activeElement === node) reachable.push("focus " + node.outerHTML.slice(0, 60));
        });
        const box = root.getBoundingClientRect();
        for (const [x, y] of [[20, 20], [180, 100], [180, 300], [300, 600]]) {
            const hit = document.elementFromPoint(x, y);
            if (hit && root.contains(hit)) reachable.push(`tap at ${x},${y}`);
        }
        if (getComputedStyle(root).visibility !== "hidden") reachable.push("drawn");
        if (box.height === 0) reachable.push("not laid out");
    });
    // The exercise goes on where its focus was.
    if (focused && focused !== document.body) focused.focus();
    else document.activeElement.blur();
    const ids = Array.from(document.querySelectorAll("[id]")).map((node) => node.id);
    return {
        waiting: waiting.map((root) => root.getAttribute("data-screen")).sort(),
        screens: document.querySelectorAll(".screen:not(.retiring)").length,
        reachable,
        namedOutsideTheScreen: Array.from(document.querySelectorAll("[data-name]")).filter((node) =>
            !node.closest(".screen:not(.retiring)") && !node.closest(".overlay")).length,
        repeatedIds: ids.filter((id, at) => ids.indexOf(id) !== at),
    };
}

async function heard(session) {
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    const live = nodes.filter((node) => !node.ignored);
    return {
        mains: live.filter((node) => node.role && node.role.value === "main").length,
        buttons: live.filter((node) => node.role && node.role.value === "button").map((node) => node.name ? node.name.value : ""),
    };
}

async function check(page, session, where, designs, problems) {
    // Every design built ahead again after the last load (one a turn, while the page is idle).
    await page.waitForFunction((count) => document.querySelectorAll("#app > .ahead").length === count,
                               { timeout: 20000 }, designs.length).catch(() => {});
    const state = await page.evaluate(pageState);
    const tree = await heard(session);
    const fail = (what) => problems.push(`${where}: ${what}`);
    if (state.waiting.join(",") !== designs.join(",")) fail(`waiting ${state.waiting.join(",")}, not every design`);
    if (state.screens !== 1) fail(`${state.screens} current screens`);
    state.reachable.forEach((what) => fail(`a waiting screen reached: ${what}`));
    if (state.namedOutsideTheScreen) fail(`${state.namedOutsideTheScreen} named nodes outside the current screen`);
    if (state.repeatedIds.length) fail(`ids twice in the page: ${state.repeatedIds.join(", ")}`);
    if (tree.mains !== 1) fail(`${tree.mains} main landmarks in the accessibility tree`);
    const buttons = tree.buttons.filter((name, at) => name && tree.buttons.indexOf(name) !== at);
    if (buttons.length) fail(`buttons heard twice: ${buttons.join(", ")}`);
}

drive.runCheck({
    async ahead(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        const session = await page.createCDPSession();
        const designs = await page.evaluate(() => Object.keys(PasoDom.designs).sort());
        await check(page, session, "home", designs, problems);
        try {
            for (const exercise of drive.exercises) {
                await drive.openScreen(page, exercise);
                await check(page, session, `${exercise.screen} opened`, designs, problems);
                const answer = await drive.solve(page, exercise);
                if (!exercise.says.test(answer)) problems.push(`${exercise.screen}: the answer reads "${answer}"`);
                await check(page, session, `${exercise.screen} solved`, designs, problems);
            }
        } catch (error) {
            // A waiting screen in the way of the exercise's taps and keys: said with what was found.
            problems.push(`the exercises stopped: ${String(error).split("\n")[0]}`);
        }
    },
}, "ahead", path.resolve(process.argv[2] || "build/wasm/web"));
