// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "src/script_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/memory/memory_platform.h"

namespace {

using app_main::ScriptElement;
using app_main::TextSink;

// An element of the stand-in tree: what it shows, and what the driver did to it.
struct Element {
    // An empty name marks text that the design carries without a name. Two elements may share a
    // name, and then the first in the list wins a search, so the order of the list matters.
    std::string name{};
    std::string kind{};
    bool text = false;
    bool shown = true;
    bool overlay = false;
    std::string written{};
    std::string choice{};
    bool checked = false;
    std::string asset{};
    // Counted in UTF-16 units, so one emoji uses two of them.
    int maximumLength = 0;
    int entries = 0;
    // Records the driver's calls in order and leaves the contents in written alone, so printing a
    // field after typing into it still shows the old text.
    std::vector<std::string> typed{};
    std::vector<int> chosen{};
};

// A short-lived handle on one element of the front end's list. It holds a reference, so what the
// driver does through it stays visible to the test after the handle is gone. The list must not
// grow or shrink while a handle is alive, or the reference would dangle.
class StandInElement : public ScriptElement {
public:
    explicit StandInElement(Element& e) : e_(e) {}
    std::string kind() const override { return e_.kind; }
    bool isText() const override { return e_.text; }
    bool isShown() const override { return e_.shown; }
    std::string text() const override { return e_.written; }
    std::string shownChoice() const override { return e_.choice; }
    bool isChecked() const override { return e_.checked; }
    std::string assetName() const override { return e_.asset; }
    int maximumLength() const override { return e_.maximumLength; }
    void type(const std::string& text) override { e_.typed.push_back(text); }
    // The index is recorded before it is judged, so a refused choice shows up in chosen too. With
    // 2 entries, 0 and 1 return true and 2 returns false, which the driver reports as a missing
    // entry.
    bool choose(int index) override {
        e_.chosen.push_back(index);
        return index < e_.entries;
    }
    // Writes the same flag that isChecked reads, so a later print in the same script sees the new
    // state.
    void turn(bool on) override { e_.checked = on; }

private:
    Element& e_;
};

// A front end whose tree is a list in tree order, the screen's elements before the overlays'.
class StandInFrontEnd : public app_main::ScriptFrontEnd {
public:
    explicit StandInFrontEnd(platform::Engine& engine) : engine_(engine) {}

    platform::Engine& engine() override { return engine_; }
    std::string screenNames() override { return "First,Second"; }
    void loadScreen(const std::string& name) override { loaded.push_back(name); }
    void callOperation(const std::string&) override {}
    // The back key is sampled inside the frame, so a press counts only if it is still down when
    // the frame is stepped. A quitAfterFrames of 0 means the app never quits by itself. With 10,
    // the tenth frame sets finished.
    void stepFrame() override {
        ++frames;
        if (backDown) ++framesWithBackDown;
        if (quitAfterFrames && frames >= quitAfterFrames) finished = true;
    }
    bool hasFinished() const override { return finished; }
    int exitCode() const override { return 0; }
    void setBackKeyDown(bool down) override { backDown = down; }
    void closeShownAd() override {}
    void setAdLoadsFail(bool) override {}
    void closeReviewSheet() override {}
    void setReviewRequestsFail(bool) override {}
    // The exchange leaves the log empty, so each line is handed out once.
    std::vector<std::string> takeLogLines() override { return std::exchange(log, {}); }

