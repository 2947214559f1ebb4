// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app as an installed, offline app, in headless Chromium:
//
//   node offline_test.js PAGE_DIR CHECK      CHECK: offline | origin | installable | budget | update
//
// offline      the first visit stores the app; with the server stopped a reload still opens
//              and solves every screen
// origin       no request of the page or its service worker leaves the page's origin, through
//              a visit that solves every screen
// installable  Chromium reports no installability error
// budget       the first visit, everything the app stores included, is at most 350 KB on the
//              wire (gzip, as a static host serves it)
// update       a new build served replaces the stored one
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const drive = require("./drive.js");

const BUDGET = 350 * 1000;

// Waits until the service worker has stored the app and controls the page.
async function stored(page) {
    const ready = await page.evaluate(() => Promise.race([
        (async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller) {
                await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
            }
            return true;
        })(),
        new Promise((resolve) => setTimeout(() => resolve(false), 20000))]));
    if (!ready) throw new Error("no service worker took the page within 20 s");
}

async function solveEvery(page, problems) {
    for (const exercise of drive.exercises) {
        await drive.openScreen(page, exercise);
        const answer = await drive.solve(page, exercise);
        if (!exercise.says.test(answer)) problems.push(`${exercise.screen}: the answer reads "${answer}"`);
    }
}

const checks = {
    async offline(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        const origin = `http://127.0.0.1:${server.address().port}`;
        await stored(page);
        await server.stop();
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector('[data-name="buttonQuadratic"]', { timeout: 20000 });
        await solveEvery(page, problems);
        // Another address of the same page, as a language link or a home-screen icon opens it.
        await page.goto(`${origin}/?lang=es`);
        await page.waitForSelector('[data-name="buttonQuadratic"]', { timeout: 20000 });
        const title = await page.$eval('[data-name="buttonQuadratic"]', (node) => node.textContent);
        if (!/ecuaci/i.test(title)) problems.push(`offline in Spanish the quadratic button reads "${title}"`);
    },

    async origin(browser, server, problems, errors) {
        const seen = [];
        const own = `http://127.0.0.1:${server.address().port}/`;
        // The service worker's own fetches, from the moment it starts.
        browser.on("targetcreated", async (target) => {
            if (target.type() !== "service_worker") return;
            const session = await target.createCDPSession();
            session.on("Network.requestWillBeSent", (event) => seen.push(event.request.url));
            await session.send("Network.enable");
        });
        const page = await browser.newPage();
        page.on("request", (request) => seen.push(request.url()));
        await page.close();
        const visit = await drive.openPage(browser, server, errors);
        visit.on("request", (request) => seen.push(request.url()));
        await stored(visit);
        await visit.reload();
        await visit.waitForSelector('[data-name="buttonQuadratic"]');
        await solveEvery(visit, problems);
        // What the worker stores, whether or not it was fetched while watched.
        const files = await visit.evaluate(() => fetch("sw.js").then((r) => r.text()));
        const listed = JSON.parse(/const FILES = (\[.*\]);/.exec(files)[1]).map((file) => new URL(file, own).href);
        seen.push(...listed);
        if (seen.length < 20) problems.push(`only ${seen.length} requests seen: the watch is broken`);
        for (const address of new Set(seen)) {
            if (!address.startsWith(own) && !address.startsWith("data:") && !address.startsWith("blob:")) {
                problems.push(`a request left the origin: ${address}`);
            }
        }
    },

    async installable(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        await stored(page);
        await page.reload();
        await page.waitForSelector('[data-name="buttonQuadratic"]');
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
        for (const error of installabilityErrors) {
            problems.push(`installability error: ${error.errorId} ${JSON.stringify(error.errorArguments)}`);
        }
        const manifest = await session.send("Page.getAppManifest");
        if (manifest.errors.length) problems.push(`manifest errors: ${JSON.stringify(manifest.errors)}`);
    },

    async budget(browser, server, problems, errors) {
        const page = await drive.openPage(browser, server, errors);
        await stored(page);
        // Whatever the first screen fetches when opened belongs to the first visit too.
        for (const exercise of drive.exercises) await drive.openScreen(page, exercise);
        await drive.pause(500);
        const sent = server.sent();
        console.log(`first visit: ${sent} bytes on the wire`);
        if (sent > BUDGET) problems.push(`the first visit took ${sent} bytes, more than ${BUDGET}`);
        if (sent < 10000) problems.push(`the first visit took only ${sent} bytes: the count is broken`);
    },

    async update(browser, server, problems, errors, folder) {
        const page = await drive.openPage(browser, server, errors);
        await stored(page);
        const before = await page.evaluate(() => caches.keys());
        // A new build: a changed file and the service worker written again for it.
        fs.appendFileSync(path.join(folder, "style.css"), "\n/* the next build */\n");
        execFileSync(process.env.PYTHON || "python3", [path.join(__dirname, "../../scripts/make_service_worker.py"),
            path.join(__dirname, "../../web/offline/sw.js.in"), folder, path.join(folder, "sw.js")]);
        await page.reload();
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            await registration.update();
        });
        await page.waitForFunction((old) => caches.keys().then((keys) => keys.length === 1 && !old.includes(keys[0])),
                                   { timeout: 20000 }, before);
        await server.stop();
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector('[data-name="buttonQuadratic"]', { timeout: 20000 });
        const css = await page.evaluate(() => fetch("style.css").then((r) => r.text()));
        if (!css.includes("the next build")) problems.push("offline, the page still has the previous build's style.css");
    },
};

const [root, name] = process.argv.slice(2);
// A copy, so that a check may change the build it serves.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pasoapaso-web-"));
fs.cpSync(path.resolve(root), folder, { recursive: true, filter: (source) => !/CMakeFiles|layers|\.a$/.test(source) });
drive.runCheck(checks, name, folder, { args: [folder], ignore: /ERR_INTERNET_DISCONNECTED|Failed to load resource/,
                                       cleanup: () => fs.rmSync(folder, { recursive: true, force: true }) });
