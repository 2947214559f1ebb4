// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "web/script_front_end.h"

#include <cstdlib>

#include "platform/web/bridge.h"
#include "platform/web/session.h"

namespace app_main {

using platform::web::Session;
using platform::web::taken;

namespace {

// The page's records, each a name and a text with U+001F between them and U+001E after.
void records(const std::string& answer, TextSink& sink) {
    // The sink receives views into `answer`, which hold only until this function returns; a sink
    // that keeps them longer has to copy.
    const std::string_view all(answer);
    // Each record needs its closing U+001E: text after the last one is dropped, and an empty
    // answer gives no records.
    for (std::size_t at = 0, end; (end = all.find('\x1e', at)) != std::string_view::npos; at = end + 1) {
        const std::string_view record = all.substr(at, end - at);
        const auto split = record.find('\x1f');
        // Splits at the first U+001F, so a later one stays in the text. A record without any is
        // skipped.
        if (split != std::string_view::npos) sink.text(record.substr(0, split), record.substr(split + 1));
    }
}

// A script element that holds nothing but a node's handle. Each getter asks the page again, so a
// value read after type(), choose() or turn() is the page's current one, and destroying the
// element leaves the node alone.
class WebScriptElement : public ScriptElement {
public:
    explicit WebScriptElement(int handle) : handle_(handle) {}

    std::string kind() const override { return get("kind"); }
    bool isText() const override { return get("isText") == "1"; }
    bool isShown() const override { return get("visible") == "1"; }
    // A field gives what it shows (the device's decimal mark), as on the desktop.
    std::string text() const override { return get("shownText"); }
    std::string shownChoice() const override { return get("displayText"); }
    bool isChecked() const override { return get("checked") == "1"; }
    std::string assetName() const override { return get("asset"); }
    // Gives 0 when the page's answer is empty or not a number.
    int maximumLength() const override { return std::atoi(get("maximumLength").c_str()); }
    void type(const std::string& text) override { paDomSet(handle_, "userType", text.c_str()); }
    // The page takes the choice without a direct result, so "chose" is read back afterwards to
    // learn whether it was accepted.
    bool choose(int index) override {
        paDomSet(handle_, "userChoose", std::to_string(index).c_str());
        return get("chose") == "1";
    }
    void turn(bool on) override { paDomSet(handle_, "userSet", on ? "1" : "0"); }

private:
    std::string get(const char* property) const { return taken(paDomGet(handle_, property)); }
    int handle_;
};

}  // namespace

// 0 stands for no screen, but the page's search reads 0 as the whole page, so a caller that wants
// only the screen must test for it.
int WebScriptFrontEnd::screenRoot() const {
    const auto* screen = session_.screen();
    return screen ? screen->rootHandle() : 0;
}

std::string WebScriptFrontEnd::screenNames() { return taken(paDomQuery("screens", 0)); }

std::unique_ptr<ScriptElement> WebScriptFrontEnd::find(const std::string& name, bool activeOnly, bool overOverlays) {
    // Handle 0 is the whole page: the screens and the services' overlays.
    const int root = overOverlays ? 0 : screenRoot();
    // Without this test, a search meant for the screen would run over the whole page when no
    // screen is loaded, and could find an overlay's node.
    if (!overOverlays && !root) return nullptr;
    // With activeOnly a hidden node counts as not found, and the result is null.
    const int found = paDomFind(root, name.c_str(), -1, activeOnly ? 1 : 0);
    if (!found) return nullptr;
    return std::make_unique<WebScriptElement>(found);
}

void WebScriptFrontEnd::screenLabels(TextSink& sink) { records(taken(paDomQuery("labels", screenRoot())), sink); }

void WebScriptFrontEnd::readableTexts(TextSink& sink) { records(taken(paDomQuery("texts", 0)), sink); }

// What the current screen's live region last said.
std::string WebScriptFrontEnd::spokenAnswer() { return taken(paDomQuery("spoken", 0)); }

// Leaves the sink untouched and returns the reason as text.
std::string WebScriptFrontEnd::accessibleNames(TextSink&) {
    return "the web app's accessible names are the browser's: read its accessibility tree";
}

std::string WebScriptFrontEnd::takePicture(const std::string&) { return "the web app takes no pictures of itself"; }

}  // namespace app_main