    // Returns the first match in list order, or null if there is none. The two flags narrow the
    // search: activeOnly skips hidden elements and overOverlays lets overlay elements in. For
    // "tip", a search for active elements without overlays finds nothing, because the screen's tip
    // is hidden and the shown one belongs to an overlay.
    std::unique_ptr<ScriptElement> find(const std::string& name, bool activeOnly, bool overOverlays) override {
        for (auto& e : elements) {
            if (e.name != name || (e.overlay && !overOverlays) || (activeOnly && !e.shown)) continue;
            return std::make_unique<StandInElement>(e);
        }
        return nullptr;
    }
    // Narrower than readableTexts: overlays and unnamed texts are left out, but a named label with
    // empty text is still given.
    void screenLabels(TextSink& sink) override {
        for (const auto& e : elements)
            if (!e.overlay && e.shown && e.text && !e.name.empty()) sink.text(e.name, e.written);
    }
    // Takes in overlays and unnamed texts, and drops empty ones. An unnamed text reaches the sink
    // with an empty name and is printed under a middle dot.
    void readableTexts(TextSink& sink) override {
        for (const auto& e : elements)
            if (e.shown && e.text && !e.written.empty()) sink.text(e.name, e.written);
    }
    std::string spokenAnswer() override { return spoken; }
    // An empty result means success and any other text is the reason for failure. The reason is
    // returned before the sink gets anything, so a failed listing prints no partial output. The
    // "heard " prefix lets a test tell these names from the plain label texts.
    std::string accessibleNames(TextSink& sink) override {
        if (!namesListed) return "this front end has no accessible names";
        for (const auto& e : elements)
            if (!e.overlay && e.shown && e.text && !e.name.empty()) sink.text(e.name, "heard " + e.written);
        return {};
    }
    // Follows the same convention as accessibleNames: a text that is not empty is the reason no
    // picture was taken.
    std::string takePicture(const std::string&) override { return "this front end takes no pictures"; }

    // The name must be in the list, since the result is dereferenced at once. For a repeated name
    // this gives the first element, which for "tip" is the hidden one.
    Element& element(const std::string& name) {
        return *std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.name == name; });
    }

    std::vector<Element> elements;
    std::vector<std::string> loaded;
    std::vector<std::string> log;
    std::string spoken = "x squared\nequals four";
    bool namesListed = true;
    long long frames = 0;
    long long framesWithBackDown = 0;
    long long quitAfterFrames = 0;
    bool backDown = false;
    bool finished = false;

private:
    platform::Engine& engine_;
};

// Keeps output and complaints apart so that a test can check each alone. With failWrites set,
// print still stores the text but reports failure. Assigning a fresh Output clears both texts and
// the flag.
class Output : public app_main::ScriptOutput {
public:
    bool print(const std::string& text) override {
        out += text;
        return !failWrites;
    }
    void complain(const std::string& text) override { err += text; }
    std::string out;
    std::string err;
    bool failWrites = false;
};

class ScriptDriverTest : public ::testing::Test {
protected:
    // Screen First is loaded before any script runs, because the driver's messages name the
    // current screen. It is added with no components, which makes any call on it fail. In the
    // element list the hidden tip has to stand before the overlay's tip, or the lookup order would
    // go untested.
    ScriptDriverTest() {
        p.screens.add("First", {});
        p.load("First");
        front.elements = {
            {.name = "title", .kind = "Label", .text = true, .written = "two\nlines"},
            {.name = "", .kind = "Label", .text = true, .written = "the design's words"},
            {.name = "field", .kind = "EntryField", .text = false, .written = "12", .maximumLength = 4},
            {.name = "tip", .kind = "Label", .text = true, .shown = false, .written = "not shown"},
            {.name = "list", .kind = "ChoiceList", .choice = "second", .entries = 2},
            {.name = "toggle", .kind = "Switch", .checked = true},
            {.name = "cube", .kind = "Picture", .asset = "cube_net"},
            {.name = "bare", .kind = "Picture"},
            {.name = "panel", .kind = "Panel"},
            {.name = "tip", .kind = "Label", .text = true, .overlay = true, .written = "over the screen"},
            {.name = "banner", .kind = "", .overlay = true},
        };
    }
    // Each call builds a new driver, so line numbers start again at 1, but the front end and the
    // output carry over from run to run. The tests expect 0 for a script that ends normally and 2
    // for one stopped by a failing line.
    int run(const std::string& script) {
        app_main::ScriptDriver driver(front, output);
        return driver.run(script);
    }

