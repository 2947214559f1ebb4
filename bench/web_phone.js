// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app on a slow phone: Chromium with the CPU slowed four times and a slow 4G network
// (DevTools protocol), beside a page with one button under the same conditions. One table:
//
//   NODE_PATH=$(npm root -g) node bench/web_phone.js build/wasm/web [RUNS]
//
// Every figure is the median of RUNS runs (3), each in a fresh browser profile. Bytes are what
// the server wrote (gzip, headers included), the service worker's own fetches included.
"use strict";

const os = require("os");
const path = require("path");
const drive = require("../tests/web/drive.js");

// Chromium's "Slow 4G" preset (DevTools), in bytes per second.
const slow4g = { offline: false, latency: 150 * 3.75, downloadThroughput: (1.6 * 1000 * 1000 / 8) * 0.9,
                 uploadThroughput: (750 * 1000 / 8) * 0.9 };

async function phone(browser) {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", slow4g);
    return { page, session };
}

// Milliseconds from the navigation's start to the first paint and to the moment `ready`
// holds (checked on every frame).
async function load(page, url, ready) {
    await page.goto(url, { waitUntil: "domcontentloaded", timeout: 120000 });
    const usable = await page.waitForFunction(ready, { polling: "raf", timeout: 120000 })
        .then(() => page.evaluate(() => performance.now()));
    const paint = await page.evaluate(() => {
        const entry = performance.getEntriesByName("first-paint")[0] || performance.getEntriesByName("first-contentful-paint")[0];
        return entry ? entry.startTime : NaN;
    });
    return { paint, usable };
}

async function heap(session) {
    const { metrics } = await session.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "JSHeapUsedSize").value;
}

// A real tap on `button` (touch events sent through the DevTools protocol, trusted as a
// finger's are) until the browser has painted the first frame that shows `shown`: from the
// tap's end (its pointerup, when the page acts on it) to a mark posted from that frame's
// animation callback, which runs once the frame is painted: the tap's "interaction to next
// paint". Beside it, the Event Timing API's duration for the tap (its longest event; the
// browser rounds it to 8 ms and reports none under 16 ms, so 0 means under 16 ms).
async function switchTime(page, button, shown) {
    await page.evaluate((s) => {
        window.switchDone = new Promise((resolve) => {
            const timing = [];
            const observer = new PerformanceObserver((list) => { timing.push(...list.getEntries()); });
            observer.observe({ type: "event", durationThreshold: 16 });
            const end = (paint) => setTimeout(() => {
                // The browser hands an interaction's entries over once its frame is painted.
                timing.push(...observer.takeRecords());
                observer.disconnect();
                const tap = timing.filter((entry) => entry.interactionId);
                resolve({ paint, eventTiming: tap.length ? Math.max(...tap.map((entry) => entry.duration)) : 0 });
            }, 300);
            addEventListener("pointerup", (event) => {
                const start = event.timeStamp;
                const look = () => requestAnimationFrame(() => {
                    if (!document.querySelector(s)) return look();
                    const after = new MessageChannel();
                    after.port1.onmessage = () => end(performance.now() - start);
                    after.port2.postMessage(0);
                });
                look();
            }, { once: true, capture: true });
        });
    }, shown);
    await page.tap(button);
    return page.evaluate(() => window.switchDone);
}

// The longest call from the page into the core of each kind, since the page started timing
// them: a frame's step (the animation frame's tick), a screen's load (any call during which a
// screen was put in place: a tile, the way home), a key (what typing into a field runs), a
// press (any other: a button, Enter's accept, a choice, the back key, closing an overlay).
// "any" is the longest call of whatever kind, as the bench measured before it told them apart.
function timeCoreCalls(page) {
    return page.evaluate(() => {
        window.heaviest = { frame: 0, load: 0, key: 0, press: 0, any: 0 };
        let loaded = false;
        const load = PasoDom.load;
        PasoDom.load = function () {
            loaded = true;
            return load.apply(this, arguments);
        };
        const kinds = { _paTick: "frame", _paLoad: "load", _paCall: "press", _paInput: "press", _paBack: "press",
                        _paCloseOverlay: "press" };
        for (const name of Object.keys(kinds)) {
            // The module's export is a stub that puts the wasm function in its own place on
            // the first call: that assignment lands in `call`, and the page keeps calling this.
            let call = Module[name];
            const timed = function () {
                loaded = false;
                const start = performance.now();
                try {
                    return call.apply(this, arguments);
                } finally {
                    const took = performance.now() - start;
                    const typed = kinds[name] === "press" && window.event && window.event.type === "input";
                    const kind = loaded ? "load" : typed ? "key" : kinds[name];
                    window.heaviest[kind] = Math.max(window.heaviest[kind], took);
                    window.heaviest.any = Math.max(window.heaviest.any, took);
                }
            };
            Object.defineProperty(Module, name, { configurable: true, get: () => timed, set: (made) => { call = made; } });
        }
    });
}

const homeReady = () => !!document.querySelector('[data-name="buttonQuadratic"]') && window.Module && Module.calledRun;

