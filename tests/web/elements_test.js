// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The page's side of the element contract for copied scene nodes, in headless Chromium: the
// calls platform/web/elements.cpp makes through the bridge (copy, get, set, find, remove) on
// a small design of the test's own.
//
//   node elements_test.js PAGE_DIR
//
// A copy is a scene node of its own: it carries the state the code wrote on the original (the
// label's text, shown flag, colour, scale, position, and the same of its children), lives
// under the screen's root until it is given a parent, is shown there even when the original
// sits in a hidden holder, and writing one never changes the other.
"use strict";

const path = require("path");
const drive = require("./drive.js");

// Runs in the page: builds the fixture, works each case through PasoDom, returns the failures.
function cases() {
    const el = Ui.el;
    PasoDom.designs.CopyFixture = function () {
        const template = Ui.mathText("Template");
        const entry = el("div", { name: "Entry" }, [Ui.mathText("EntryLabel"), el("div", { name: "Inner" }, [Ui.mathText("InnerLabel")])]);
        return Ui.screenDesign([], {}, [
            el("div", { name: "Holder", hidden: true }, [template]),
            entry,
            el("div", { name: "Target" }),
        ]);
    };
    const Label = 0;
    const failures = [];
    const expect = (what, actual, wanted) => {
        if (actual !== wanted) failures.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
    };
    const root = PasoDom.load("CopyFixture");
    const find = (name) => PasoDom.find(root, name, -1, false);
    const children = (handle) => {
        const out = [];
        for (let i = 0; i < Number(PasoDom.get(handle, "childCount")); ++i) out.push(Number(PasoDom.get(handle, `child:${i}`)));
        return out;
    };
    // The label a scene node carries, as WebSceneNode::label() finds it: the first Label from the node.
    const labelOf = (handle) => PasoDom.find(handle, "", Label, false);

    const template = find("Template");
    PasoDom.set(template, "text", "12");
    PasoDom.set(template, "color", "0.5,0.25,0,1");
    PasoDom.set(template, "scale", "2,3,1");
    const copy = PasoDom.copy(template);
    PasoDom.set(copy, "position", "0,-24,0");
    expect("a copy is a node of its own", copy !== 0 && copy !== template, true);
    expect("the copy's label is the copy", labelOf(copy), copy);
    expect("the copy keeps the text", PasoDom.get(labelOf(copy), "text"), "12");
    expect("the copy keeps the colour", PasoDom.get(copy, "color"), "0.5,0.25,0,1");
    expect("the copy keeps the scale", PasoDom.get(copy, "scale"), "2,3,1");
    expect("the copy takes its position", PasoDom.get(copy, "position"), "0,-24,0");
    expect("the original keeps its position", PasoDom.get(template, "position"), "0,0,0");
    expect("a copy starts under the screen's root", children(root).includes(copy), true);
    expect("the holder keeps only the original", children(find("Holder")).join(), String(template));
    expect("a copy of a hidden holder's node is shown", PasoDom.get(copy, "visible"), "1");
    expect("the original stays hidden with its holder", PasoDom.get(template, "visible"), "0");

    // Each writes its own text; the copy's text is the template's at the moment it was made.
    PasoDom.set(template, "text", "13");
    expect("writing the original leaves the copy", PasoDom.get(copy, "text"), "12");
    PasoDom.set(copy, "text", "14");
    expect("writing the copy leaves the original", PasoDom.get(template, "text"), "13");

    // Given a parent, a copy moves under it; a second copy goes after the first.
    const target = find("Target");
    PasoDom.set(copy, "parent", String(target));
    const second = PasoDom.copy(template);
    PasoDom.set(second, "parent", String(target));
    expect("the parent holds the copies in order", children(target).join(), `${copy},${second}`);
    expect("the root no longer holds a parented copy", children(root).includes(copy), false);
    expect("the second copy has the template's text of its moment", PasoDom.get(second, "text"), "13");

    // A copy of a node with children carries theirs, with their state, as nodes of their own.
    const entry = find("Entry");
    PasoDom.set(find("EntryLabel"), "text", "a");
    PasoDom.set(find("InnerLabel"), "text", "b");
    PasoDom.set(find("InnerLabel"), "scale", "4,4,4");
    PasoDom.set(find("Inner"), "shown", "0");
    const entryCopy = PasoDom.copy(entry);
    const [copyLabel, copyInner] = children(entryCopy);
    const copyInnerLabel = children(copyInner)[0];
    expect("the copy's label is its own", labelOf(entryCopy), copyLabel);
    expect("the copy's label keeps the text", PasoDom.get(copyLabel, "text"), "a");
    expect("a child's label keeps the text", PasoDom.get(copyInnerLabel, "text"), "b");
    expect("a child's label keeps the scale", PasoDom.get(copyInnerLabel, "scale"), "4,4,4");
    expect("a hidden child stays hidden", PasoDom.get(copyInner, "shown"), "0");
    expect("the children are new nodes", [copyLabel, copyInner, copyInnerLabel].some((h) => [find("EntryLabel"), find("Inner"), find("InnerLabel")].includes(h)), false);
    PasoDom.set(copyInnerLabel, "text", "c");
    expect("writing a copied child leaves the original's", PasoDom.get(find("InnerLabel"), "text"), "b");

    // Removed, a copy is gone with its children; the original stays.
    PasoDom.remove(entryCopy);
    expect("a removed copy is gone", PasoDom.get(entryCopy, "text"), null);
    expect("its children are gone", PasoDom.get(copyInnerLabel, "text"), null);
    expect("the original stays", PasoDom.get(find("InnerLabel"), "text"), "b");
    return failures;
}

drive.runCheck({
    async copies(browser, server, problems, errors) {
        const page = await browser.newPage();
        page.on("pageerror", (error) => errors.push(String(error)));
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html?scenarios`);
        await page.waitForFunction("window.pasoReady === true", { timeout: 60000 });
        problems.push(...await page.evaluate(cases));
    },
}, "copies", path.resolve(process.argv[2]));