    // The declaration order matters, as members are constructed from top to bottom: the platform
    // takes the registry, and the front end takes the platform's engine.
    platform::ComponentRegistry registry;
    platform::memory::MemoryPlatform p{registry};
    StandInFrontEnd front{p.engine};
    Output output;
};

// One print takes many names and gives one line for each. A line break inside a text is written as
// a backslash and an n to keep it so. An unknown name is printed as <missing> and is no error, so
// the run still returns 0.
TEST_F(ScriptDriverTest, PrintShowsEachKindAndLooksOverTheOverlaysOnlyForWhatTheScreenLacks) {
    EXPECT_EQ(run("print title field tip list toggle cube bare panel banner nowhere\n"), 0);
    // The screen's hidden tip wins over the overlay's shown one: the screen is asked first.
    EXPECT_EQ(output.out,
              "title: two\\nlines\nfield: 12\ntip: <hidden>\nlist: second\ntoggle: on\ncube: [cube_net]\n"
              "bare: []\npanel: <shown>\nbanner: <shown>\nnowhere: <missing>\n");
    EXPECT_EQ(output.err, "");
}

// Only title passes the filter for dump, as the other texts are hidden, unnamed or on an overlay.
// The texts command adds the unnamed text and the overlay's tip. The field's "12" appears in
// neither, because the field is not a text element.
TEST_F(ScriptDriverTest, DumpTextsAndSpokenNameTheirLinesAndKeepEachOnOneLine) {
    EXPECT_EQ(run("dump\ntexts\nspoken\n"), 0);
    EXPECT_EQ(output.out,
              "title: two\\nlines\n"
              "title: two\\nlines\n·: the design's words\ntip: over the screen\n"
              "spoken: x squared\\nequals four\n");
}

// The names come from the front end, one line each; one that cannot list them stops the script
// at that line with its reason, as a picture it cannot take does.
TEST_F(ScriptDriverTest, AccessibleListsTheShownNamedTextsOrSaysWhyNot) {
    EXPECT_EQ(run("accessible\n"), 0);
    EXPECT_EQ(output.out, "title: heard two\\nlines\n");
    // The output must be cleared between runs, or the second run's checks would see the first
    // run's lines.
    output = {};
    front.namesListed = false;
    EXPECT_EQ(run("accessible\nprint title\n"), 2);
    EXPECT_EQ(output.err, "error: line 1: this front end has no accessible names\n");
    EXPECT_EQ(output.out, "");
}

// Index 1 is the last valid one in a list of two entries. The print at the end reads the switch
// back through the front end, which shows that the change reached the element.
TEST_F(ScriptDriverTest, ControlsAreWorkedAsAPersonWould) {
    EXPECT_EQ(run("type field 3.5\nchoose list 1\nswitch toggle off\nprint toggle\n"), 0);
    EXPECT_EQ(front.element("field").typed, std::vector<std::string>{"3.5"});
    EXPECT_EQ(front.element("list").chosen, std::vector<int>{1});
    EXPECT_EQ(output.out, "toggle: off\n");
}

// A field takes at most its maximum of UTF-16 units; a longer text keeps its first ones, never
// half a character, and the line says so.
TEST_F(ScriptDriverTest, ATooLongTextIsCutAndTheLineFails) {
    // The text counts 1 for ñ, 1 for a, 2 for the emoji and 1 for b, 5 in all against a maximum of
    // 4. The literal is split because a hex escape swallows the hex digits after it, so a or b
    // would otherwise join the byte before.
    EXPECT_EQ(run("type field \xC3\xB1"
                  "a\xF0\x9F\x98\x80"
                  "b\nprint title\n"),
              2);
    // The shortened text is typed even though the line fails. Its 4 units end exactly after the
    // emoji.
    EXPECT_EQ(front.element("field").typed, std::vector<std::string>{"\xC3\xB1"
                                                                     "a\xF0\x9F\x98\x80"});
    EXPECT_EQ(output.err,
              "error: line 1: the text is 5 characters long; field takes at most 4 and keeps the first 4\n");
    EXPECT_EQ(output.out, "");
}