async function appRun(root) {
    const server = await drive.serve(root);
    const browser = await drive.launch(["--enable-precise-memory-info"]);
    const out = {};
    try {
        const { page, session } = await phone(browser);
        await session.send("Performance.enable");
        const url = `http://127.0.0.1:${server.address().port}/index.html`;
        Object.assign(out, await load(page, url, homeReady));
        await timeCoreCalls(page);
        // The first visit is over once the service worker holds the app.
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => new Promise((resolve) => {
            const wait = () => (navigator.serviceWorker.controller ? resolve() : setTimeout(wait, 50));
            wait();
        })));
        out.firstBytes = server.sent();
        out.switches = {};
        for (const visit of ["first", "later"]) {
            for (const exercise of drive.exercises) {
                await drive.pause(300);
                const to = await switchTime(page, `[data-name="${exercise.button}"]`, drive.current + exercise.first);
                await drive.pause(1500);
                if (visit === "first") await drive.solve(page, exercise);
                const back = await switchTime(page, drive.current + ".home",
                                              '.screen:not(.retiring) [data-name="buttonQuadratic"]');
                out.switches[`${visit} ${exercise.screen}`] = to;
                out.switches[`${visit} home from ${exercise.screen}`] = back;
            }
        }
        out.heaviest = await page.evaluate(() => window.heaviest);
        out.jsHeap = await heap(session);
        out.wasm = await page.evaluate(() => (typeof wasmMemory !== "undefined" ? wasmMemory.buffer.byteLength : HEAP8.length));
        await page.close();
        // A repeat visit: what the network carries once the app is stored.
        const before = server.sent();
        const again = await phone(browser);
        const repeat = await load(again.page, url, homeReady);
        await drive.pause(1000);
        out.repeatBytes = server.sent() - before;
        out.repeatUsable = repeat.usable;
    } finally {
        await browser.close();
        await server.stop();
    }
    return out;
}

async function bareRun() {
    const server = await drive.serve(path.join(__dirname, "web_bare"));
    const browser = await drive.launch(["--enable-precise-memory-info"]);
    const out = {};
    try {
        const { page, session } = await phone(browser);
        await session.send("Performance.enable");
        Object.assign(out, await load(page, `http://127.0.0.1:${server.address().port}/index.html`,
                                      () => !!document.getElementById("only")));
        await drive.pause(300);
        out.firstBytes = server.sent();
        // A tap on a button that changes nothing: the floor under any switch.
        out.tap = await switchTime(page, "#only", "#only");
        out.jsHeap = await heap(session);
    } finally {
        await browser.close();
        await server.stop();
    }
    return out;
}

function median(values) {
    const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b);
    if (!sorted.length) return NaN;
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const ms = (v) => `${v.toFixed(1)} ms`;
const kb = (v) => `${(v / 1000).toFixed(1)} kB`;
const etMs = (v) => (v > 0 ? `${v.toFixed(0)} ms` : "< 16 ms");
const mib = (v) => `${(v / 1048576).toFixed(1)} MiB`;

async function main() {
    const root = path.resolve(process.argv[2] || "build/wasm/web");
    const runs = Number(process.argv[3] || 3);
    // The machine's load beside the runs moves every time in the table: it is printed with it.
    const loads = [os.loadavg()[0]];
    const app = [];
    const bare = [];
    for (let k = 0; k < runs; ++k) {
        bare.push(await bareRun());
        app.push(await appRun(root));
    }
    const of = (list, key) => median(list.map((r) => r[key]));
    const rows = [
        ["first visit, bytes on the wire (everything stored)", kb(of(app, "firstBytes")), `${kb(of(bare, "firstBytes"))}; <= 350 kB`],
        ["first paint of the home screen", ms(of(app, "paint")), ms(of(bare, "paint"))],
        ["first screen usable (home with the core started)", ms(of(app, "usable")), `${ms(of(bare, "usable"))} (its button)`],
    ];
    const tap = (list) => `${ms(median(list.map((t) => t.paint)))}; event timing ${
        etMs(median(list.map((t) => t.eventTiming)))}`;
    for (const name of Object.keys(app[0].switches)) {
        rows.push([`switch: ${name}`, tap(app.map((r) => r.switches[name])),
                   name === Object.keys(app[0].switches)[0] ? `${tap(bare.map((r) => r.tap))} (a tap on its button); <= 16.7 ms`
                                                             : "<= 16.7 ms"]);
    }
    const heaviest = (kind) => ms(median(app.map((r) => r.heaviest[kind])));
    rows.push(["heaviest frame's step (a tick of the step clock)", heaviest("frame"), "<= 4 ms"]);
    rows.push(["heaviest press (a button, Enter's accept, a choice)", heaviest("press"), "<= 4 ms"]);
    rows.push(["heaviest key (typing into a field)", heaviest("key"), "<= 4 ms"]);
    rows.push(["heaviest screen load", heaviest("load"), "<= 4 ms"]);
    rows.push(["heaviest call into the core of any kind", heaviest("any"), "<= 4 ms"]);
    rows.push(["JS heap after every screen", mib(of(app, "jsHeap")), `${mib(of(bare, "jsHeap"))} (the page alone)`]);
    rows.push(["wasm memory after every screen", mib(of(app, "wasm")), "-"]);
    rows.push(["repeat visit, bytes on the wire", kb(of(app, "repeatBytes")), "0"]);
    rows.push(["repeat visit, first screen usable", ms(of(app, "repeatUsable")), "-"]);
    loads.push(os.loadavg()[0]);
    console.log(`Chromium, CPU slowed 4x, slow 4G; medians of ${runs} runs; load average ${
        loads.map((l) => l.toFixed(0)).join(" then ")} on ${os.cpus().length} cores\n`);
    console.log("| figure | web app | one-button page, or target |\n|---|---|---|");
    for (const row of rows) console.log(`| ${row.join(" | ")} |`);
}

main().catch((error) => {
    console.error(error);
    process.exit(2);
});
