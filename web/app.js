// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The page's side of the app: the language and number format of the device, the step clock
// on animation frames, the back key from the browser's back and Escape, and the scenario
// runner's entry (runScript).
"use strict";

var PasoApp = (function () {
    var params = new URLSearchParams(location.search);
    var format = { decimal: ".", fields: "" };
    var frameAt = -1;
    var frameRequested = false;
    var started = false;
    var languages = { es: true, en: true };

    // The number symbols of a locale, from Intl, in the order the C++ side reads them.
    function numberFields(locale) {
        var parts = function (value, options) {
            var out = {};
            var lead = "";
            var number = false;
            new Intl.NumberFormat(locale, options).formatToParts(value).forEach(function (p) {
                // A sign is what stands before the digits: a bidi mark the locale writes ahead of
                // it (Arabic's U+061C) is part of it.
                if (!number && (p.type === "literal" || p.type === "minusSign" || p.type === "plusSign")) {
                    lead += p.value;
                    if (p.type !== "literal") out[p.type] = lead;
                    return;
                }
                if (p.type === "integer") number = true;
                out[p.type] = p.value;
            });
            return out;
        };
        var main = parts(-1234567.5, { useGrouping: true });
        var plus = parts(1, { signDisplay: "always" });
        var infinity = parts(Infinity);
        var nan = parts(NaN);
        var digits = new Intl.NumberFormat(locale, { useGrouping: false }).format(1234567890);
        var fields = [main.decimal || ".", main.group || ",", main.minusSign || "-", plus.plusSign || "+", "\u00A4",
                      infinity.infinity || "\u221E", nan.nan || "NaN"];
        if (digits !== "1234567890") {
            var ten = Array.from(digits);
            fields = fields.concat([ten[9], ten[0], ten[1], ten[2], ten[3], ten[4], ten[5], ten[6], ten[7], ten[8]]);
        }
        return { decimal: fields[0], fields: fields.join("\u001f") };
    }

    // The first of the device's languages the app speaks (or of the list given), else English.
    function pickLanguage(requested) {
        if (typeof requested === "string" && requested) return requested;
        var list = Array.isArray(requested) ? requested
            : navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
        for (var i = 0; i < list.length; ++i) {
            var language = String(list[i]).split(/[-_.]/)[0].toLowerCase();
            if (languages[language]) return language;
        }
        return "en";
    }

    function useLanguage(language) {
        PasoTexts.use(language, language === "en" ? {} : (window.PasoCatalogues || {})[language]);
        document.documentElement.lang = language;
    }

    function useLocale(locale) {
        try {
            format = numberFields(locale || undefined);
        } catch (e) {
            format = numberFields(undefined);
        }
    }

    // Frames when the engine wants one: on the next animation frame at or after its time.
    function planFrame() {
        if (frameRequested || frameAt < 0) return;
        frameRequested = true;
        requestAnimationFrame(function () {
            frameRequested = false;
            if (frameAt >= 0) Module._paTick();
            planFrame();
        });
    }

    function withText(text, run) {
        var size = lengthBytesUTF8(text) + 1;
        var at = _malloc(size);
        stringToUTF8(text, at, size);
        try {
            return run(at);
        } finally {
            _free(at);
            // What the page reads next sees the bindings as the core left them.
            PasoDom.settle();
        }
    }
    function takeText(at) {
        var text = UTF8ToString(at);
        _free(at);
        return text;
    }

    // The browser's back and Escape are the back key; while an overlay is up they close it.
    function backDown() {
        var overlay = PasoDom.topOverlay();
        if (overlay) {
            overlay._close();
            return;
        }
        Module._paBack(1);
    }
    function backUp() { Module._paBack(0); }

    function quitPage() {
        // Where the app quits, the page leaves it: back in the browser's history, or a plain
        // page with a button to open it again.
        var container = document.getElementById("app");
        container.textContent = "";
        var again = Ui.el("button", { type: "button", cls: "button", text: qsTranslate("WebPage", "Open the app again") });
        again.addEventListener("click", function () { location.replace(location.pathname + location.search); });
        container.appendChild(Ui.el("div", { cls: "closed" }, [
            Ui.el("p", { cls: "t", text: qsTranslate("WebPage", "The app has closed.") }), again]));
        if (history.state && history.state.pasoapaso === "inside") history.go(-2);
    }

    function start() {
        var container = document.getElementById("app");
        PasoDom.attach(container);
        if (params.has("scenarios")) {
            // The scenario runner drives the page through runScript.
            window.pasoReady = true;
            return;
        }
        useLanguage(pickLanguage(params.get("lang")));
        useLocale(params.get("locale"));
        PasoDom.state.wantFrame = function (at) {
            frameAt = at;
            planFrame();
        };
        PasoDom.state.quit = function () { setTimeout(quitPage, 0); };
        PasoDom.state.log = function (line, error) { (error ? console.error : console.log)("pasoapaso: " + line); };
        // One entry of history stands for the app, so that the browser's back is its back key.
        history.replaceState({ pasoapaso: "start" }, "");
        history.pushState({ pasoapaso: "inside" }, "");
        window.addEventListener("popstate", function () {
            if (!started) return;
            history.pushState({ pasoapaso: "inside" }, "");
            backDown();
            setTimeout(backUp, 50);
        });
        document.addEventListener("keydown", function (event) {
            if (event.key === "Escape" && !event.repeat) {
                event.preventDefault();
                backDown();
            } else if (event.key === "Tab" && PasoDom.topOverlay()) {
                // Tab goes round the overlay's own controls, never to the screen behind.
                var controls = Array.from(PasoDom.topOverlay().querySelectorAll("button"));
                if (!controls.length) return;
                event.preventDefault();
                var at = controls.indexOf(document.activeElement);
                var step = event.shiftKey ? controls.length - 1 : 1;
                controls[at < 0 ? 0 : (at + step) % controls.length].focus();
            }
        });
        document.addEventListener("keyup", function (event) {
            if (event.key === "Escape") backUp();
        });
        var portrait = window.matchMedia("(orientation: landscape)");
        var layout = function () { container.classList.toggle("landscape", portrait.matches); };
        portrait.addEventListener("change", layout);
        layout();
        started = true;
        withText(format.fields, function (at) { return Module._paStart(at); });
    }

    return {
        start: start,
        decimalSeparator: function () { return format.decimal; },
        call: function (operation) { withText(operation, function (at) { return Module._paCall(at); }); },
        load: function (screen) { withText(screen, function (at) { Module._paLoad(at); }); },
        // Runs a scenario script against the screens on a virtual clock: { status, out, err }.
        runScript: function (script, locale, language) {
            PasoDom.clear();
            PasoDom.state.scripted = true;
            // A list of languages: the device's, as a script's "system" language names them.
            useLanguage(pickLanguage(language || "en"));
            useLocale(locale ? locale.replace("_", "-") : "en-US");
            var status = withText(script, function (s) {
                return withText(format.fields, function (f) { return Module._paRunScript(s, f); });
            });
            return { status: status, out: takeText(Module._paScriptText(0)), err: takeText(Module._paScriptText(1)) };
        },
    };
})();

var Module = {
    onRuntimeInitialized: function () { PasoApp.start(); },
};