TEST_F(ScriptDriverTest, LinesThatCannotRunSayWhyWithTheirNumber) {
    struct Case {
        std::string line;
        std::string error;
    };
    // The shown tip and the banner sit on an overlay, and type and switch do not look there, hence
    // "no active". A list of 2 entries ends at index 1, so choosing 2 is refused.
    const std::vector<Case> cases = {
        {"screen Nowhere", "no screen named Nowhere (the screens are First, Second)"},
        {"type title 1", "title is not an entry field"},
        {"type tip 1", "no active entry field tip on screen First"},
        {"choose field 0", "field is not a choice list"},
        {"choose list 2", "list has no entry 2"},
        {"switch list on", "list is not a switch"},
        {"switch banner on", "no active switch banner on screen First"},
        {"call Missing.Go", "screen First carries no component Missing"},
        {"shot out.png", "cannot write out.png: this front end takes no pictures"},
        {"frobnicate", "unknown command frobnicate"},
    };
    for (const auto& c : cases) {
        output = {};
        EXPECT_EQ(run("# first\n" + c.line + "\nprint title\n"), 2) << c.line;
        EXPECT_EQ(output.err, "error: line 2: " + c.error + "\n") << c.line;
        EXPECT_EQ(output.out, "") << c.line;
    }
}

TEST_F(ScriptDriverTest, TheClockRunsWholeFramesAndTheBackKeyIsHeldForTheFramesAsked) {
    EXPECT_EQ(run("wait 0.5\nback\nback hold 0.25\nscreen Second\n"), 0);
    // The clock steps 60 frames a second: 0.5 s gives 30, a plain back gives 1 and holding it for
    // 0.25 s gives 15. Loading a screen adds none.
    EXPECT_EQ(front.frames, 30 + 1 + 15);
    EXPECT_EQ(front.framesWithBackDown, 1 + 15);
    EXPECT_FALSE(front.backDown);
    EXPECT_EQ(front.loaded, std::vector<std::string>{"Second"});
}

TEST_F(ScriptDriverTest, AnAppThatQuitsEndsTheScriptWithQuit) {
    front.quitAfterFrames = 10;
    // The wait would take 60 frames, but the app finishes at the tenth. The rest of the script is
    // dropped without an error.
    EXPECT_EQ(run("wait 1\nprint title\n"), 0);
    EXPECT_EQ(front.frames, 10);
    EXPECT_EQ(output.out, "quit\n");
}

TEST_F(ScriptDriverTest, OutputThatCannotBeWrittenStopsTheScript) {
    output.failWrites = true;
    // A failed write counts as a failed line, so the screen command after it never runs.
    EXPECT_EQ(run("print title\nscreen Second\n"), 2);
    EXPECT_TRUE(front.loaded.empty());
}

// The emoji is one character of two units. In a + emoji + b, a limit of 2 would cut it in half, so
// only "a" is kept, while a limit of 3 keeps both. The euro sign takes three bytes but only one
// unit. A limit past the end returns the whole text.
TEST(Utf16, LengthsAndPrefixesCountUnitsAndNeverSplitACharacter) {
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t units;
        std::string prefix;
    };
    const std::string smile = "\xF0\x9F\x98\x80";  // two units
    const std::vector<Case> cases = {
        {"", 0, 3, ""},
        {"abc", 3, 2, "ab"},
        {"\xC3\xB1"
         "and\xC3\xBA",
         5, 2,
         "\xC3\xB1"
         "a"},
        {"\xE2\x82\xAC"
         "5",
         2, 1, "\xE2\x82\xAC"},
        {"a" + smile + "b", 4, 2, "a"},
        {"a" + smile + "b", 4, 3, "a" + smile},
        {smile, 2, 0, ""},
        {"abc", 3, 9, "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app_main::utf16Length(c.text), c.length) << c.text;
        EXPECT_EQ(app_main::utf16Prefix(c.text, c.units), c.prefix) << c.text << " " << c.units;
    }
}

}  // namespace
