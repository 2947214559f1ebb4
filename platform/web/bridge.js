// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The C++ side's calls into the page (platform/web/bridge.h), passed on to web/dom.js.
mergeInto(LibraryManager.library, {
    $paText: function (text) {
        if (text === null || text === undefined) return 0;
        var size = lengthBytesUTF8(text) + 1;
        var at = _malloc(size);
        stringToUTF8(text, at, size);
        return at;
    },
    paDomLoad: function (screen) { return PasoDom.load(UTF8ToString(screen)); },
    paDomRemove: function (handle) { PasoDom.remove(handle); },
    paDomFind: function (root, name, kind, activeOnly) {
        return PasoDom.find(root, UTF8ToString(name), kind, activeOnly !== 0);
    },
    paDomGet__deps: ['$paText', 'malloc'],
    paDomGet: function (handle, property) { return paText(PasoDom.get(handle, UTF8ToString(property))); },
    paDomSet: function (handle, property, value) {
        return PasoDom.set(handle, UTF8ToString(property), UTF8ToString(value)) ? 1 : 0;
    },
    paDomQuery__deps: ['$paText', 'malloc'],
    paDomQuery: function (question, root) { return paText(PasoDom.query(UTF8ToString(question), root)); },
    paDomCopy: function (handle) { return PasoDom.copy(handle); },
    paDomOverlay: function (kind, unitId) { return PasoDom.overlay(UTF8ToString(kind), UTF8ToString(unitId)); },
    paTranslate__deps: ['$paText', 'malloc'],
    paTranslate: function (context, source) {
        return paText(PasoTexts.translate(UTF8ToString(context), UTF8ToString(source)));
    },
    paAppQuit: function (code) { PasoDom.quit(code); },
    paWantFrame: function (at) { PasoDom.wantFrame(at); },
    paLog: function (line, error) { PasoDom.log(UTF8ToString(line), error !== 0); },
});
