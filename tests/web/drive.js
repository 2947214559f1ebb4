// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Shared by the offline, accessibility and speed checks of the web app: a server of the built
// page as a static host serves it (compressed, with validators, stoppable), the browser, a page
// of the app, the run of one named check, and one worked exercise per screen driven with taps
// and keys on real time.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".png": "image/png", ".json": "application/json",
                ".webmanifest": "application/manifest+json" };
const compressible = new Set([".html", ".js", ".css", ".wasm", ".svg", ".json", ".webmanifest"]);

// The page's folder on a port of the loopback, gzip where the browser accepts it and 304s for
// unchanged files, as an ordinary static host does. stop() closes every connection.
function serve(root, options = {}) {
    const sockets = new Set();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://localhost");
        let file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, ""));
        if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
        if (!file.startsWith(root) || !fs.existsSync(file)) {
            response.writeHead(404);
            response.end();
            return;
        }
        const body = fs.readFileSync(file);
        const extension = path.extname(file);
        const tag = '"' + require("crypto").createHash("sha1").update(body).digest("hex") + '"';
        const headers = { "Content-Type": types[extension] || "application/octet-stream", ETag: tag,
                          "Cache-Control": "no-cache" };
        if (request.headers["if-none-match"] === tag) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        if (compressible.has(extension) && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
            headers["Content-Encoding"] = "gzip";
            response.writeHead(200, headers);
            response.end(zlib.gzipSync(body, { level: 9 }));
        } else {
            response.writeHead(200, headers);
            response.end(body);
        }
    });
    server.bytesSent = 0;
    server.on("connection", (socket) => {
        socket.on("close", () => { server.bytesSent += socket.bytesWritten; });
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    // Bytes written so far, the open connections' included.
    server.sent = () => server.bytesSent + [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
    server.stop = () => new Promise((resolve) => {
        server.close(() => resolve());
        for (const socket of sockets) socket.destroy();
    });
    return new Promise((resolve) => server.listen(options.port || 0, "127.0.0.1", () => resolve(server)));
}

function launch(extra = []) {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none", "--lang=en-US", ...extra],
    });
}

