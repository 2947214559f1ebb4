// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// What the local stand-ins of the ad and review services show over the screen.
"use strict";

// A full-screen ad: the screen behind takes no input until it is closed.
PasoDom.overlays.AdOverlay = function (unitId) {
    var el = Ui.el;
    var close = el("button", { type: "button", cls: "ad-close", name: "adCloseButton",
                               "aria-label": qsTranslate("AdOverlay", "Close ad") }, [el("span", { cls: "t", text: "\u2715" })]);
    var node = el("div", { cls: "ad holds-keys", name: "fullScreenAd", role: "dialog", "aria-modal": "true" }, [
        el("div", { cls: "ad-words" }, [
            el("p", { cls: "t ad-title", text: qsTranslate("AdOverlay", "Advertisement") }),
            el("p", { cls: "t ad-unit", text: fillIn(qsTranslate("AdOverlay", "Local stand-in ad, no network\nunit %1"), unitId) }),
        ]),
        close,
    ]);
    close.addEventListener("click", function () { node._close(); });
    node._takeFocus = function () { close.focus(); };
    return node;
};

// A banner: a strip at the bottom, full width.
PasoDom.overlays.BannerStrip = function (unitId) {
    var el = Ui.el;
    var caption = el("span", { cls: "t", text: fillIn(qsTranslate("BannerStrip", "Ad \u00B7 local stand-in \u00B7 %1"), unitId) });
    // A landmark of its own, as everything on the page is in one.
    var node = el("div", { cls: "banner", name: "banner", role: "complementary",
                           "aria-label": qsTranslate("BannerStrip", "Advertisement banner") }, [caption]);
    // The short caption where the whole one does not fit, once the strip is on the page.
    node._fit = function () {
        if (caption.scrollWidth > node.clientWidth - 16) caption.textContent = qsTranslate("BannerStrip", "Ad \u00B7 local stand-in");
    };
    return node;
};

// The rating sheet: a star or "Not now" closes it.
PasoDom.overlays.ReviewSheet = function () {
    var el = Ui.el;
    var node;
    var stars = [];
    for (var i = 1; i <= 5; ++i) {
        (function (n) {
            var star = el("button", { type: "button", cls: "star", name: "reviewStar" + n,
                                      "aria-label": fillIn(qsTranslate("ReviewSheet", "%1 stars"), n) }, [el("span", { cls: "t", text: "\u2606" })]);
            star.addEventListener("click", function () {
                stars.forEach(function (s, at) { s.firstChild.textContent = at < n ? "\u2605" : "\u2606"; });
                node._close();
            });
            stars.push(star);
        })(i);
    }
    var notNow = el("button", { type: "button", cls: "not-now", name: "reviewNotNow" }, [el("span", { cls: "t", name: "label", text: qsTranslate("ReviewSheet", "Not now") })]);
    notNow.addEventListener("click", function () { node._close(); });
    var card = el("div", { cls: "review-card", name: "reviewCard" }, [
        el("p", { cls: "t review-title", text: qsTranslate("ReviewSheet", "Enjoying pasoapaso?") }),
        el("p", { cls: "t review-hint", text: qsTranslate("ReviewSheet", "Tap a star to rate it (local stand-in).") }),
        el("div", { cls: "stars" }, stars),
        notNow,
    ]);
    card.addEventListener("click", function (event) { event.stopPropagation(); });
    node = el("div", { cls: "review holds-keys", name: "reviewSheet", role: "dialog", "aria-modal": "true" }, [card]);
    node.addEventListener("click", function () { node._close(); });
    node._takeFocus = function () { notNow.focus(); };
    return node;
};
