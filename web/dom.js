// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The page side of the web platform: screens built from the designs in screens/, their nodes
// numbered for the C++ side, which reads and writes them as the desktop reads and writes QML
// items. A node's own shown flag is its `hidden` attribute; "data-name" is its objectName,
// "data-kind" its element kind; class "t" marks a text item (what a person reads).
"use strict";

var PasoTexts = (function () {
    var catalogue = {};
    var language = "en";
    return {
        use: function (lang, entries) {
            language = lang;
            catalogue = entries || {};
        },
        language: function () { return language; },
        translate: function (context, source) {
            var texts = catalogue[context];
            var text = texts && texts[source];
            return text ? text : source;
        },
    };
})();

// The design's words, as in the QML designs: the context, then the English source.
function qsTranslate(context, source) { return PasoTexts.translate(context, source); }

// %1, %2, … filled in one pass.
function fillIn(text) {
    var values = Array.prototype.slice.call(arguments, 1);
    return text.replace(/%([1-9])/g, function (whole, n) {
        var v = values[Number(n) - 1];
        return v === undefined ? whole : String(v);
    });
}

var PasoDom = (function () {
    var nodes = new Map();
    var nextHandle = 1;
    var app = null;
    var retiring = [];
    var designs = {};
    var overlays = {};
    var kindCodes = ["Label", "EntryField", "ChoiceList", "Switch", "Picture", "PictureAsset", "Panel", "SceneNode"];
    var state = { scripted: false, wantFrame: function () {}, quit: function () {}, log: function () {} };

    function handleOf(node) {
        if (!node) return 0;
        if (!node._handle) {
            node._handle = nextHandle++;
            nodes.set(node._handle, node);
        }
        return node._handle;
    }
    function nodeOf(handle) {
        if (handle === 0) return app;
        var node = nodes.get(handle);
        if (!node) return null;
        if (!node.isConnected) {
            nodes.delete(handle);
            return null;
        }
        return node;
    }
    function kindOf(node) { return node.getAttribute ? node.getAttribute("data-kind") || "" : ""; }
    function isText(node) {
        var kind = kindOf(node);
        if (kind) return kind === "Label";
        return node.classList ? node.classList.contains("t") : false;
    }
    function fits(node, code) {
        if (code < 0) return true;
        var kind = kindCodes[code];
        if (kind === "Label") return isText(node);
        if (kind === "Panel" || kind === "SceneNode") return true;
        return kindOf(node) === kind;
    }
    // A screen left behind shows until the next one's first frame, but counts as gone.
    function ownShown(node) { return !node.hidden && !(node.classList && node.classList.contains("retiring")); }
    function visible(node) {
        for (var at = node; at && at !== app; at = at.parentElement) if (!ownShown(at)) return false;
        return !!node.isConnected;
    }
    // Depth first in document order; with activeOnly, a node not shown is passed by with its subtree.
    function walk(root, activeOnly, visit) {
        var go = function (node) {
            if (activeOnly && !ownShown(node)) return false;
            if (visit(node)) return true;
            for (var child = node.firstElementChild; child; child = child.nextElementSibling)
                if (go(child)) return true;
            return false;
        };
        return root ? go(root) : false;
    }
    function screenOf(node) { return node.closest ? node.closest(".screen") : null; }
    // A screen's bindings follow its elements once per run of the core, not once per write: a
    // write marks the screen, and the bindings run before anything reads the page (the core's
    // reads, the end of the task, before the browser draws).
    var stale = new Set();
    var refreshQueued = false;
    function refreshStale() {
        refreshQueued = false;
        while (stale.size) {
            var screens = Array.from(stale);
            stale.clear();
            screens.forEach(function (screen) {
                screen._refresh();
                // The names follow what the bindings wrote and the values the steps revealed.
                screen.querySelectorAll("[data-heard]").forEach(Ui.nameHeard);
            });
        }
    }
    // Only the current screen's bindings run: one waiting ahead or one left behind shows
    // nothing the core reads.
    function markStale(screen) {
        if (!screen || !screen._refresh || !screen.classList.contains("screen") || screen.classList.contains("retiring")) return;
        stale.add(screen);
        if (refreshQueued) return;
        refreshQueued = true;
        queueMicrotask(refreshStale);
    }
    function refresh(node) { markStale(node && screenOf(node)); }
    // The typed value the presenter last revealed for each element of the current screen.
    var written = {};
    var answer = null;
    function refreshScreens() {
        if (!app) return;
        Array.prototype.forEach.call(app.children, markStale);
    }
    function writtenText(node) {
        if (node._text !== undefined) return node._text;
        if (kindOf(node) === "EntryField") return node._field.code;
        return node.textContent;
    }
    function colorText(c) { return c ? c.join(",") : "0,0,0,1"; }
    function parseColor(text) { return text.split(",").map(Number); }
    function cssColor(c) {
        return "rgba(" + Math.round(c[0] * 255) + "," + Math.round(c[1] * 255) + "," + Math.round(c[2] * 255) + "," + c[3] + ")";
    }
    function setShown(node, shown) {
        node._bindingBroken = true;
        node.hidden = !shown;
    }
    function setLabelText(node, text) {
        node._text = text;
        if (node._render) node._render(text);
        else node.textContent = text;
        if (node._onText) node._onText(text);
        if (node.hasAttribute && node.hasAttribute("data-heard")) Ui.nameHeard(node);
    }

    function get(handle, property) {
        refreshStale();
        var node = nodeOf(handle);
        if (!node) return null;
        var f = node._field;
        switch (property) {
            case "text": return writtenText(node);
            // What a person reads in it: a field shows the device's decimal mark where the code
            // reads another.
            case "shownText": return f ? f.input.value : writtenText(node);
            case "shown": return ownShown(node) ? "1" : "0";
            case "visible": return visible(node) ? "1" : "0";
            case "kind": return kindOf(node);
            case "isText": return isText(node) ? "1" : "0";
            case "name": return node.getAttribute("data-name") || "";
            case "color": return colorText(node._color);
            case "tint": return colorText(node._tint || [1, 1, 1, 1]);
            case "rotation": return String(node._rotation || 0);
            case "editable": return f && !f.input.readOnly ? "1" : "0";
            case "on": return f && !f.input.disabled ? "1" : "0";
            case "needsValue": return node.classList.contains("flagged") ? "1" : "0";
            case "placeholder": return String(f ? handleOf(f.placeholder) : 0);
            case "maximumLength": return String(f ? f.most : 0);
            case "selected": return String(node._select ? node._select.selectedIndex : 0);
            case "chose": return node._chose ? "1" : "0";
            case "displayText": {
                var s = node._select;
                return s && s.selectedIndex >= 0 ? s.options[s.selectedIndex].text : "";
            }
            case "checked": return node._check && node._check.checked ? "1" : "0";
            case "asset": return node._asset || "";
            case "components": return node.getAttribute("data-components") || "";
            case "scale": return (node._scale || [1, 1, 1]).join(",");
            case "position": return (node._position || [0, 0, 0]).join(",");
            case "rotation3": return (node._rotation3 || [0, 0, 0]).join(",");
            case "childCount": return String(node.children.length);
        }
        if (property.indexOf("hasAsset:") === 0) {
            var assets = node._assets || {};
            return assets[property.substring(9)] ? "1" : "0";
        }
        if (property.indexOf("child:") === 0) {
            var child = node.children[Number(property.substring(6))];
            return String(child ? handleOf(child) : 0);
        }
        return "";
    }

    function set(handle, property, value) {
        if (handle === 0) {
            if (property === "frameDone") {
                retiring.forEach(function (root) { root.remove(); });
                retiring = [];
            } else if (property === "written") {
                // A value the presenter has revealed: the designs draw typed values from these.
                var typed = JSON.parse(value);
                written[typed.element] = typed;
                refreshScreens();
            } else if (property === "answer") {
                // The newest answer as data, shaped as the desktop's designs read it: {kind, entries}.
                var parsed = value ? JSON.parse(value) : null;
                answer = null;
                if (parsed) {
                    answer = { kind: parsed.kind, entries: {} };
                    Object.keys(parsed).forEach(function (key) { if (key !== "kind") answer.entries[key] = parsed[key]; });
                }
                refreshScreens();
            } else if (property === "workingsCleared") {
                written = {};
                answer = null;
                refreshScreens();
            } else if (property === "orientation" && app) {
                app.classList.toggle("landscape", value === "landscape");
            }
            return true;
        }
        var node = nodeOf(handle);
        if (!node) return false;
        var f = node._field;
        switch (property) {
            case "text":
                if (f) f.setCode(value);
                else setLabelText(node, value);
                break;
            case "shown": setShown(node, value === "1"); break;
            case "color":
                node._color = parseColor(value);
                node.style.color = cssColor(node._color);
                break;
            case "tint":
                node._tint = parseColor(value);
                if (f) f.input.style.backgroundColor = cssColor(node._tint);
                else node.style.opacity = String(node._tint[3]);
                break;
            case "rotation":
                node._rotation = Number(value);
                node.style.display = "inline-block";
                node.style.transform = "rotate(" + -Number(value) + "deg)";
                break;
            case "editable":
                if (f) f.input.readOnly = value !== "1";
                if (f) f.input.tabIndex = value === "1" ? 0 : -1;
                break;
            case "on": if (f) f.input.disabled = value !== "1"; break;
            case "needsValue": node.classList.toggle("flagged", value === "1"); break;
            case "focus":
                if (f && !state.scripted) {
                    f.input.focus();
                    f.input.select();
                }
                break;
            case "userType":
                if (f) f.userType(value);
                break;
            case "selected":
                if (node._select) {
                    node._select.selectedIndex = Number(value);
                    node._selectChanged();
                }
                break;
            case "userChoose": {
                var s = node._select;
                var index = Number(value);
                node._chose = !!s && index >= 0 && index < s.options.length;
                if (node._chose) {
                    s.selectedIndex = index;
                    s.dispatchEvent(new Event("change"));
                }
                break;
            }
            case "userSet":
                if (node._check && node._check.checked !== (value === "1")) {
                    node._check.checked = value === "1";
                    node._check.dispatchEvent(new Event("change"));
                }
                break;
            case "asset": {
                node._asset = value;
                var screen = screenOf(node);
                var url = value && screen && screen._assets ? screen._assets[value] : "";
                if (node._img) {
                    if (url) node._img.src = url;
                    else node._img.removeAttribute("src");
                    node._img.hidden = !url;
                }
                break;
            }
            case "retire":
                // The page keeps showing a screen left until the next one's first frame.
                node.classList.add("retiring");
                retiring.push(node);
                break;
            case "opened":
                if (!state.scripted) afterPaint(function () { focusFirstField(node); });
                break;
            case "scale": node._scale = value.split(",").map(Number); break;
            case "position": node._position = value.split(",").map(Number); break;
            case "rotation3": node._rotation3 = value.split(",").map(Number); break;
            case "parent": {
                var parent = nodeOf(Number(value));
                if (parent) parent.appendChild(node);
                break;
            }
        }
        refresh(node);
        if ((property === "text" && value.trim() !== "") || (property === "shown" && value === "1")) follow(node);
        return true;
    }

    // A screen opens like a form, the focus in its first field: once the browser has drawn the
    // screen, so that the tap shows it without waiting for what focusing costs. A screen left
    // meanwhile, or one whose focus a person has already moved, keeps what it has.
    function focusFirstField(root) {
        if (!ownShown(root) || !root.isConnected || root.contains(document.activeElement)) return;
        var first = null;
        walk(root, true, function (n) {
            if (kindOf(n) !== "EntryField" || n._field.input.disabled) return false;
            first = n;
            return true;
        });
        if (first) first._field.input.focus();
    }
    // A layer closed with the focus in it gives the focus back to the control it came from
    // (the button that opened it), or, where that is gone, to the current screen's first field:
    // never to the page's body.
    function focusBack(before) {
        if (before && before !== document.body && before.isConnected && !before.closest("[inert], [hidden], .retiring")) {
            before.focus({ preventScroll: true });
            if (document.activeElement === before) return;
        }
        var screens = app ? app.querySelectorAll(".screen:not(.retiring)") : [];
        if (screens.length) focusFirstField(screens[screens.length - 1]);
    }
    // Runs after the next frame is painted: a message posted from its animation callback.
    function afterPaint(run) {
        requestAnimationFrame(function () {
            var channel = new MessageChannel();
            channel.port1.onmessage = run;
            channel.port2.postMessage(0);
        });
    }

    // The page follows what the steps show, as the desktop's does: the latest ends in view, in
    // each part of the page that scrolls on its own (a screen's work and its side lists).
    var followed = [];
    function scrollerOf(node) {
        for (var at = node.parentElement; at && at !== app; at = at.parentElement) {
            var overflow = getComputedStyle(at).overflowY;
            if (overflow === "auto" || overflow === "scroll") return at;
        }
        return app;
    }
    function follow(node) {
        if (state.scripted || !node.closest(".screen")) return;
        followed.push(node);
        if (followed.length === 1) requestAnimationFrame(function () {
            var latest = new Map();
            followed.forEach(function (shownNode) {
                if (shownNode.isConnected && visible(shownNode)) latest.set(scrollerOf(shownNode), shownNode);
            });
            followed = [];
            latest.forEach(function (shownNode) { shownNode.scrollIntoView({ block: "nearest", inline: "nearest" }); });
        });
    }

    // The first node in document order, the root included, of that name and kind; with
    // activeOnly, one shown up to the root. A name is looked up by the browser's own index
    // rather than by reading every node's attributes.
    function find(root, name, kindCode, activeOnly) {
        refreshStale();
        var top = nodeOf(root);
        if (name !== "" && top) {
            var shownUpToTop = function (node) {
                for (var at = node; at && at !== top; at = at.parentElement) if (!ownShown(at)) return false;
                return ownShown(top);
            };
            var fitting = function (node) { return fits(node, kindCode) && (!activeOnly || shownUpToTop(node)); };
            if (top.getAttribute && top.getAttribute("data-name") === name && fitting(top)) return handleOf(top);
            var named = top.querySelectorAll('[data-name="' + name.replace(/["\\]/g, "\\$&") + '"]');
            for (var i = 0; i < named.length; ++i) if (fitting(named[i])) return handleOf(named[i]);
            return 0;
        }
        var found = null;
        walk(top, activeOnly, function (node) {
            if (name !== "" && node.getAttribute("data-name") !== name) return false;
            if (!fits(node, kindCode)) return false;
            found = node;
            return true;
        });
        return handleOf(found);
    }

    // The driver's questions: "screens" (their names, sorted, by commas), "labels" (the shown
    // named labels under root) and "texts" (everything a person reads), each a record of the
    // element's name and its text, U+001F between them and U+001E after each.
    function query(question, root) {
        refreshStale();
        if (question === "screens") return Object.keys(designs).sort().join(",");
        var records = [];
        if (question === "labels") {
            walk(nodeOf(root), true, function (node) {
                var name = node.getAttribute("data-name");
                // A face drawn over an element's text is that element's line again.
                if (name && isText(node) && !node._drawsElement) records.push(name + "\x1f" + writtenText(node));
                return false;
            });
        } else if (question === "texts") {
            // The design's words included: screens, then overlays. A design's marks that follow
            // its layout are brought up to date first.
            Array.prototype.forEach.call(app.children, function (screen) { if (screen._measure) screen._measure(); });
            walk(app, true, function (node) {
                var text = null;
                if (kindOf(node) === "EntryField") text = node._field.input.value;
                else if (node.classList.contains("t")) text = node._text !== undefined ? node._text : node.textContent;
                if (text === null || text === "" || !visible(node) || node._drawsElement) return false;
                if (node.style.opacity === "0") return false;
                records.push((node.getAttribute("data-name") || "") + "\x1f" + text);
                return false;
            });
        } else if (question === "spoken") {
            // The words the current screen's live region last said of its answer.
            var screens = app ? Array.prototype.filter.call(app.children, function (s) {
                return s.classList.contains("screen") && ownShown(s);
            }) : [];
            var told = screens.length ? screens[screens.length - 1].querySelector(".spoken") : null;
            return told ? told.textContent : "";
        }
        return records.map(function (r) { return r + "\x1e"; }).join("");
    }

    function build(name) {
        var root = designs[name]();
        root.classList.add("screen");
        root.setAttribute("data-screen", name);
        return root;
    }

    // A fresh instance of each design, built while the page has nothing else to do and kept in
    // the page, laid out, so that a tap only flips it into place and the browser has no new
    // screen to lay out in the tap. While it waits it is not seen, not tapped, not in the
    // accessibility tree (inert), not a screen and nameless: its names wait in another
    // attribute, so that neither the core nor anyone's selector finds it. One design a turn;
    // each taken one is built again. Scripts build every screen on their own clock, as they
    // always did.
    var ahead = {};
    var buildingAhead = false;
    function idle(run) { return window.requestIdleCallback ? window.requestIdleCallback(run) : setTimeout(run, 50); }
    // Names and ids wait aside while a screen is ahead: another instance of its design may be
    // the current screen.
    var asideAttributes = [["data-name", "data-ahead-name"], ["id", "data-ahead-id"]];
    function moveAttributes(root, from, to) {
        root.querySelectorAll("[" + from + "]").forEach(function (node) {
            node.setAttribute(to, node.getAttribute(from));
            node.removeAttribute(from);
        });
    }
    function keepAhead(root) {
        root.classList.remove("screen");
        root.classList.add("ahead");
        root.inert = true;
        root.setAttribute("aria-hidden", "true");
        asideAttributes.forEach(function (names) { moveAttributes(root, names[0], names[1]); });
        app.insertBefore(root, app.firstChild);
    }
    function putInPlace(root) {
        asideAttributes.forEach(function (names) { moveAttributes(root, names[1], names[0]); });
        root.removeAttribute("aria-hidden");
        root.inert = false;
        root.classList.remove("ahead");
        root.classList.add("screen");
    }
    function buildAhead() {
        if (buildingAhead || state.scripted) return;
        buildingAhead = true;
        idle(function () {
            buildingAhead = false;
            if (state.scripted || !app) return;
            var missing = Object.keys(designs).filter(function (name) { return !ahead[name]; });
            if (!missing.length) return;
            ahead[missing[0]] = build(missing[0]);
            keepAhead(ahead[missing[0]]);
            buildAhead();
        });
    }

    function load(name) {
        if (!designs[name]) return 0;
        var root = ahead[name];
        delete ahead[name];
        if (root && root.isConnected) putInPlace(root);
        else app.appendChild(root = build(name));
        // Overlays stay over the screens.
        app.querySelectorAll(".overlay").forEach(function (o) { app.appendChild(o); });
        if (root._refresh) root._refresh();
        buildAhead();
        return handleOf(root);
    }

    // A scene node's copy: its subtree with the state the code wrote (text, shown flag, colour,
    // tint, scale, …), under the screen's root until it is given a parent. The copy's nodes get
    // handles of their own; what a design attached to the original (its bindings, its
    // renderers) stays with the original.
    function copyState(from, to) {
        Object.keys(from).forEach(function (key) {
            if (key.charAt(0) !== "_" || key === "_handle") return;
            var value = from[key];
            if (Array.isArray(value) && value.every(function (v) { return typeof v !== "object" && typeof v !== "function"; }))
                to[key] = value.slice();
            else if (value === null || ["string", "number", "boolean"].indexOf(typeof value) >= 0)
                to[key] = value;
        });
        for (var a = from.firstElementChild, b = to.firstElementChild; a && b; a = a.nextElementSibling, b = b.nextElementSibling)
            copyState(a, b);
    }
    function copy(handle) {
        refreshStale();
        var node = nodeOf(handle);
        if (!node) return 0;
        var made = node.cloneNode(true);
        copyState(node, made);
        var home = screenOf(node) || app;
        if (home === node) return 0;
        home.appendChild(made);
        return handleOf(made);
    }

    function overlay(kind, unitId) {
        var make = overlays[kind];
        if (!make) return 0;
        var node = make(unitId);
        node.classList.add("overlay");
        app.appendChild(node);
        if (node._fit) node._fit();
        var handle = handleOf(node);
        // Where the focus was when the layer came: it goes back there when the layer goes.
        node._focusBefore = document.activeElement;
        node._close = function () { Module._paCloseOverlay(handle); };
        // The focus goes to its controls once it is drawn, as a screen's goes to its first field.
        if (!state.scripted && node._takeFocus) afterPaint(function () { if (node.isConnected) node._takeFocus(); });
        return handle;
    }

    return {
        designs: designs,
        overlays: overlays,
        state: state,
        attach: function (container) { app = container; },
        clear: function () {
            if (app) app.textContent = "";
            ahead = {};
            stale.clear();
            retiring = [];
            written = {};
            answer = null;
            nodes.clear();
        },
        load: load,
        // Runs the bindings of the screens written since they last ran.
        settle: refreshStale,
        remove: function (handle) {
            var node = nodeOf(handle);
            if (node) {
                var hadFocus = node.contains(document.activeElement);
                node.remove();
                if (hadFocus) focusBack(node._focusBefore);
            }
            nodes.delete(handle);
        },
        find: find,
        get: get,
        set: set,
        query: query,
        copy: copy,
        overlay: overlay,
        // The typed value last revealed for an element ({kind, text, number, exact, parts}), or null.
        valueOf: function (element) { return written[element] || null; },
        // The newest answer of the screen's working ({kind, entries: {name: [value, …]}}), or null.
        answer: function () { return answer; },
        // A named part of it ("relation", "radicand", …), or null.
        partOf: function (element, name) {
            var value = written[element];
            var parts = value && value.parts ? value.parts.filter(function (p) { return p.name === name; }) : [];
            return parts.length ? parts[0] : null;
        },
        topOverlay: function () {
            var all = app ? app.querySelectorAll(".overlay.holds-keys") : [];
            return all.length ? all[all.length - 1] : null;
        },
        quit: function (code) { state.quit(code); },
        wantFrame: function (at) { state.wantFrame(at); },
        log: function (line, error) { state.log(line, error); },
        handleOf: handleOf,
        kindOf: kindOf,
        // Brings a node into view as the page follows the steps (not while a script runs).
        follow: follow,
    };
})();

// ---- Building blocks of the designs ----

var Ui = (function () {
    // An element with attributes (name → objectName) and children (nodes or texts).
    function el(tag, attrs, children) {
        var node = document.createElement(tag);
        attrs = attrs || {};
        Object.keys(attrs).forEach(function (key) {
            var value = attrs[key];
            if (value === undefined || value === null || value === false) return;
            if (key === "name") node.setAttribute("data-name", value);
            else if (key === "kind") node.setAttribute("data-kind", value);
            else if (key === "cls") node.className = value;
            else if (key === "hidden") node.hidden = true;
            else if (key === "text") node.textContent = value;
            else if (key === "on") Object.keys(value).forEach(function (ev) { node.addEventListener(ev, value[ev]); });
            else node.setAttribute(key, value === true ? "" : value);
        });
        (children || []).forEach(function (child) {
            if (child === null || child === undefined) return;
            node.appendChild(typeof child === "string" ? document.createTextNode(child) : child);
        });
        return node;
    }

    // A word or sign of the design: a text item no code writes.
    function sign(text, cls) { return el("span", { cls: "t sign" + (cls ? " " + cls : ""), "aria-hidden": "true", text: text }); }

    // A text the code writes (a MathText): kind Label. As on the desktop, a reader hears its
    // `description` before its words: `maths` reads the line as maths; a design's own `words`
    // (a function of the text, or undefined for the default) take their place.
    function mathText(name, opts) {
        opts = opts || {};
        var node = el("span", { cls: "t math" + (opts.cls ? " " + opts.cls : ""), name: name, kind: "Label", hidden: opts.hidden });
        node._text = "";
        if (opts.description !== undefined || opts.maths || opts.words) {
            node.setAttribute("data-heard", opts.maths ? "maths" : "");
            if (opts.description) node.setAttribute("data-description", opts.description);
            if (opts.words) node._words = opts.words;
        }
        return node;
    }

    // What a reader hears of a written element, as the desktop's MathText names it, or ""
    // while nothing is written. The attributes carry it into a copy of the element; `_drawn`
    // is the text as the design draws it where its words read that rather than the code's.
    function heardOf(node) {
        var text = node._text !== undefined ? node._text : node.textContent;
        if (!text) return "";
        var said = node._words ? node._words(text) : undefined;
        if (said === undefined) {
            var shown = node._drawn ? node._drawn(text) : text;
            said = node.getAttribute("data-heard") === "maths" ? PasoSpoken.spoken(shown) : shown;
        }
        var description = node.getAttribute("data-description") || "";
        return description ? description + " " + said : said;
    }
    function nameHeard(node) { speaks(node, heardOf(node)); }

    // A root sign or a fraction bar: a Picture with no asset, drawn by the page.
    function radicalSign(name, opts) {
        opts = opts || {};
        return el("span", { cls: "radical" + (opts.cls ? " " + opts.cls : ""), name: name, kind: "Picture", hidden: opts.hidden !== false, "aria-hidden": "true" });
    }
    function fractionBar(name, opts) {
        opts = opts || {};
        return el("span", { cls: "bar" + (opts.cls ? " " + opts.cls : ""), name: name, kind: "Picture", hidden: !!opts.hidden, "aria-hidden": "true" });
    }
    function picture(name, description) {
        var node = el("span", { cls: "picture", name: name, kind: "Picture" });
        var img = el("img", { alt: description || "", hidden: true });
        node.appendChild(img);
        node._img = img;
        return node;
    }

    // An entry field for one number (the NumberField): the code's text, the shown decimal mark,
    // the edit and accept operations, a placeholder label the code may write.
    function numberField(name, opts) {
        var input = el("input", {
            type: "text", inputmode: "decimal", autocomplete: "off", spellcheck: "false",
            maxlength: "64", "aria-label": opts.description || opts.placeholder || name,
        });
        if (opts.id) input.id = opts.id;
        // The placeholder label the code may write, show and hide; its text is drawn only while
        // the field is empty.
        var placeholderText = el("span", { cls: "t", text: opts.placeholder || "" });
        var placeholder = el("span", { cls: "placeholder", kind: "Label", "aria-hidden": "true" }, [placeholderText]);
        placeholder._text = opts.placeholder || "";
        placeholder._render = function (text) { placeholderText.textContent = text; };
        var node = el("span", { cls: "field", name: name, kind: "EntryField" }, [input, placeholder]);
        var shownDecimal = PasoApp.decimalSeparator();
        var readDecimal = opts.readsDeviceFormat ? shownDecimal : ".";
        var swapped = function (v, from, to) { return from === to ? v : v.split(from).join(to); };
        var f = {
            input: input,
            placeholder: placeholder,
            most: 64,
            code: "",
            setCode: function (text) {
                var kept = Array.from(String(text)).join("").substring(0, 64);
                f.code = kept;
                input.value = swapped(kept, readDecimal, shownDecimal);
                f.placeholderShown();
            },
            placeholderShown: function () { placeholderText.hidden = input.value.length > 0; },
            userType: function (text) {
                if (input.disabled || input.readOnly) return;
                f.setCode(text);
                if (opts.editOperation) PasoApp.call(opts.editOperation);
            },
        };
        node._field = f;
        input.addEventListener("input", function () {
            f.code = swapped(input.value, shownDecimal, readDecimal);
            f.placeholderShown();
            if (opts.editOperation) PasoApp.call(opts.editOperation);
        });
        input.addEventListener("keydown", function (event) {
            // No pupil types a group separator: both keys type the decimal mark.
            if ((event.key === "," || event.key === ".") && !event.ctrlKey && !event.metaKey) {
                event.preventDefault();
                if (input.readOnly) return;
                var start = input.selectionStart, end = input.selectionEnd;
                input.setRangeText(shownDecimal, start, end, "end");
                input.dispatchEvent(new Event("input"));
            } else if (event.key === "Enter") {
                event.preventDefault();
                if (opts.acceptOperation) PasoApp.call(opts.acceptOperation);
                // The operation may have moved the focus on itself: then this field selects nothing.
                var screen = node.closest(".screen");
                // The shown field of that name: a design may have one in each of its panels.
                var next = null;
                // The next field may depend on the screen's state (a design passes a function then).
                var nextName = typeof opts.nextField === "function" ? opts.nextField() : opts.nextField;
                if (nextName && screen) {
                    next = Array.from(screen.querySelectorAll('[data-name="' + nextName + '"] input')).filter(function (i) {
                        return i.offsetParent !== null;
                    })[0] || null;
                }
                if (next) next.focus();
                else if (document.activeElement === input) input.select();
            }
        });
        // Entering the field by Tab selects its text, so typing replaces it.
        input.addEventListener("focus", function () { if (!f.pointer) input.select(); f.pointer = false; });
        input.addEventListener("pointerdown", function () { f.pointer = true; });
        return node;
    }

    // A list of choices (the ChoiceBox): a real <select>, with the chosen entry's text and the
    // arrow drawn over it, as the desktop draws them.
    function choiceBox(name, entries, opts) {
        var select = el("select", { "aria-label": opts.description || name },
                        entries.map(function (text) { return el("option", { text: text }); }));
        var arrow = el("span", { cls: "t arrow", "aria-hidden": "true", text: "\u25BE" });
        var shown = el("span", { cls: "t chosen", "aria-hidden": "true", text: entries[0] || "" });
        var node = el("span", { cls: "choice", name: name, kind: "ChoiceList" }, [select, arrow, shown]);
        node._select = select;
        node._selectChanged = function () { shown.textContent = select.selectedIndex >= 0 ? select.options[select.selectedIndex].text : ""; };
        select.addEventListener("change", function () {
            node._selectChanged();
            if (opts.changeOperation) PasoApp.call(opts.changeOperation);
        });
        return node;
    }

    // A push button calling an operation of the screen's components (or loading a screen).
    function button(text, opts) {
        var node = el("button", { type: "button", cls: "button" + (opts.secondary ? " secondary" : ""), name: opts.name,
                                  "aria-label": opts.description || null });
        var caption = el("span", { cls: "t", text: text });
        node.appendChild(caption);
        node._caption = caption;
        node.addEventListener("click", function () {
            if (PasoDom.topOverlay()) return;
            if (opts.operation) PasoApp.call(opts.operation);
            else if (opts.screen) PasoApp.load(opts.screen);
        });
        return node;
    }

    // The bar at the top: the way home and the screen's title.
    function headerBar(title, opts) {
        var home = el("button", { type: "button", cls: "home", "aria-label": qsTranslate("HomeButton", "Home") });
        home.innerHTML = '<svg width="24" height="22" viewBox="0 0 24 22" aria-hidden="true"><path d="M1 11 L12 1 L23 11 M4 9 L4 21 L20 21 L20 9 M10 21 L10 14 L14 14 L14 21" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/></svg>';
        home.addEventListener("click", function () {
            if (PasoDom.topOverlay()) return;
            if (opts.homeScreen) PasoApp.load(opts.homeScreen);
            else if (opts.homeOperation) PasoApp.call(opts.homeOperation);
        });
        return el("header", { cls: "header", style: "--accent:" + opts.accent }, [home, el("h1", { cls: "t", text: title })]);
    }

    // The root of a screen design: its components and its pictures.
    function screenDesign(components, assets, children) {
        var root = el("main", { "data-components": components.join(",") }, children);
        root._assets = assets || {};
        return root;
    }

    // A label whose own flag follows its text, as a QML binding does until the code sets it.
    function shownWhileWritten(node) {
        node.hidden = true;
        node._onText = function (text) { if (!node._bindingBroken) node.hidden = text === ""; };
        return node;
    }

    // What a screen reader is told of the answer, in the spoken maths the desktop speaks
    // (spoken_maths.js): a live region no one sees, which says its words once they change.
    function announcer() {
        var node = el("p", { cls: "spoken", "aria-live": "polite", "aria-atomic": "true" });
        node._say = function (words) { if (node.textContent !== words) node.textContent = words; };
        return node;
    }
    // A value drawn for the eye, named for the ear by its words ("" leaves it as it reads).
    function speaks(node, words) {
        if (node.getAttribute("aria-label") === (words || null)) return;
        if (words) {
            node.setAttribute("role", "math");
            node.setAttribute("aria-label", words);
        } else {
            node.removeAttribute("role");
            node.removeAttribute("aria-label");
        }
    }

    return {
        el: el, sign: sign, mathText: mathText, radicalSign: radicalSign, fractionBar: fractionBar,
        picture: picture, numberField: numberField, button: button, choiceBox: choiceBox, headerBar: headerBar,
        screenDesign: screenDesign, shownWhileWritten: shownWhileWritten, announcer: announcer, speaks: speaks,
        nameHeard: nameHeard,
    };
})();