// A phone-sized page of the app with its errors gathered, once the home screen is up. `query`
// is the address's query without the "?" (a language, a locale).
async function openPage(browser, server, errors, query = "") {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html${query ? "?" + query : ""}`);
    await page.waitForSelector('[data-name="buttonQuadratic"]');
    return page;
}

// Runs checks[name](browser, server, problems, errors, ...args) in a browser of its own against
// a server of `root`, then prints "ok NAME" or "FAIL NAME:" with every problem and every page
// error not matching `ignore`. Exits 0, 1 on problems, 2 when the check itself broke.
// `cleanup` runs once the browser and the server are gone, whatever happened.
function runCheck(checks, name, root, { args = [], ignore = null, cleanup = () => {} } = {}) {
    const run = async () => {
        const problems = [];
        const errors = [];
        try {
            const check = checks[name];
            if (!check) throw new Error(`no check named ${name}`);
            const server = await serve(root);
            try {
                const browser = await launch();
                try {
                    await check(browser, server, problems, errors, ...args);
                } finally {
                    await browser.close();
                }
            } finally {
                await server.stop();
            }
        } finally {
            cleanup();
        }
        problems.push(...errors.filter((error) => !(ignore && ignore.test(error))));
        if (problems.length) {
            console.log(`FAIL ${name}:\n${problems.join("\n")}`);
            process.exit(1);
        }
        console.log(`ok ${name}`);
    };
    run().catch((error) => {
        console.error(error);
        process.exit(2);
    });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const current = ".screen:not(.retiring) ";

async function closeAdIfShown(page) {
    const ad = await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 3000 }).catch(() => null);
    if (ad) await page.tap('[data-name="adCloseButton"]');
}

async function goHome(page) {
    if (await page.$(current + ".home")) await page.tap(current + ".home");
    await page.waitForSelector('[data-name="buttonQuadratic"]');
}

async function typeFields(page, values, key) {
    for (const value of values) {
        await page.keyboard.type(value);
        await page.keyboard.press(key);
    }
}

// One exercise per screen with a worked solution: how to open it (the home button), fill it and
// solve it, the node that holds the answer and what the answer must say.
const exercises = [
    { screen: "quadratic", button: "buttonQuadratic", first: '[data-name="aText"] input',
      answer: '[data-name="answerLine"]', says: /^x₁ = \(−1 \+ √7\) \/ 3 ≈ 0\.55;\s+x₂ = \(−1 − √7\) \/ 3 ≈ −1\.22$/,
      async fill(page) {
          await typeFields(page, ["3", "2", "-2"], "Tab");
          await page.tap(current + ".button:not(.secondary)");
      } },
    { screen: "fractions", button: "buttonFractions", first: '[data-name="aText"] input',
      answer: '[data-name="answerLine"]', says: /^In lowest terms: 5\/12$/,
      async fill(page) {
          for (const value of ["1", "4", "1", "6"]) {
              await page.keyboard.type(value);
              if (value !== "6") await page.keyboard.press("Enter");
          }
          const add = await page.$eval(current + '[data-name="Operacion"] select option:nth-child(2)', (o) => o.value);
          await page.select(current + '[data-name="Operacion"] select', add);
          await page.tap(current + ".fraction-controls .button");
      } },
    { screen: "determinant", button: "buttonDeterminant", first: '[data-name="iText"] input',
      answer: '[data-name="TOTALText"]', says: /^\|A\| = 6$/,
      async fill(page) {
          await typeFields(page, ["2", "0", "1", "1", "3", "2", "1", "1", "2"], "Enter");
      } },
    { screen: "area", button: "buttonArea", first: '[data-name="Numberb"] input',
      answer: '[data-name="TotalAreaTrap"]', says: /^15$/,
      async fill(page) {
          await page.tap(current + ".area-title .button");
          await page.waitForSelector(current + '[data-name="FiguraCan"]:not([hidden])');
          await page.tap(current + ".shape-choice:nth-child(8)");
          await pause(300);
          await typeFields(page, ["6", "4", "3"], "Enter");
      } },
    { screen: "ruffini", button: "buttonRuffini", first: '[data-name="aText"] input',
      answer: '[data-name="answerLine"]',
      // The line keeps each sign with the term after it (a no-break space between them).
      says: /^Quotient left: x²\s−\s5x\s\+\s6;\s+x³\s−\s6x²\s\+\s11x\s−\s6\s=\s\(x\s−\s1\)\(x²\s−\s5x\s\+\s6\)$/,
      async fill(page) {
          const degrees = current + '[data-name="Grados"] select';
          await page.select(degrees, await page.$eval(degrees + " option:nth-child(4)", (o) => o.value));
          await page.focus(current + '[data-name="aText"] input');
          // Enter goes from field to field, past the greyed ones to the trial root, and divides there.
          await typeFields(page, ["1", "-6", "11", "-6", "1"], "Enter");
      } },
];

async function openScreen(page, exercise) {
    await goHome(page);
    await page.tap(`[data-name="${exercise.button}"]`);
    await page.waitForSelector(current + exercise.first);
    // The screen's entrance ends before the first field takes keys.
    await pause(1500);
}

// The answer's text once the screen has shown it (the ad stand-in closed on the way).
async function solve(page, exercise) {
    await exercise.fill(page);
    await closeAdIfShown(page);
    const selector = current + exercise.answer;
    await page.waitForFunction((s) => {
        const node = document.querySelector(s);
        return node && !node.hidden && node.textContent.trim().length > 0;
    }, { timeout: 20000 }, selector);
    await pause(500);
    return page.$eval(selector, (node) => node.textContent.trim());
}

module.exports = { serve, launch, openPage, runCheck, pause, exercises, openScreen, solve, goHome, current };
