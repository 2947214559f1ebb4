// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Pictures of the web screens as a pupil uses them: the live page on real time, in Spanish,
// at 360 × 740, driven by taps and keys (not by the script driver).
//
//   node screenshots.js URL OUT_DIR     (URL of a served page, e.g. from ./run.sh --web)
"use strict";

const path = require("path");
const puppeteer = require("puppeteer-core");

async function main() {
    const [url, out] = process.argv.slice(2);
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--lang=es-ES"],
    });
    const errors = [];
    try {
        const page = await browser.newPage();
        page.on("pageerror", (error) => errors.push(String(error)));
        page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
        await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
        await page.goto(url + "?lang=es&locale=es-ES");
        await page.waitForSelector('[data-name="buttonQuadratic"]');
        await page.screenshot({ path: path.join(out, "web-home-es.png") });

        await page.tap('[data-name="buttonQuadratic"]');
        await page.waitForSelector('[data-name="aText"] input');
        // The ad stand-in loads in a second, as on the desktop.
        await new Promise((resolve) => setTimeout(resolve, 1500));
        // The first field has the focus, as on the desktop; Enter moves on.
        for (const value of ["3", "2", "-2"]) {
            await page.keyboard.type(value);
            await page.keyboard.press("Tab");
        }
        await page.tap(".screen:not(.retiring) .button:not(.secondary)");
        // The ad stand-in comes over the start of the working; its button closes it.
        await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 5000 });
        await page.screenshot({ path: path.join(out, "web-ad-es.png") });
        await page.tap('[data-name="adCloseButton"]');
        await page.waitForFunction(() => {
            const line = document.querySelector('[data-name="answerLine"]');
            return line && !line.hidden;
        }, { timeout: 10000 });
        await new Promise((resolve) => setTimeout(resolve, 500));
        // The page has followed the steps to the answer line.
        await page.screenshot({ path: path.join(out, "web-quadratic-es.png") });
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.setViewport({ width: 320, height: 480, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
        await page.screenshot({ path: path.join(out, "web-quadratic-320-es.png") });

        // Fractions: 1/4 + 1/6, from the home screen.
        await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
        await page.tap(".screen:not(.retiring) .home");
        await page.waitForSelector('[data-name="buttonFractions"]');
        await page.tap('[data-name="buttonFractions"]');
        await page.waitForSelector('[data-name="aText"] input');
        await new Promise((resolve) => setTimeout(resolve, 1500));
        // Enter moves on from field to field; on the last it would solve.
        for (const value of ["1", "4", "1", "6"]) {
            await page.keyboard.type(value);
            if (value !== "6") await page.keyboard.press("Enter");
        }
        await page.select('[data-name="Operacion"] select', await page.$eval('[data-name="Operacion"] select option:nth-child(2)', (o) => o.value));
        await page.tap('.screen:not(.retiring) .fraction-controls .button');
        const ad = await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 3000 }).catch(() => null);
        if (ad) await page.tap('[data-name="adCloseButton"]');
        await page.waitForFunction(() => {
            const line = document.querySelector('.screen:not(.retiring) [data-name="answerLine"]');
            return line && !line.hidden;
        }, { timeout: 10000 });
        await new Promise((resolve) => setTimeout(resolve, 500));
        await page.screenshot({ path: path.join(out, "web-fractions-es.png") });

        // The determinant: the nine entries, Enter on the last solves.
        await page.tap(".screen:not(.retiring) .home");
        await page.waitForSelector('[data-name="buttonDeterminant"]');
        await page.tap('[data-name="buttonDeterminant"]');
        await page.waitForSelector('.screen:not(.retiring) [data-name="iText"] input');
        await new Promise((resolve) => setTimeout(resolve, 1500));
        await page.screenshot({ path: path.join(out, "web-determinant-start-es.png") });
        for (const value of ["2", "-1", "3", "1", "4", "2", "5", "0", "1"]) {
            await page.keyboard.type(value);
            await page.keyboard.press("Enter");
        }
        const sarrusAd = await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 3000 }).catch(() => null);
        if (sarrusAd) await page.tap('[data-name="adCloseButton"]');
        await page.waitForFunction(() => {
            const total = document.querySelector('.screen:not(.retiring) [data-name="TOTALText"]');
            return total && !total.hidden;
        }, { timeout: 15000 });
        await new Promise((resolve) => setTimeout(resolve, 2500));
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.screenshot({ path: path.join(out, "web-determinant-es.png") });

        // Area: a trapezoid from the chooser, B = 6, b = 4, h = 3.
        await page.tap(".screen:not(.retiring) .home");
        await page.waitForSelector('[data-name="buttonArea"]');
        await page.tap('[data-name="buttonArea"]');
        await page.waitForSelector('.screen:not(.retiring) [data-name="Numberb"] input');
        await new Promise((resolve) => setTimeout(resolve, 1500));
        await page.tap(".screen:not(.retiring) .area-title .button");
        await page.waitForSelector('.screen:not(.retiring) [data-name="FiguraCan"]:not([hidden])');
        await page.screenshot({ path: path.join(out, "web-area-chooser-es.png") });
        await page.tap(".screen:not(.retiring) .shape-choice:nth-child(8)");
        // The chosen panel's first field takes the focus once the chooser has gone.
        await new Promise((resolve) => setTimeout(resolve, 300));
        for (const value of ["6", "4", "3"]) {
            await page.keyboard.type(value);
            await page.keyboard.press("Enter");
        }
        const areaAd = await page.waitForSelector('[data-name="fullScreenAd"]', { timeout: 3000 }).catch(() => null);
        if (areaAd) await page.tap('[data-name="adCloseButton"]');
        await page.waitForFunction(() => {
            const total = document.querySelector('.screen:not(.retiring) [data-name="TotalAreaTrap"]');
            return total && total.textContent.length > 0;
        }, { timeout: 15000 });
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await page.screenshot({ path: path.join(out, "web-area-es.png") });

        // Ruffini's rule: x³ − 6x² + 11x − 6 of degree 3, both divisor lists, divided by x − 1.
        await page.tap(".screen:not(.retiring) .home");
        await page.waitForSelector('[data-name="buttonRuffini"]');
        await page.tap('[data-name="buttonRuffini"]');
        await page.waitForSelector('.screen:not(.retiring) [data-name="aText"] input');
        await new Promise((resolve) => setTimeout(resolve, 1500));
        const degrees = '.screen:not(.retiring) [data-name="Grados"] select';
        await page.select(degrees, await page.$eval(degrees + " option:nth-child(4)", (o) => o.value));
        await page.focus('.screen:not(.retiring) [data-name="aText"] input');
        // Enter moves from field to field, past the greyed ones to the trial root.
        for (const value of ["1", "-6", "11", "-6"]) {
            await page.keyboard.type(value);
            await page.keyboard.press("Enter");
        }
        for (const button of await page.$$(".screen:not(.retiring) .divisor-buttons .button")) await button.tap();
        await new Promise((resolve) => setTimeout(resolve, 1000));
        // Enter in the trial root divides.
        await page.focus('.screen:not(.retiring) [data-name="xText"] input');
        await page.keyboard.type("1");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => {
            const line = document.querySelector('.screen:not(.retiring) [data-name="answerLine"]');
            const count = document.querySelector('.screen:not(.retiring) [data-name="candidatesCount"]');
            return line && !line.hidden && count && count.textContent.length > 0;
        }, { timeout: 15000 });
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await page.screenshot({ path: path.join(out, "web-ruffini.png") });
    } finally {
        await browser.close();
    }
    if (errors.length) {
        console.error(errors.join("\n"));
        process.exit(1);
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(2);
});
