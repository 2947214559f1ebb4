// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Keeps the whole app on the device: the service worker (sw.js, written at build time with
// the list of the page's files) stores them on the first visit and serves them from then on,
// with or without a network. A new build is a new sw.js, which the browser notices on the
// next visit; it takes over once installed and the visit after that runs the new build.
"use strict";

(function () {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    window.addEventListener("load", function () {
        navigator.serviceWorker.register("sw.js").catch(function (error) {
            console.error("pasoapaso: the app cannot be kept offline: " + error);
        });
    });
})();
