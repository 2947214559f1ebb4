// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Runs golden scenarios against the web screens in headless Chromium and compares each one's
// output with the same expected file the desktop's run compares with.
//
//   node run_scenarios.js PAGE_DIR SCENARIO.txt... [--shot FILE --width W --height H]
//
// PAGE_DIR is the built page (build/wasm/web). The browser is the system's (CHROMIUM, else
// /usr/bin/chromium); nothing is downloaded. Exit status 0 when every scenario matched.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".png": "image/png", ".json": "application/json" };

// The page's own files, on a port of the loopback the system picks.
function serve(root) {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://localhost");
        const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, ""));
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The options a script carries in its comments, as the desktop's runner reads them.
function optionsOf(script) {
    const exit = /(^|\n)# exit: ([0-9]+)/.exec(script);
    const locale = /(^|\n)# locale: ([A-Za-z_@=]+)/.exec(script);
    const language = /(^|\n)# language: ([a-z]+)/.exec(script);
    return { status: exit ? Number(exit[2]) : 0, locale: locale ? locale[2] : "en_US",
             language: !language ? "en" : language[2] === "system" ? systemLanguages() : language[2] };
}

// "# language: system": the device's languages, from the environment as the desktop reads
// them (LANGUAGE's list, then LC_ALL, LC_MESSAGES, LANG); the page takes the first it speaks.
function systemLanguages() {
    const env = process.env;
    return [...(env.LANGUAGE || "").split(":"), env.LC_ALL, env.LC_MESSAGES, env.LANG]
        .filter((name) => name).map((name) => name.split(/[_.@]/)[0]);
}

function difference(expected, actual) {
    const a = expected.split("\n");
    const b = actual.split("\n");
    const lines = [];
    for (let i = 0; i < Math.max(a.length, b.length); ++i) {
        if (a[i] === b[i]) continue;
        if (a[i] !== undefined) lines.push(`line ${i + 1} - ${a[i]}`);
        if (b[i] !== undefined) lines.push(`line ${i + 1} + ${b[i]}`);
        if (lines.length > 40) break;
    }
    return lines.join("\n");
}

async function main() {
    const args = process.argv.slice(2);
    const root = path.resolve(args.shift());
    const scripts = [];
    const shot = {};
    while (args.length) {
        const arg = args.shift();
        if (arg === "--shot") shot.file = args.shift();
        else if (arg === "--width") shot.width = Number(args.shift());
        else if (arg === "--height") shot.height = Number(args.shift());
        else scripts.push(arg);
    }
    const server = await serve(root);
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none", "--lang=en-US"],
    });
    let failed = 0;
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: shot.width || 360, height: shot.height || 740, deviceScaleFactor: 1 });
        const errors = [];
        page.on("pageerror", (error) => errors.push(String(error)));
        const address = `http://127.0.0.1:${server.address().port}/index.html?scenarios`;
        await page.goto(address);
        await page.waitForFunction("window.pasoReady === true", { timeout: 60000 });
        for (const file of scripts) {
            const script = fs.readFileSync(file, "utf8");
            const options = optionsOf(script);
            const result = await page.evaluate((s, o) => PasoApp.runScript(s, o.locale, o.language), script, options);
            const expectedFile = file.replace(/\.txt$/, ".expected");
            const expected = fs.existsSync(expectedFile) ? fs.readFileSync(expectedFile, "utf8") : "";
            const name = path.basename(file, ".txt");
            const problems = [];
            if (result.status !== options.status) problems.push(`exit status ${result.status}, expected ${options.status}`);
            if (result.out !== expected) problems.push("the output differs:\n" + difference(expected, result.out));
            if (errors.length) problems.push("page errors:\n" + errors.splice(0).join("\n"));
            if (problems.length) {
                ++failed;
                console.log(`FAIL ${name}: ${problems.join("\n")}\nStandard error:\n${result.err}`);
            } else {
                console.log(`ok ${name}`);
            }
        }
        if (shot.file) {
            // The page as the last script left it, after its frames have been drawn.
            await new Promise((resolve) => setTimeout(resolve, 300));
            await page.screenshot({ path: shot.file });
        }
    } finally {
        await browser.close();
        server.close();
    }
    process.exit(failed ? 1 : 0);
}

main().catch((error) => {
    console.error(error);
    process.exit(2);
});
